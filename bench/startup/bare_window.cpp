// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up measurement: the least a Qt Widgets program
// does to map a window, with a title to find it by.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(983, 579);
    window.show();
    return QApplication::exec();
}
