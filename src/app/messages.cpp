// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include "numbers.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace slabpunch::app {

void BoxPresenter::error(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

namespace {

// A box with Yes and No, Escape answering No; true on Yes.
bool askYesOrNo(QWidget* parent, const QString& caption, const QString& text, const QString& name,
                QMessageBox::StandardButton byDefault)
{
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    box.setObjectName(name);
    // The toolkit's own texts of the buttons are English whatever the
    // window's language: the window's translation gives them.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("MessageBox", "Да"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("MessageBox", "Не"));
    box.setDefaultButton(byDefault);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

bool BoxPresenter::confirm(QWidget* parent, const QString& caption, const QString& text)
{
    return askYesOrNo(parent, caption, text, QStringLiteral("ConfirmBox"), QMessageBox::Yes);
}

bool BoxPresenter::question(QWidget* parent, const QString& caption, const QString& text)
{
    return askYesOrNo(parent, caption, text, QStringLiteral("QuestionBox"), QMessageBox::No);
}

void BoxPresenter::information(QWidget* parent, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Information, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("InformationBox"));
    box.exec();
}

MessagePresenter& boxPresenter()
{
    static BoxPresenter presenter;
    return presenter;
}

QString programFileName()
{
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty() && QCoreApplication::instance())
        path = QCoreApplication::arguments().value(0);
    return QFileInfo(path).fileName();
}

QString applicationTitle(const QString& fileName)
{
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty())
        return stem;
    return stem.left(1).toUpper() + stem.mid(1).toLower();
}

QString applicationTitle()
{
    return applicationTitle(programFileName());
}

void showCurrentException(MessagePresenter& presenter, QWidget* parent)
{
    QString text;
    try {
        throw;
    } catch (const CheckError& e) {
        text = QString::fromStdString(errorBoxText(e.what()));
    } catch (const std::exception& e) {
        text = QString::fromStdString(errorBoxText(e.what()));
    } catch (...) {
        // Not an error of the toolkit's kind: shown with an empty message.
    }
    presenter.error(messageParent(parent), applicationTitle(), text);
}

QWidget* messageParent(QWidget* fallback)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return fallback;
}

} // namespace slabpunch::app
