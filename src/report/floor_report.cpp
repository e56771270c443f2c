#include "floor_report.h"

#include "report_writer.h"

#include <QDataStream>
#include <QTemporaryFile>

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
        if (!file.open())
            throw std::runtime_error("slabpunch: cannot create a temporary file: " +
                                     file.errorString().toStdString());
        stream.setDevice(&file);
        stream.setVersion(QDataStream::Qt_6_0);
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
    d->linesOut << line;
    d->sectionsOut << section;
    if (d->linesOut.status() != QDataStream::Ok || d->sectionsOut.status() != QDataStream::Ok)
        throw std::runtime_error("slabpunch: cannot write a temporary file");
    ++d->rows;
}

qint64 FloorReport::rows() const
{
    return d->rows;
}

void FloorReport::write(const QString& path, const QString& documentTitle)
{
    d->lines.flush();
    d->sections.flush();
    ReportWriter writer(path, documentTitle);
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
        throw std::runtime_error("slabpunch: cannot read a temporary file back");
    writer.finish();
}

} // namespace slabpunch::report
