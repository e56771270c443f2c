// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "en2023_texts.h"

namespace slabpunch {
namespace {

constexpr En2023Texts texts(Language l)
{
    const auto t = [l](En2023Text id) { return kEn2023Texts(id, l); };
    using enum En2023Text;
    return {t(ConcreteSuffices),      t(ReinforcementNeeded),
            t(ThickEnough),           t(TooThin),
            t(ReinforcementSuffices), t(ReinforcementShort),
            t(MustBePositive),        t(MustNotBeNegative),
            t(BetaeBelowOne),         t(CircularNotInternal),
            t(MomentsNotInternal),    t(LargeSupport)};
}

constexpr En2023Texts kTexts[] = {texts(Language::Bulgarian), texts(Language::English)};

} // namespace

const En2023Texts& en2023Texts(Language language)
{
    return kTexts[languageColumn(language)];
}

} // namespace slabpunch
