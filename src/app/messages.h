// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's message boxes: the error box of a failed handler, the
// separate box of a square root of a negative number, the question before
// exit and the question before writing results that do not belong to their
// inputs. All of them go through a MessagePresenter, so the window can
// be driven by tests that record the boxes instead of waiting for a click.

#include <QString>

#include <exception>

class QWidget;

namespace slabpunch::app {

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    // An error box: error icon, one OK button.
    virtual void error(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A confirmation box with Yes and No, Yes the default; true on Yes.
    virtual bool confirm(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A question box with Yes and No, No the default, so that Enter writes
    // nothing; true on Yes.
    virtual bool question(QWidget* parent, const QString& caption, const QString& text) = 0;
    // An information box: information icon, one OK button.
    virtual void information(QWidget* parent, const QString& caption, const QString& text) = 0;
};

// Real message boxes, modal to `parent`, with the toolkit's own button texts.
class BoxPresenter final : public MessagePresenter {
public:
    void error(QWidget* parent, const QString& caption, const QString& text) override;
    bool confirm(QWidget* parent, const QString& caption, const QString& text) override;
    bool question(QWidget* parent, const QString& caption, const QString& text) override;
    void information(QWidget* parent, const QString& caption, const QString& text) override;
};

// The presenter used when a window is given none.
MessagePresenter& boxPresenter();

// The program file's name without its folder: "slabpunch".
QString programFileName();

// The application title of a program file name: the name up to its first
// ".", a capital first letter and every letter after it in lower case.
//   "slabpunch" -> "Slabpunch"   "SLABPUNCH.EXE" -> "Slabpunch"
//   "my.tool.exe" -> "My"        "" -> ""
QString applicationTitle(const QString& fileName);
// applicationTitle(programFileName()).
QString applicationTitle();

// The caption of the confirmation box.
inline constexpr char16_t kConfirmCaption[] = u"Confirm";

// Shows what an exception escaping a handler says, in the error box: the
// message with "." appended by the error box's rule; an exception that is not
// a std::exception shows an empty message. Call it inside a catch block.
void showCurrentException(MessagePresenter& presenter, QWidget* parent);

// The widget a message box is modal to: the active modal dialog, else the
// active window, else `fallback`.
QWidget* messageParent(QWidget* fallback);

} // namespace slabpunch::app
