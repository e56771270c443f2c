// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every page of the registry against its stored outputs, byte for byte: the
// full input of every column and the smaller one of a few columns in another
// order and delimiter, under both decimal separators. A page added to the
// registry fails here until its inputs and outputs are stored beside the
// others (tests/batch/golden/regenerate.sh).

#include "pages.h"
#include "tool_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace slabpunch;
using namespace slabpunch::batch::test;

namespace {

struct StoredRun {
    std::string page;
    std::string input;     // "input" or "subset"
    std::string form;      // "comma" or "point"
    std::string separator; // "," or "."
};

std::vector<StoredRun> storedRuns()
{
    std::vector<StoredRun> runs;
    for (const PageEntry& page : pages())
        for (const char* input : {"input", "subset"})
            for (const auto& [form, separator] : {std::pair{"comma", ","}, std::pair{"point", "."}})
                runs.push_back({std::string(page.id), input, form, separator});
    return runs;
}

// A stored file whole; false when it cannot be read.
bool readStored(const std::string& name, std::string& text)
{
    std::ifstream file(std::string(SLABPUNCH_GOLDEN_DIR "/") + name, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    text = bytes.str();
    return true;
}

// The first line on which two texts part, for a message that shows it.
std::string firstDifference(const std::string& expected, const std::string& actual)
{
    std::istringstream a(expected), b(actual);
    std::string lineA, lineB;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB)
            return "the line ends differ";
        if (!moreA || !moreB || lineA != lineB)
            return "line " + std::to_string(line) + ":\n  stored: " + (moreA ? lineA : "(none)") +
                   "\n  now:    " + (moreB ? lineB : "(none)");
    }
}

class StoredOutputs : public testing::TestWithParam<StoredRun> {};

TEST_P(StoredOutputs, AreWrittenAgainByteForByte)
{
    const StoredRun& run = GetParam();
    const std::string input = run.page + "-" + run.input;
    std::string expected;
    ASSERT_TRUE(readStored(input + "." + run.form + ".expected", expected))
        << "no stored output for " << input << " (" << run.form << ")";
    std::string stored;
    ASSERT_TRUE(readStored(input + ".csv", stored)) << "no stored input " << input;
    const std::string path = std::string(SLABPUNCH_GOLDEN_DIR "/") + input + ".csv";
    const ToolRun tool = runTool({run.page, "--decimal-separator", run.separator, path}, "");
    ASSERT_EQ(tool.status, 0) << tool.err;
    EXPECT_EQ(tool.err, "");
    EXPECT_TRUE(tool.out == expected) << firstDifference(expected, tool.out);
}

INSTANTIATE_TEST_SUITE_P(Pages, StoredOutputs, testing::ValuesIn(storedRuns()),
                         [](const testing::TestParamInfo<StoredRun>& info) {
                             return info.param.page + "_" + info.param.input + "_" +
                                    info.param.form;
                         });

} // namespace
