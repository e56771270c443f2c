// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a page's fields show at program start, kept so that the page can be
// put back to it: a sheet opened in the window, or each row of a floor whose
// sheets are written anew, starts from the page as the program starts.

#include <QPalette>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QWidget;

namespace slabpunch::app {

class PageStart {
public:
    // Takes the state of every field widget now: an edit's text and colours,
    // a list's or radio group's items and selection, a label's caption, and
    // whether each is hidden.
    explicit PageStart(std::span<QWidget* const> fields);

    // Puts every field back as it was taken.
    void restore() const;

private:
    struct Field {
        QWidget* widget;
        QString text;
        QStringList items;
        int index = -1;
        QPalette palette;
        bool hidden = false;
    };
    std::vector<Field> m_fields;
};

} // namespace slabpunch::app
