// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real modal windows, answered by a timer so the suite never waits for a
// click: the error box, the square root's box, the exit question, the About
// dialog; and the splash window's timing.

#include "fixture.h"

#include "about.h"
#include "splash.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>

using namespace slabpunch;
using namespace slabpunch::app;
using namespace slabpunch::app::test;

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void errorBox();
    void sqrtDomainBox();
    void exitQuestion_data();
    void exitQuestion();
    void aboutOpensAgain();
    void splashFades();
    void splashInstant();
};

void DialogsTest::errorBox()
{
    const auto w = makeWindow(nullptr, QStringLiteral(","));
    typeInto(edit(*w, BdsField::ColumnH), QStringLiteral("abc"));
    QString caption, message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QWidget* parent = nullptr;
    ModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        message = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        parent = box->parentWidget();
        box->button(QMessageBox::Ok)->click();
    });
    click(bgPage(*w).calculate);
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(caption, QStringLiteral("App_dialogs_test"));
    QCOMPARE(message, QStringLiteral("h: 'abc' не е число."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(parent, w.get());
    // The handler ended at the bad read: the bar fields were blanked first.
    QCOMPARE(text(*w, BdsField::BarCount), QStringLiteral(" "));
    QCOMPARE(text(*w, BdsField::Fb), QString());
}

void DialogsTest::sqrtDomainBox()
{
    const auto w = makeWindow(nullptr, QStringLiteral(","));
    QString caption, message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    ModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        message = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    bgFields(*w).message("sqrt: DOMAIN error");
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(caption, QStringLiteral("app_dialogs_test"));
    QCOMPARE(message, QStringLiteral("sqrt: DOMAIN error"));
    QCOMPARE(icon, QMessageBox::Critical);
}

void DialogsTest::exitQuestion_data()
{
    QTest::addColumn<int>("reply"); // the button pressed, or 0 to close the box
    QTest::addColumn<bool>("closes");
    QTest::addRow("Yes") << int(QMessageBox::Yes) << true;
    QTest::addRow("No") << int(QMessageBox::No) << false;
    QTest::addRow("box closed") << 0 << false;
}

void DialogsTest::exitQuestion()
{
    QFETCH(int, reply);
    QFETCH(bool, closes);
    const auto w = makeWindow(nullptr, QStringLiteral(","));
    QString caption, message;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QAbstractButton* defaultButton = nullptr;
    QAbstractButton* yesButton = nullptr;
    ModalAnswer answer([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        message = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        defaultButton = box->defaultButton();
        yesButton = box->button(QMessageBox::Yes);
        if (reply)
            box->button(static_cast<QMessageBox::StandardButton>(reply))->click();
        else
            box->close();
    });
    click(control(*w, "BitBtn2"));
    QCOMPARE(answer.answered(), 1);
    QCOMPARE(caption, QStringLiteral("Confirm"));
    QCOMPARE(message, QStringLiteral("Изход?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No);
    QVERIFY(defaultButton && defaultButton == yesButton);
    QCOMPARE(w->isVisible(), !closes);
}

void DialogsTest::aboutOpensAgain()
{
    const auto w = makeWindow(nullptr, QStringLiteral(","));
    AboutForm* about = w->aboutForm();
    QVERIFY(about && !about->isVisible());
    for (int showing = 1; showing <= 2; ++showing) {
        QString title, disclaimer, button;
        bool modal = false, closedByEscape = true, white = false;
        Qt::WindowFlags flags;
        QSize size;
        ModalAnswer answer([&](QWidget* dialog) {
            title = dialog->windowTitle();
            modal = dialog == about && dialog->isModal();
            flags = dialog->windowFlags();
            size = dialog->size();
            white = dialog->palette().color(QPalette::Window) == QColor(Qt::white);
            disclaimer = control<QLabel>(*dialog, "Label9")->text();
            button = control<QPushButton>(*dialog, "BitBtn2")->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
            closedByEscape = !dialog->isVisible();
            click(control(*dialog, "BitBtn2"));
        });
        click(control(*w, "BitBtn3"));
        QCOMPARE(answer.answered(), 1);
        QVERIFY(modal);
        QCOMPARE(title, QStringLiteral("За програмата"));
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(size, QSize(663, 238));
        QVERIFY(white);
        QCOMPARE(disclaimer, QStringLiteral("Авторът не носи отговорност за възникнали грешки!"));
        QCOMPARE(button, QStringLiteral("Затвори"));
        QVERIFY(!closedByEscape);
        QVERIFY(!about->isVisible());
        QCOMPARE(w->aboutForm(), about); // the same dialog every time
    }
    const std::pair<const char*, const char*> titles[] = {
        {"Label4", "Оразмеряване на стоманобетонови"},
        {"Label6", "плочи на продънване по "},
        {"Label7", "БДС и Euro Code 2"},
        {"Label5", "v.1.1"},
        {"Label8", "Част БДС"},
        {"Label12", "Част EC2 "},
        // The licence: its SPDX name, and the same in words.
        {"Label2", "GPL-3.0-or-later"},
        {"Label3", "Свободен софтуер: GNU GPL, версия 3 или по-нова"},
    };
    for (auto [name, text] : titles)
        QCOMPARE(control<QLabel>(*about, name)->text(), QString::fromUtf8(text));
}

void DialogsTest::splashFades()
{
    QPointer<Splash> splash = new Splash(Splash::Mode::Faded);
    QCOMPARE(splash->size(), QSize(404, 225));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);

    // The event loop runs through both fades: a timer of it sees the steps.
    QSet<int> seen;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, splash.data(), [&] {
        if (splash)
            seen.insert(qRound(splash->windowOpacity() * 255));
    });
    sampler.start(10);

    QElapsedTimer clock;
    clock.start();
    splash->fadeIn();
    const qint64 fadeIn = clock.elapsed();
    QVERIFY2(seen.size() >= 5, qPrintable(QString::number(seen.size())));
    for (int alpha : std::as_const(seen))
        QVERIFY2(alpha >= 5 && alpha < 255 && alpha % 5 == 0, qPrintable(QString::number(alpha)));
    seen.clear();
    // 50 steps of 5 ms from 5/255 to full.
    QVERIFY2(fadeIn >= 245 && fadeIn < 1000, qPrintable(QString::number(fadeIn)));
    QVERIFY(splash->isVisible());
    QCOMPARE(splash->windowOpacity(), 1.0);

    QSignalSpy finished(splash.data(), &Splash::finished);
    clock.restart();
    splash->closeLater();
    QTest::qWait(900);
    QVERIFY(splash); // not before its second is over
    QVERIFY(splash->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 3000);
    // 1000 ms shown, then 12 steps of 15 ms down to 10/255.
    QCOMPARE(finished.size(), 1);
    seen.remove(255);
    QVERIFY2(seen.size() >= 3, qPrintable(QString::number(seen.size())));
    for (int alpha : std::as_const(seen))
        QVERIFY2(alpha >= 15 && alpha <= 235 && alpha % 20 == 15,
                 qPrintable(QString::number(alpha)));
    QVERIFY2(clock.elapsed() >= 1170, qPrintable(QString::number(clock.elapsed())));
}

void DialogsTest::splashInstant()
{
    QCOMPARE(Splash::modeFromEnvironment(), Splash::Mode::Instant); // set by the fixture
    QElapsedTimer clock;
    clock.start();
    QPointer<Splash> splash = Splash::start();
    QVERIFY(clock.elapsed() < 200);
    QTRY_VERIFY_WITH_TIMEOUT(!splash, 1000);
}

SLABPUNCH_APP_TEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
