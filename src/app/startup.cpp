// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "accessibility.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace slabpunch::app {
namespace {

// Only the regular face: Wine's Tahoma Bold draws its letters with
// regular-weight strokes at the window's 11 pixels, so bold captions (the
// stage headings, the scheme group) would not read as bold. Without it the
// font engine emboldens the regular face (see styledFont).
constexpr const char* kWineFaces[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
};

} // namespace

QString windowFontFamily()
{
    static const QString family = [] {
        const QString tahoma = QStringLiteral("Tahoma");
        if (QFontDatabase::families().contains(tahoma))
            return tahoma;
        bool added = false;
        for (const char* path : kWineFaces) {
            if (QFile::exists(QLatin1String(path)))
                added = QFontDatabase::addApplicationFont(QLatin1String(path)) >= 0 || added;
        }
        if (added && QFontDatabase::families().contains(tahoma))
            return tahoma;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

void prepareApplication()
{
    initPictures();
    installListAccessibility();
    // Tahoma 8 pt at 96 dpi: a character height of 11 pixels, whatever the
    // screen's resolution, since the window is laid out in pixels.
    // The pictures name their lettering face as a list, which the SVG
    // renderer takes for the name of one family; it resolves to the window's
    // face, so the pictures letter as the window does.
    QFont::insertSubstitution(QStringLiteral("Tahoma, DejaVu Sans, sans-serif"),
                              windowFontFamily());

#ifndef Q_OS_WIN
    // The window is laid out in fixed pixels for the classic desktop look:
    // Fusion with its own light palette keeps every control within its place
    // and the green of the input fields under dark desktop themes too.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
#endif

    QFont font(windowFontFamily());
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    QApplication::setFont(font);
}

} // namespace slabpunch::app
