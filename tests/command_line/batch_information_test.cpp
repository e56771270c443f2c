// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// --help and --version of slabpunch-batch, wherever they stand, and the
// command lines that must go on to the batch run untouched.

#include "../case_name.h"
#include "information.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Case {
    std::vector<std::string_view> arguments;
    std::optional<int> status;
    std::string firstLine; // of standard output
};

class BatchInformation : public testing::TestWithParam<Case> {};

TEST_P(BatchInformation, AnswersOrPassesOn)
{
    const Case& c = GetParam();
    std::ostringstream out, errors;
    EXPECT_EQ(slabpunch::batch::answerInformationOptions(c.arguments, out, errors), c.status);
    EXPECT_EQ(errors.str(), "");
    const std::string text = out.str();
    EXPECT_EQ(text.substr(0, text.find('\n')), c.firstLine);
    if (c.status) {
        EXPECT_EQ(text.back(), '\n');
    }
}

const std::string usage =
    "usage: slabpunch-batch bds|ec2|en2023 [--decimal-separator C] [--language en|bg] [--notes]";
const std::string version = std::string("slabpunch-batch ") + SLABPUNCH_TEST_VERSION;

INSTANTIATE_TEST_SUITE_P(
    Table, BatchInformation,
    testing::Values(Case{{"--version"}, 0, version}, Case{{"--help"}, 0, usage},
                    Case{{"-h"}, 0, usage}, Case{{"bds", "floor.csv", "--help"}, 0, usage},
                    Case{{"ec2", "--version", "--help"}, 0, version},
                    // The separator's value is never an option, even "--help".
                    Case{{"bds", "--decimal-separator", "--help"}, std::nullopt, ""},
                    Case{{"bds", "--decimal-separator", "-", "--version"}, 0, version},
                    // Nor is the report's file name.
                    Case{{"bds", "--report", "--help"}, std::nullopt, ""},
                    Case{{}, std::nullopt, ""}, Case{{"bds", "-"}, std::nullopt, ""},
                    Case{{"bds", "--helpful"}, std::nullopt, ""},
                    Case{{"--Version"}, std::nullopt, ""}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string words;
        for (const std::string_view argument : info.param.arguments)
            words += std::string(argument) + " ";
        return slabpunch::test::caseName(words, info.index);
    });

} // namespace
