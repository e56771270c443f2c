// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about.h"

#include "captions.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

namespace slabpunch::app {
namespace {

using enum Kind;

// clang-format off
constexpr Control kLayout[] = {
    // kind    name        x    y    w    h   text                                        for  style
    {Image,   "Image1",    8,   8, 320, 203, "",                                          {}, Plain, "about.svg"},
    {Image,   "Image2",  198,  45, 195, 122, "",                                          {}, Plain, "logo.svg"},
    {Label,   "Label4",  432,   8,   0,   0, QT_TRANSLATE_NOOP("AboutForm", "Оразмеряване на стоманобетонови"),          {}, Large},
    {Label,   "Label6",  463,  22,   0,   0, QT_TRANSLATE_NOOP("AboutForm", "плочи на продънване по "),                  {}, Large},
    {Label,   "Label7",  482,  38,   0,   0, QT_TRANSLATE_NOOP("AboutForm", "БДС и Euro Code 2"),                        {}, Large},
    {Label,   "Label5",  523,  60,   0,   0, "v.1.1",                                    {}, Large},
    {Label,   "Label8",  412,  62,   0,   0, QT_TRANSLATE_NOOP("AboutForm", "Част БДС")},
    {Label,   "Label10", 412,  81,   0,   0, QT_TRANSLATE_NOOP("AboutForm", "програма и алгоритъм: екипът на slabpunch")},
    {Label,   "Label12", 411, 100,   0,   0, QT_TRANSLATE_NOOP("AboutForm", "Част EC2 ")},
    {Label,   "Label11", 412, 119,   0,   0, QT_TRANSLATE_NOOP("AboutForm", "алгоритъм: екипът на slabpunch")},
    {Label,   "Label13", 411, 133,   0,   0, QT_TRANSLATE_NOOP("AboutForm", "програма и алгоритъм: екипът на slabpunch")},
    {Label,   "Label2",  411, 151,   0,   0, "GPL-3.0-or-later",                         {}, Large},
    {Label,   "Label1",  498, 173,   0,   0, QT_TRANSLATE_NOOP("AboutForm", "декември 2026"),                            {}, Large},
    {Label,   "Label3",  192, 187,   0,   0, QT_TRANSLATE_NOOP("AboutForm", "Свободен софтуер: GNU GPL, версия 3 или по-нова")},
    {Label,   "Label9",    8, 217, 273,  13, QT_TRANSLATE_NOOP("AboutForm", "Авторът не носи отговорност за възникнали грешки!"), {}, Grey | Wrap},
    {Button,  "BitBtn2", 477, 195, 115,  35, QT_TRANSLATE_NOOP("AboutForm", "Затвори"),                                  {}, Plain, "btn_exit.svg"},
};
// clang-format on

constexpr const char* kTitle = QT_TRANSLATE_NOOP("AboutForm", "За програмата");

} // namespace

// Returns the file's static table, so the span stays valid for the whole run and every caller sees
// the same rows.
std::span<const Control> AboutForm::layout()
{
    return kLayout;
}

// CustomizeWindowHint with only WindowTitleHint gives a title bar with no close, minimise or
// maximise buttons, so the dialog can close only through BitBtn2.
AboutForm::AboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("About_Form"));
    // The white Window colour shows only because auto-fill is switched on below; without it the
    // platform's dialog colour would show.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
    // The border stays the platform's sizeable one; the client area starts at
    // the size of the layout.
    resize(663, 238);

    // The controls must exist before translate(), because applyCaptions writes the captions into
    // m_controls by name.
    m_controls = buildControls(this, kLayout);
    translate();
    // This relies on the BitBtn2 row of kLayout being a Button, so the cast finds a QPushButton.
    auto* close = qobject_cast<QPushButton*>(m_controls.value(QStringLiteral("BitBtn2")));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &AboutForm::onClose);

    // Centres the dialog using the 663 x 238 rect set above. With 1920 x 1040 available, the
    // centres are (959,519) and (331,118), so it moves to (628,401). Without a screen, it stays
    // where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Rebuilds the title and every caption from the same table, so it can run again after the
// interface language changes.
void AboutForm::translate()
{
    setWindowTitle(translated("AboutForm", kTitle));
    applyCaptions(m_controls, kLayout, "AboutForm");
}

// accept() ends a modal exec() with QDialog::Accepted.
void AboutForm::onClose()
{
    accept();
}

void AboutForm::keyPressEvent(QKeyEvent* event)
{
    // Escape is consumed here before QDialog's handler, which would otherwise reject and close the
    // dialog; every other key goes on to that handler.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace slabpunch::app
