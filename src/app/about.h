// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The About dialog "За програмата": the program's title and version, the
// credits of its two parts, contacts, and the disclaimer. It has no
// title-bar buttons; "Затвори" closes it. One dialog serves every showing.

#include "layout.h"

#include <QDialog>

#include <span>

namespace slabpunch::app {

class AboutForm : public QDialog {
    Q_OBJECT
public:
    explicit AboutForm(QWidget* parent = nullptr);

    // The dialog's controls, one row each, in client pixels (663 x 238).
    static std::span<const Control> layout();

    // The title and captions anew in the interface language.
    void translate();

public slots:
    // "Затвори": closes the dialog; a modal showing returns.
    void onClose();

protected:
    // Escape does not close the dialog: it has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Controls m_controls;
};

} // namespace slabpunch::app
