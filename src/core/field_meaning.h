// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a page's field means to the engineer who fills a floor file: whether
// the row gives it or the check writes it, its unit and one sentence in each
// language. The batch tool's --fields and the manual page list these.

#include <span>
#include <string_view>

namespace slabpunch {

enum class FieldRole { Input, Result };

struct FieldMeaning {
    std::string_view name; // the field's record name (FieldInfo::name)
    FieldRole role;
    std::string_view unit; // "cm", "kN", "MPa", "%"; empty for a text or a pure number
    std::string_view bulgarian;
    std::string_view english;
};

} // namespace slabpunch
