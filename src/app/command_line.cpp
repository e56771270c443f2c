#include "command_line.h"

#include "slabpunch_version.h"

#include <QStringList>

#include <ostream>
#include <string_view>

namespace slabpunch::app {

namespace {

constexpr std::string_view usage =
    "usage: slabpunch [--help] [--version] [--language en|bg] [FILE]\n";

constexpr std::string_view help =
    "\n"
    "Checks a reinforced-concrete flat slab for punching shear at a column and\n"
    "sizes its shear reinforcement, by BDS (page \"BG\") and by Eurocode 2\n"
    "(page \"EN\"), side by side in one window.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the program's name and version and exit\n"
    "  --language en|bg\n"
    "             the window's language for this run: English or Bulgarian;\n"
    "             without it, the one last chosen in the window (Bulgarian\n"
    "             until then), whatever the system's language\n"
    "\n"
    "FILE is accepted for the desktop's \"Open with\" and is not read yet.\n"
    "Qt's own options (-platform NAME, -style NAME, ...) are accepted too.\n"
    "slabpunch-batch checks a whole floor from a CSV file.\n";

constexpr std::string_view languageName = "--language";

// The code of a "--language" option at `i` and how many arguments it takes; 0
// when the argument is no such option. A missing code is an empty text.
int languageCode(const QStringList& arguments, qsizetype i, QString& code)
{
    const QString& argument = arguments[i];
    const QLatin1String name(languageName.data(), qsizetype(languageName.size()));
    if (argument == name) {
        code = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        return i + 1 < arguments.size() ? 2 : 1;
    }
    if (argument.startsWith(name + QLatin1Char('='))) {
        code = argument.mid(name.size() + 1);
        return 1;
    }
    return 0;
}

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
        QString code;
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (const int taken = optionsEnded ? 0 : languageCode(arguments, i, code)) {
            if (!languageFromCode(code.toStdString())) {
                errors << "slabpunch: --language takes en or bg\n" << usage;
                return 2;
            }
            i += taken - 1;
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

std::optional<Language> languageOption(const QStringList& arguments)
{
    std::optional<Language> language;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--"))
            break;
        QString code;
        if (const int taken = languageCode(arguments, i, code)) {
            if (const auto named = languageFromCode(code.toStdString()))
                language = named;
            i += taken - 1;
        }
    }
    return language;
}

} // namespace slabpunch::app
