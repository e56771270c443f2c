#pragma once

// The window program's command line:
//   slabpunch [--help] [--version] [--language en|bg] [FILE]
// --help and --version are answered before any window or connection to a
// display exists; anything else is looked at after Qt has taken its own
// options (-platform, -style, ...).

#include "language.h"

#include <QtCore/qcontainerfwd.h>

#include <iosfwd>
#include <optional>

namespace slabpunch::app {

// Prints the help or the version to `out` when the command line asks for one
// and returns the exit status (0); nullopt when the program should start.
std::optional<int> answerInformationOptions(int argc, const char* const* argv, std::ostream& out);

// `arguments` as QCoreApplication leaves them, the program's name first. An
// option Qt did not take, "--language" without "en" or "bg" after it, or more
// than one FILE, is a usage error: the message goes to `errors` and the exit
// status 2 comes back.
std::optional<int> checkArguments(const QStringList& arguments, std::ostream& errors);

// The window's language for this run, from "--language en|bg" (or
// "--language=en"), the last one given; nullopt without one. The arguments
// have passed checkArguments.
//   {"slabpunch", "--language", "en"} -> English    {"slabpunch"} -> nullopt
std::optional<Language> languageOption(const QStringList& arguments);

} // namespace slabpunch::app
