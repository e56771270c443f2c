// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "floor_report.h"

#include "report_writer.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <stdexcept>

namespace slabpunch::report {

struct FloorReport::Impl {
    SummaryLayout layout;
    // Summary lines and sections in two spools: the summary comes first in
    // the report, the sections after it, each read back in one pass.
    QTemporaryFile lines;
    QTemporaryFile sections;
    QDataStream linesOut;
    QDataStream sectionsOut;
    qint64 rows = 0;

    void open(QTemporaryFile& file, QDataStream& stream)
    {
        errno = 0;
        if (!file.open())
            fail("cannot create a temporary file", file, errno);
        stream.setDevice(&file);
        stream.setVersion(QDataStream::Qt_6_0);
    }

    // A spool's failure, one line for the program to put after its name:
    // what failed, in which folder (TMPDIR's, where the user can make room)
    // and the system's reason.
    // The system's reason is errno's where the failed call set one (a
    // buffered write that fails leaves Qt's own error unset), else Qt's.
    [[noreturn]] static void fail(const char* what, const QTemporaryFile& file, int systemError)
    {
        const QString name = file.fileName().isEmpty() ? file.fileTemplate() : file.fileName();
        const QString folder = QDir::toNativeSeparators(QFileInfo(name).absolutePath());
        const QString reason = systemError != 0 ? qt_error_string(systemError) : file.errorString();
        throw std::runtime_error(QStringLiteral("%1 in \"%2\": %3")
                                     .arg(QLatin1String(what), folder, reason)
                                     .toStdString());
    }
};

FloorReport::FloorReport(SummaryLayout layout) : d(std::make_unique<Impl>())
{
    d->layout = std::move(layout);
    d->open(d->lines, d->linesOut);
    d->open(d->sections, d->sectionsOut);
}

FloorReport::~FloorReport() = default;

void FloorReport::add(const SummaryLine& line, const Section& section)
{
    errno = 0;
    d->linesOut << line;
    if (d->linesOut.status() != QDataStream::Ok)
        Impl::fail("cannot write a temporary file", d->lines, errno);
    d->sectionsOut << section;
    if (d->sectionsOut.status() != QDataStream::Ok)
        Impl::fail("cannot write a temporary file", d->sections, errno);
    ++d->rows;
}

qint64 FloorReport::rows() const
{
    return d->rows;
}

void FloorReport::write(const QString& path, const QString& documentTitle)
{
    // The spools' last bytes: a disk that fills here fails as one that
    // filled while the rows were added.
    errno = 0;
    if (!d->lines.flush())
        Impl::fail("cannot write a temporary file", d->lines, errno);
    if (!d->sections.flush())
        Impl::fail("cannot write a temporary file", d->sections, errno);
    // Read from the spools once to count the pages, once to write them.
    writeDocument(path, documentTitle, [this](ReportWriter& writer) { writeContent(writer); });
}

void FloorReport::writeContent(ReportWriter& writer)
{
    writer.beginSummary(d->layout);

    QDataStream in(&d->lines);
    in.setVersion(QDataStream::Qt_6_0);
    d->lines.seek(0);
    SummaryLine line;
    for (qint64 i = 0; i < d->rows; ++i) {
        in >> line;
        writer.summaryLine(line);
    }

    QDataStream sectionsIn(&d->sections);
    sectionsIn.setVersion(QDataStream::Qt_6_0);
    d->sections.seek(0);
    Section section;
    for (qint64 i = 0; i < d->rows; ++i) {
        sectionsIn >> section;
        writer.section(section);
    }
    if (in.status() != QDataStream::Ok || sectionsIn.status() != QDataStream::Ok)
        Impl::fail("cannot read a temporary file back",
                   in.status() != QDataStream::Ok ? d->lines : d->sections, 0);
}

} // namespace slabpunch::report
