// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The batch tool run in-process on a text, and its output read back as rows.

#include "batch.h"
#include "csv.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace slabpunch::batch::test {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

inline ToolRun runTool(std::vector<std::string_view> arguments, const std::string& input,
                       std::string_view localeSeparator = ".")
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = batchMain(arguments, localeSeparator, in, out, err);
    return {status, out.str(), err.str()};
}

// `arguments` with "--language en" after the page (the first argument), for
// a run whose messages on standard error are checked in English. Without
// arguments there is no page: they stay as they are.
inline std::vector<std::string_view> withEnglishMessages(std::vector<std::string_view> arguments)
{
    if (!arguments.empty())
        arguments.insert(arguments.begin() + 1, {"--language", "en"});
    return arguments;
}

// The output as one map per row, keyed by the header's names.
inline std::vector<std::map<std::string, std::string>> rows(const std::string& csv)
{
    std::istringstream in(csv);
    CsvReader reader(in);
    std::vector<std::string> header, cells;
    EXPECT_TRUE(reader.readHeader(header));
    std::vector<std::map<std::string, std::string>> result;
    while (reader.next(cells)) {
        EXPECT_EQ(cells.size(), header.size());
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i)
            row[header[i]] = cells[i];
        result.push_back(row);
    }
    return result;
}

} // namespace slabpunch::batch::test
