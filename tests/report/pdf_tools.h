// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Poppler and qpdf command-line tools the report tests read PDF files
// with: the text as pdftotext extracts it, the fonts as pdffonts lists them,
// qpdf's structural check; and the order of texts in what they extract.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace slabpunch::report::testing {

struct ToolResult {
    int exitCode = -1;
    QString out;
};

inline ToolResult runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()) +
                QString::fromUtf8(process.readAllStandardError())};
}

// The text in reading order, lines as laid out; form feeds between pages.
inline QString pdfText(const QString& path)
{
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")})
        .out;
}

// The text with the lines of a paragraph joined: a wrapped formula reads as
// one text.
inline QString pdfFlatText(const QString& path)
{
    QString text =
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), path, QStringLiteral("-")})
            .out;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

// The font lines of pdffonts: name, type, encoding, emb, sub, uni, object.
inline QStringList pdfFontLines(const QString& path)
{
    QStringList lines = runTool(QStringLiteral("pdffonts"), {path})
                            .out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(2); // the heading and its rule
}

// qpdf's structural check of the file: exit code 0 and its report.
inline ToolResult pdfCheck(const QString& path)
{
    return runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});
}

// Each of `needles` found in `text` after the one before it; the first one
// missing or out of order, or an empty text when all are there in order.
inline QString firstOutOfOrder(const QString& text, const QStringList& needles)
{
    qsizetype from = 0;
    for (const QString& needle : needles) {
        const qsizetype at = text.indexOf(needle, from);
        if (at < 0)
            return needle;
        from = at + needle.size();
    }
    return {};
}

} // namespace slabpunch::report::testing
