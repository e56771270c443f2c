// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A check's recorded steps gathered into a report's stages: the listener a
// check is given when a report is wanted.

#include "language.h"
#include "report.h"
#include "trace.h"

namespace slabpunch::report {

class SectionTrace final : public TraceSink {
public:
    // Stages go to `section`, after any it holds.
    explicit SectionTrace(Section& section) : m_section(section) {}

    void stage(std::string_view heading) override;
    void step(TraceStep&& step) override;
    void verdict(std::string_view text, bool failed, std::string&& comparison) override;

private:
    Stage& current();
    Section& m_section;
};

QString text(std::string_view utf8);

// A text a check recorded (a stage's heading, a step's symbol, formula or
// clause: the program's own words, in Bulgarian) as a report in `language`
// writes it; a verdict in either language as the same verdict in `language`.
// Numbers and the user's texts pass unchanged.
//   ("Кобилици", English) -> "Bent-up bars"   ("БДС: Fb", English) -> "BDS: Fb"
//   ("3.14159*(Ф+ho)", English) -> "3.14159*(Ø+ho)"
QString recordedTextIn(const QString& recorded, Language language);

} // namespace slabpunch::report
