// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "utf8.h"

namespace slabpunch {

bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const std::size_t length = utf8Length(lead);
        if (length == 0 || length > text.size() - i || !validUtf8Tail(text.data() + i, length))
            return false;
        i += length;
    }
    return true;
}

bool isOneUtf8Character(std::string_view text)
{
    if (text.size() == 1)
        return static_cast<unsigned char>(text[0]) < 0x80;
    return !text.empty() && utf8Length(static_cast<unsigned char>(text[0])) == text.size() &&
           validUtf8Tail(text.data(), text.size());
}

bool isUsableSeparator(std::string_view text)
{
    if (!isOneUtf8Character(text))
        return false;
    if (text.size() > 1)
        return true;
    const char c = text[0];
    return !(c >= '0' && c <= '9') &&
           std::string_view("+-Ee \t\v\f\"\r\n").find(c) == std::string_view::npos && c != '\0';
}

} // namespace slabpunch
