#include "information.h"

#include "slabpunch_version.h"

#include <ostream>

namespace slabpunch::batch {

namespace {

constexpr std::string_view help =
    "usage: slabpunch-batch bds|ec2 [--decimal-separator C] [--language en|bg] [--notes]\n"
    "                           [--report FILE.pdf] [INPUT]\n"
    "       slabpunch-batch --help | --version\n"
    "\n"
    "Checks a floor's columns from a CSV file with the window's arithmetic:\n"
    "bds for page \"BG\", ec2 for page \"EN\". INPUT is a UTF-8 CSV file whose\n"
    "header names the page's fields (absent or \"-\": standard input). The\n"
    "result goes to standard output: every field of the page, then \"messages\"\n"
    "and \"error\", with the input's delimiter.\n"
    "\n"
    "  --decimal-separator C  the decimal separator of the numbers read and\n"
    "                         written (default: the regional settings')\n"
    "  --language en|bg       the language of the list items read and written\n"
    "                         and of the verdicts, as the window shows them\n"
    "                         (default: bg, Bulgarian)\n"
    "  --notes                ec2 only: a last column \"notes\" with what\n"
    "                         EN 1992-1-1 asks beyond the classic check,\n"
    "                         joined by \" | \" (empty when none)\n"
    "  --report FILE.pdf      also write the floor's calculation report: a summary\n"
    "                         table, then every row's steps (the input may name\n"
    "                         its rows in the columns \"slab\" and \"column\")\n"
    "  --help                 show this help and exit\n"
    "  --version              show the program's name and version and exit\n"
    "\n"
    "Exit status: 0 when every row was processed, 1 when the output or the\n"
    "report could not be written, 2 for a usage error or a file that is not\n"
    "readable CSV.\n";

} // namespace

std::optional<int> answerInformationOptions(std::span<const std::string_view> arguments,
                                            std::ostream& out)
{
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--decimal-separator" || argument == "--language" ||
            argument == "--report") {
            ++i; // its value is never an option: a separator may even be "-"
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            out << help;
            return 0;
        }
        if (argument == "--version") {
            out << "slabpunch-batch " << versionText << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace slabpunch::batch
