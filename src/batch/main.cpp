// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "batch.h"
#include "fpu.h"
#include "information.h"
#include "utf8.h"

#include <QGuiApplication>

#include <algorithm>
#include <clocale>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The first character of the user's regional decimal separator, "." when the
// settings give none.
std::string regionalSeparator()
{
    std::setlocale(LC_NUMERIC, "");
    const char* point = std::localeconv()->decimal_point;
    std::string separator = point && *point ? point : ".";
    std::setlocale(LC_NUMERIC, "C");
    const auto lead = static_cast<unsigned char>(separator[0]);
    // A byte that starts no character is kept alone; the separator rule then refuses it.
    const std::size_t length =
        lead < 0x80 ? 1 : std::max<std::size_t>(slabpunch::utf8Length(lead), 1);
    return separator.substr(0, length);
}

// A reader of a pipe is woken by each write that finds the pipe empty, and
// a fast reader (sha256sum, gzip) keeps it empty: with the default 64 KiB
// pipe every 64 KiB of a floor's output costs a wake-up on both sides. A pipe
// that holds a whole output block takes it in one. Where the system refuses
// the size the pipe stays as it is; only the speed differs.
void widenOutputPipe()
{
#ifdef F_SETPIPE_SZ
    struct stat status;
    if (fstat(STDOUT_FILENO, &status) == 0 && S_ISFIFO(status.st_mode))
        fcntl(STDOUT_FILENO, F_SETPIPE_SZ, static_cast<int>(slabpunch::batch::kOutputBlockSize));
#endif
}

} // namespace

int main(int argc, char** argv)
{
    slabpunch::requireFpuMode("slabpunch-batch");
    std::ios::sync_with_stdio(false);
    widenOutputPipe();
    // batchMain answers a lack of memory itself; this covers what comes before.
    try {
        std::vector<std::string_view> arguments(argv + 1, argv + argc);
        if (const auto status =
                slabpunch::batch::answerInformationOptions(arguments, std::cout, std::cerr))
            return *status;
        const std::string separator = regionalSeparator();
        const auto reading = slabpunch::command_line::readBatchCommandLine(arguments, separator);
        if (!reading.command) {
            std::cerr << reading.usageError;
            return 2;
        }
        // Qt's GUI layer only for a report, on the platform that needs no
        // display.
        std::unique_ptr<QGuiApplication> application;
        if (!reading.command->report.empty()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Standard error carries the tool's own one-line messages only.
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
            application = std::make_unique<QGuiApplication>(argc, argv);
            // Qt sets the C locale from the environment; the batch tool reads
            // and writes numbers by its own rules.
            std::setlocale(LC_NUMERIC, "C");
        }
        return slabpunch::batch::batchMain(*reading.command, std::cin, std::cout, std::cerr,
                                           isatty(STDOUT_FILENO) != 0);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    std::cerr << slabpunch::batch::kOutOfMemory;
    return 2;
}
