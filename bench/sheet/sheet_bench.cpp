// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Запис" against cjpeg: the whole save of the real window (capture of the
// screen, compression at quality 100, writing the file) timed in-process, and
// `cjpeg -quality 100` run as a program on the same pixels saved as a PPM
// file, the two taking turns in the same run. Also checks that the two JPEG
// files are the same bytes, since both are libjpeg's defaults at quality 100.
//
//   sheet_bench WORK-DIR [RUNS] [CJPEG]
//
// Needs a display the program can read the screen of (X11, e.g. Xvfb).
// Prints the medians in milliseconds and their ratio; exit code 1 when a save
// failed or cjpeg could not be run.

#include "main_window.h"
#include "messages.h"
#include "sheet.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace slabpunch::app;
using Clock = std::chrono::steady_clock;

class CountingPresenter final : public MessagePresenter {
public:
    void error(QWidget*, const QString&, const QString& text) override
    {
        std::fprintf(stderr, "sheet_bench: error box: %s\n", qPrintable(text));
        ++errors;
    }
    bool confirm(QWidget*, const QString&, const QString&) override { return false; }
    bool question(QWidget*, const QString&, const QString&) override { return false; }
    void information(QWidget*, const QString&, const QString&) override {}
    int errors = 0;
};

double milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double timed(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return milliseconds(Clock::now() - start);
}

// Runs a program to its end; false when it could not start or failed.
bool run(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The captured pixels as a binary PPM file, the input cjpeg reads.
bool writePpm(const QImage& picture, const QString& path)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("P6\n%1 %2\n255\n").arg(rgb.width()).arg(rgb.height()).toLatin1());
    for (int y = 0; y < rgb.height(); ++y)
        file.write(reinterpret_cast<const char*>(rgb.constScanLine(y)), qint64(rgb.width()) * 3);
    return file.error() == QFileDevice::NoError;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: sheet_bench WORK-DIR [RUNS] [CJPEG]\n");
        return 2;
    }
    qputenv("SLABPUNCH_SPLASH", "instant");
    QApplication application(argc, argv);
    prepareApplication();
    const QString work = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;
    const std::string cjpeg = argc > 3 ? argv[3] : "cjpeg";

    CountingPresenter presenter;
    MainWindowOptions options;
    options.presenter = &presenter;
    MainWindow window(std::move(options));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "sheet_bench: the window was not shown\n");
        return 1;
    }
    QTest::qWait(200);
    window.findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
    window.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(work + QLatin1Char('/'));
    const QString sheet =
        work + QLatin1Char('/') + window.findChild<QLineEdit*>(QStringLiteral("Edit2"))->text();
    const std::string ppm = (work + QStringLiteral("/sheet.ppm")).toStdString();
    const std::string cjpegOut = (work + QStringLiteral("/cjpeg.jpg")).toStdString();
    const std::vector<std::string> cjpegRun = {cjpeg, "-quality", "100", "-outfile", cjpegOut, ppm};

    // One save to warm up; then one capture whose file and pixels are kept
    // for cjpeg.
    window.onSave();
    const SheetSource source = window.sheet().capture(window);
    try {
        window.sheet().jpeg().saveToFile(sheet);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sheet_bench: %s\n", e.what());
        return 1;
    }
    if (presenter.errors || !writePpm(window.sheet().bitmap(), QString::fromStdString(ppm))) {
        std::fprintf(stderr, "sheet_bench: the first save failed\n");
        return 1;
    }
    if (!run(cjpegRun)) {
        std::fprintf(stderr, "sheet_bench: could not run %s\n", cjpeg.c_str());
        return 1;
    }
    QFile ours(sheet), theirs(QString::fromStdString(cjpegOut));
    ours.open(QIODevice::ReadOnly);
    theirs.open(QIODevice::ReadOnly);
    const bool identical = ours.readAll() == theirs.readAll();

    std::vector<double> save, capture, compress, write, reference;
    for (int i = 0; i < runs; ++i) {
        QCoreApplication::processEvents();
        save.push_back(timed([&] { window.onSave(); }));
        reference.push_back(timed([&] {
            if (!run(cjpegRun))
                presenter.errors++;
        }));
        capture.push_back(timed([&] { window.sheet().capture(window); }));
        compress.push_back(timed([&] { window.sheet().jpeg().compress(window.sheet().bitmap()); }));
        write.push_back(timed([&] {
            try {
                window.sheet().jpeg().saveToFile(sheet);
            } catch (const std::exception&) {
                presenter.errors++;
            }
        }));
    }
    if (presenter.errors) {
        std::fprintf(stderr, "sheet_bench: %d failures\n", presenter.errors);
        return 1;
    }

    const double ratio = median(save) / median(reference);
    std::printf("sheet %dx%d from the %s, %zu bytes; %d runs each\n",
                window.sheet().bitmap().width(), window.sheet().bitmap().height(),
                source == SheetSource::Screen ? "screen" : "window's drawing",
                window.sheet().jpeg().data().size(), runs);
    std::printf("  \"Запис\" (capture + compress + write): median %.2f ms\n", median(save));
    std::printf("    of which capture + compress %.2f ms, compress %.2f ms, write %.2f ms\n",
                median(capture), median(compress), median(write));
    std::printf("  cjpeg -quality 100 on the same pixels (PPM): median %.2f ms\n",
                median(reference));
    std::printf("  ratio %.2f (target at most 1.5)\n", ratio);
    std::printf("  same JPEG bytes as cjpeg: %s\n", identical ? "yes" : "no");
    return 0;
}
