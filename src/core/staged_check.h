// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The bookkeeping of a check that runs in stages and may stop at any of them
// (the classic pages' checks): its input says how many fields the page could
// read (`given`), its result how many inputs it took (`read`) and how many
// formulas it finished (`steps`), so that the page keeps and shows exactly
// what was reached before a field or a formula stopped it.

#include <algorithm>

namespace slabpunch::staged {

// Takes the inputs up to `last`; false, the check stopping there, when the
// page could not read them all.
template <class Input, class Result, class Read> bool take(const Input& in, Result& r, Read last)
{
    const int upTo = static_cast<int>(last) + 1;
    r.read = std::min(in.given, upTo);
    return in.given >= upTo;
}

// Notes that the formulas up to `step` are done.
template <class Result, class Step> void done(Result& r, Step step)
{
    r.steps = static_cast<int>(step) + 1;
}

} // namespace slabpunch::staged
