// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The report's title block beyond the object line: who designed the slab,
// who checked it, and the document's revision. Typed once in a small dialog
// beside the object line, kept for the session, carried in each sheet's
// record and printed at the head of each report.

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;

namespace slabpunch::app {

struct TitleBlock {
    QString engineer;
    QString checker;
    QString revision;

    bool isEmpty() const { return engineer.isEmpty() && checker.isEmpty() && revision.isEmpty(); }
    bool operator==(const TitleBlock&) const = default;
};

// The dialog "Заглавен блок": three edits ("engineer", "checker",
// "revision") and OK / Cancel, in the window's language.
class TitleBlockDialog final : public QDialog {
    Q_OBJECT
public:
    explicit TitleBlockDialog(QWidget* parent);

    void setBlock(const TitleBlock& block);
    TitleBlock block() const;

private:
    QLineEdit* m_engineer;
    QLineEdit* m_checker;
    QLineEdit* m_revision;
};

// Shows the dialog modally over `window` with `block`; the block as typed on
// OK, none on Cancel.
std::optional<TitleBlock> editTitleBlock(QWidget& window, const TitleBlock& block);

} // namespace slabpunch::app
