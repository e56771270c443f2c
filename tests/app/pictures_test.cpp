// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every picture of the resources loads and has the size the window draws it
// at; the program's icon comes in every size from 16 to 256 pixels.

#include "fixture.h"

#include "layout.h"

#include <QDirIterator>
#include <QSvgRenderer>

using namespace slabpunch::app;
using namespace slabpunch::app::test;

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyListedPictureLoads();
    void picture_data();
    void picture();
    void windowIcon();
};

void PicturesTest::everyListedPictureLoads()
{
    int count = 0;
    for (QDirIterator it(QStringLiteral(":/pictures"), QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".svg")))
            continue;
        QSvgRenderer renderer(path);
        QVERIFY2(renderer.isValid(), qPrintable(path));
        QVERIFY2(!renderer.defaultSize().isEmpty(), qPrintable(path));
        ++count;
    }
    QVERIFY(count >= 13);
}

void PicturesTest::picture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    const std::pair<const char*, QSize> pictures[] = {
        {"icon.svg", {256, 256}},
        {"flag_bg.svg", {24, 14}},
        {"flag_eu.svg", {24, 16}},
        {"schemes_bg.svg", {551, 102}},
        {"perimeters_en.svg", {583, 145}},
        {"perimeters_en2023.svg", {530, 112}},
        {"about.svg", {320, 203}},
        {"logo.svg", {195, 122}},
        {"splash.svg", {402, 223}},
        {"btn_save.svg", {32, 32}},
        {"btn_home.svg", {24, 24}},
        {"btn_exit.svg", {24, 24}},
        {"btn_calc.svg", {32, 32}},
        {"btn_open.svg", {32, 32}},
        {"notes.svg", {24, 24}},
        // The English twins of the pictures with lettering.
        {"en/schemes_bg.svg", {551, 102}},
        {"en/splash.svg", {402, 223}},
    };
    for (const auto& [file, size] : pictures)
        QTest::addRow("%s", file) << QString::fromLatin1(file) << size;
}

void PicturesTest::picture()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QString path = QStringLiteral(":/pictures/") + file;
    QVERIFY2(QFile::exists(path), qPrintable(path + " is not among the resources"));
    QSvgRenderer renderer(path);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.defaultSize(), size);
    // Drawn into its frame it leaves marks.
    const QImage image = slabpunch::app::picture(file.toStdString(), size).toImage();
    QCOMPARE(image.size(), size * image.devicePixelRatio());
    bool painted = false;
    for (int y = 0; y < image.height() && !painted; ++y)
        for (int x = 0; x < image.width() && !painted; ++x)
            painted = qAlpha(image.pixel(x, y)) != 0;
    QVERIFY(painted);
}

void PicturesTest::windowIcon()
{
    RecordingPresenter boxes;
    const auto w = makeWindow(&boxes, QStringLiteral(","));
    const QList<QSize> sizes = w->windowIcon().availableSizes();
    for (int side : {16, 32, 48, 64, 128, 256})
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
}

SLABPUNCH_APP_TEST_MAIN(PicturesTest)
#include "pictures_test.moc"
