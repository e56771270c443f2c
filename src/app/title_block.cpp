// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "title_block.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace slabpunch::app {
namespace {

// A name of a few dozen letters; as long as the object line's.
constexpr int kMaxLength = 100;

// Captions arrive untranslated (QT_TRANSLATE_NOOP only marks them) and are translated here in the
// "TitleBlockDialog" context, which must match the marking; addRow hands the parentless edit to
// the form.
QLineEdit* addLine(QFormLayout& form, const char* caption, const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(kMaxLength);
    form.addRow(QCoreApplication::translate("TitleBlockDialog", caption), edit);
    return edit;
}

} // namespace

// editTitleBlock keeps the dialog on the stack, so its edits live only for one showing and are
// destroyed on return.
TitleBlockDialog::TitleBlockDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TitleBlockDialog"));
    setWindowTitle(QCoreApplication::translate("TitleBlockDialog", "Заглавен блок"));
    auto* form = new QFormLayout(this);
    m_engineer = addLine(*form, QT_TRANSLATE_NOOP("TitleBlockDialog", "Проектант:"), "engineer");
    m_checker = addLine(*form, QT_TRANSLATE_NOOP("TitleBlockDialog", "Проверил:"), "checker");
    m_revision = addLine(*form, QT_TRANSLATE_NOOP("TitleBlockDialog", "Ревизия:"), "revision");
    m_engineer->setAccessibleName(QStringLiteral("engineer"));
    m_checker->setAccessibleName(QStringLiteral("checker"));
    m_revision->setAccessibleName(QStringLiteral("revision"));
    // OK and Cancel end exec() with Accepted or Rejected; editTitleBlock tests only for Accepted.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    setMinimumWidth(360);
}

void TitleBlockDialog::setBlock(const TitleBlock& block)
{
    m_engineer->setText(block.engineer);
    m_checker->setText(block.checker);
    m_revision->setText(block.revision);
}

TitleBlock TitleBlockDialog::block() const
{
    // Braced in the struct's field order: engineer, checker, revision. The texts come back as
    // typed, untrimmed; three empty edits give an empty block.
    return {m_engineer->text(), m_checker->text(), m_revision->text()};
}

std::optional<TitleBlock> editTitleBlock(QWidget& window, const TitleBlock& block)
{
    TitleBlockDialog dialog(&window);
    // Filled before exec() so the edits open with the block that was passed in.
    dialog.setBlock(block);
    // Closing the dialog without OK also yields none: only Accepted returns the typed block.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.block();
}

} // namespace slabpunch::app
