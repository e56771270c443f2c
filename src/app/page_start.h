// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a page's fields show at program start, kept so that the page can be
// put back to it: a sheet opened in the window, or each row of a floor whose
// sheets are written anew, starts from the page as the program starts.

#include "fields.h"
#include "language.h"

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

    // The state taken as a page in `to` shows it (`infos` describes the
    // fields in order): the word items of the lists in `to`, and a check's
    // text as its twin in `to`, as translatePage turns the live page. Without
    // it a page switched to the other language would open a sheet from a
    // start in the language it was built in, and its picks would find no
    // item of the record's language.
    void translate(std::span<const FieldInfo> infos, Language to);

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
