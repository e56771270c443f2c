// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notes_sign.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace slabpunch::app {
namespace {

// What a field showed before it turned amber, to give back.
constexpr const char* kBase = "slabpunchBaseBeforeNote";
constexpr const char* kToolTip = "slabpunchToolTipBeforeNote";
constexpr const char* kDescription = "slabpunchDescriptionBeforeNote";

void setBase(QWidget* w, const QColor& color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Active, QPalette::Base, color);
    p.setColor(QPalette::Inactive, QPalette::Base, color);
    w->setPalette(p);
}

bool isMarked(const QWidget* w)
{
    return w->property(kBase).isValid();
}

void mark(QWidget* w, const QString& lines)
{
    if (!isMarked(w)) {
        w->setProperty(kBase, w->palette().color(QPalette::Active, QPalette::Base));
        w->setProperty(kToolTip, w->toolTip());
        w->setProperty(kDescription, w->accessibleDescription());
    }
    setBase(w, kContradictedColor);
    w->setToolTip(lines);
    const QString description = w->property(kDescription).toString();
    w->setAccessibleDescription(description.isEmpty() ? lines
                                                      : description + QStringLiteral(". ") + lines);
}

void unmark(QWidget* w)
{
    if (!isMarked(w))
        return;
    // A check that ran since may have given the field a colour of its own
    // (a failing verdict's red): that one stays.
    if (w->palette().color(QPalette::Active, QPalette::Base) == kContradictedColor)
        setBase(w, w->property(kBase).value<QColor>());
    w->setToolTip(w->property(kToolTip).toString());
    w->setAccessibleDescription(w->property(kDescription).toString());
    w->setProperty(kBase, QVariant());
    w->setProperty(kToolTip, QVariant());
    w->setProperty(kDescription, QVariant());
}

} // namespace

void showNotes(const BuiltPage& page, std::span<const FieldInfo> fields,
               const std::vector<PageNote>& notes)
{
    QStringList all;
    for (const PageNote& note : notes)
        all << QString::fromStdString(note.text);
    if (QWidget* sign = page.notes) {
        const QString lines = all.join(QLatin1Char('\n'));
        sign->setToolTip(lines);
        sign->setAccessibleDescription(lines);
        sign->setVisible(!notes.empty());
    }

    for (std::size_t f = 0; f < fields.size() && f < page.fields.size(); ++f) {
        QWidget* w = page.fields[f];
        if (!w || fields[f].name.empty())
            continue;
        QStringList against;
        for (const PageNote& note : notes)
            if (note.contradicts == fields[f].name)
                against << QString::fromStdString(note.text);
        if (against.isEmpty())
            unmark(w);
        else
            mark(w, against.join(QLatin1Char('\n')));
    }
}

} // namespace slabpunch::app
