// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "section_trace.h"

#include "check_texts.h"
#include "check_trace.h"

#include <cstddef>
#include <utility>

namespace slabpunch::report {

QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString recordedTextIn(const QString& recorded, Language language)
{
    if (language != Language::English || recorded.isEmpty())
        return recorded;
    // A verdict the check recorded in the program's own words.
    if (const auto verdict = recordedCheckTextIn(recorded.toStdString(), language))
        return text(*verdict);
    for (std::size_t i = 0; i < static_cast<std::size_t>(TraceHeading::Count); ++i) {
        const auto heading = static_cast<TraceHeading>(i);
        if (recorded == text(kTraceHeadings(heading, Language::Bulgarian)))
            return text(kTraceHeadings(heading, language));
    }
    QString said = recorded;
    for (std::size_t i = 0; i < static_cast<std::size_t>(TraceWord::Count); ++i) {
        const auto word = static_cast<TraceWord>(i);
        said.replace(text(kTraceWords(word, Language::Bulgarian)),
                     text(kTraceWords(word, language)));
    }
    return said;
}

Stage& SectionTrace::current()
{
    if (m_section.stages.isEmpty())
        m_section.stages.append(Stage{});
    return m_section.stages.last();
}

void SectionTrace::stage(std::string_view heading)
{
    m_section.stages.append(Stage{text(heading), {}, {}});
}

void SectionTrace::step(TraceStep&& s)
{
    current().steps.append(Step{text(s.symbol), text(s.formula), text(s.substituted),
                                text(s.result), text(s.unit), text(s.clause)});
}

void SectionTrace::verdict(std::string_view verdictText, bool failed, std::string&& comparison)
{
    current().verdicts.append(Verdict{text(verdictText), text(comparison), failed});
}

} // namespace slabpunch::report
