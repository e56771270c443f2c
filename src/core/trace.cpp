// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "trace.h"

namespace slabpunch {

std::string substitute(std::string_view pattern, std::string_view separator,
                       std::span<const double> values)
{
    std::string text;
    text.reserve(pattern.size() + 8 * values.size());
    auto value = values.begin();
    for (char c : pattern) {
        if (c == '%' && value != values.end()) {
            std::string number = showNumber(*value++, separator);
            // A negative value in a product or a difference reads as one
            // term: (-3,49).
            if (!number.empty() && number[0] == '-' && !text.empty())
                number = "(" + number + ")";
            text += number;
        } else if (c == '.') {
            text += separator;
        } else {
            text += c;
        }
    }
    return text;
}

std::string traceComparison(std::string_view leftName, double left, std::string_view relation,
                            std::string_view rightName, double right, std::string_view separator)
{
    std::string text(leftName);
    text += " = ";
    text += showNumber(left, separator);
    text += ' ';
    text += relation;
    text += ' ';
    text += rightName;
    text += " = ";
    text += showNumber(right, separator);
    return text;
}

} // namespace slabpunch
