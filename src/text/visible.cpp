// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "visible.h"

namespace slabpunch {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// The length of the control character at `text[at]`: 1 for a C0 control or
// DEL, 2 for a C1 control in UTF-8 (C2 80 .. C2 9F), else 0.
std::size_t controlLength(std::string_view text, std::size_t at)
{
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x20 || byte == 0x7F)
        return 1;
    if (byte == 0xC2 && at + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (next >= 0x80 && next <= 0x9F)
            return 2;
    }
    return 0;
}

std::string visible(std::string_view text, bool keepTabAndLineFeed)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t length = controlLength(text, i);
        const char c = text[i];
        if (length == 0 || (keepTabAndLineFeed && (c == '\t' || c == '\n'))) {
            out += c;
            continue;
        }
        if (length == 2) {
            const auto code = static_cast<unsigned char>(text[i + 1]);
            out += "\\u00";
            out += kHex[code >> 4];
            out += kHex[code & 0xF];
            ++i;
            continue;
        }
        switch (c) {
        case '\0': out += "\\0"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default:
            out += "\\x";
            out += kHex[static_cast<unsigned char>(c) >> 4];
            out += kHex[static_cast<unsigned char>(c) & 0xF];
        }
    }
    return out;
}

} // namespace

std::string visibleText(std::string_view text)
{
    return visible(text, false);
}

std::string visibleCsvText(std::string_view text)
{
    return visible(text, true);
}

bool hasControlCharacters(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (controlLength(text, i) != 0)
            return true;
    return false;
}

} // namespace slabpunch
