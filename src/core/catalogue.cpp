// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue.h"

namespace slabpunch {

std::string fillIn(std::string_view pattern, std::initializer_list<Placeholder> values)
{
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view name = pattern.substr(i + 1, close - i - 1);
                const Placeholder* found = nullptr;
                for (const Placeholder& p : values)
                    if (p.name == name)
                        found = &p;
                if (found) {
                    out += found->value;
                    i = close + 1;
                    continue;
                }
            }
        }
        out += pattern[i++];
    }
    return out;
}

} // namespace slabpunch
