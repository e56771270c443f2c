#include "command_line.h"

#include "slabpunch_version.h"

#include <QStringList>

#include <ostream>
#include <string_view>

namespace slabpunch::app {

namespace {

constexpr std::string_view usage = "usage: slabpunch [--help] [--version] [FILE]\n";

constexpr std::string_view help =
    "\n"
    "Checks a reinforced-concrete flat slab for punching shear at a column and\n"
    "sizes its shear reinforcement, by BDS (page \"BG\") and by Eurocode 2\n"
    "(page \"EN\"), side by side in one window.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the program's name and version and exit\n"
    "\n"
    "FILE is accepted for the desktop's \"Open with\" and is not read yet.\n"
    "Qt's own options (-platform NAME, -style NAME, ...) are accepted too.\n"
    "slabpunch-batch checks a whole floor from a CSV file.\n";

} // namespace

std::optional<int> answerInformationOptions(int argc, const char* const* argv, std::ostream& out)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h") {
            out << usage << help;
            return 0;
        }
        if (argument == "--version") {
            out << "slabpunch " << versionText << '\n';
            return 0;
        }
    }
    return std::nullopt;
}

std::optional<int> checkArguments(const QStringList& arguments, std::ostream& errors)
{
    int files = 0;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(QLatin1Char('-'))) {
            errors << "slabpunch: unknown option '" << argument.toStdString() << "'\n" << usage;
            return 2;
        } else if (++files > 1) {
            errors << "slabpunch: one FILE at most\n" << usage;
            return 2;
        }
    }
    return std::nullopt;
}

} // namespace slabpunch::app
