// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared set-up of the window tests: the offscreen platform unless another
// one is chosen, the splash without its fades, the program's pictures and
// font; a presenter that records message boxes instead of waiting for a
// click; the fields of both pages, the rows under both decimal separators and
// the fields' colours; and helpers that drive the widgets the way a user does.

#include "bds.h"
#include "ec2.h"
#include "en2023_page.h"
#include "layout.h"
#include "main_window.h"
#include "messages.h"
#include "page_bg.h"
#include "page_en.h"
#include "page_en2023.h"
#include "startup.h"
#include "widget_controls.h"
#include "window_page_of.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace slabpunch::app::test {

// Records every box; the confirmation and the question answer `answer`.
class RecordingPresenter final : public MessagePresenter {
public:
    struct Box {
        QString kind; // "error", "confirm", "question" or "information"
        QString caption;
        QString text;
    };

    void error(QWidget*, const QString& caption, const QString& text) override
    {
        boxes.append({QStringLiteral("error"), caption, text});
    }
    bool confirm(QWidget*, const QString& caption, const QString& text) override
    {
        boxes.append({QStringLiteral("confirm"), caption, text});
        return answer;
    }
    bool question(QWidget*, const QString& caption, const QString& text) override
    {
        boxes.append({QStringLiteral("question"), caption, text});
        return answer;
    }
    void information(QWidget*, const QString& caption, const QString& text) override
    {
        boxes.append({QStringLiteral("information"), caption, text});
    }

    QList<Box> boxes;
    bool answer = false;
};

// The window of `options`, shown and exposed.
inline std::unique_ptr<MainWindow> showWindow(MainWindowOptions options)
{
    auto window = std::make_unique<MainWindow>(std::move(options));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not exposed");
    return window;
}

// A window whose system decimal separator is whatever *separator holds when
// asked, shown and exposed.
inline std::unique_ptr<MainWindow> makeWindow(MessagePresenter* presenter,
                                              std::shared_ptr<QString> separator)
{
    MainWindowOptions options;
    options.presenter = presenter;
    options.systemSeparator = [separator] { return *separator; };
    return showWindow(std::move(options));
}

inline std::unique_ptr<MainWindow> makeWindow(MessagePresenter* presenter, const QString& separator)
{
    return makeWindow(presenter, std::make_shared<QString>(separator));
}

// A window shown on the page of a command panel's button ("BitBtn6": "EN").
inline std::unique_ptr<MainWindow> windowOnPage(MessagePresenter* presenter,
                                                const QString& separator, const char* button)
{
    auto w = makeWindow(presenter, separator);
    QTest::mouseClick(w->findChild<QWidget*>(QLatin1String(button)), Qt::LeftButton);
    return w;
}

// The first two of `widgets` whose places overlap, "a / b"; empty when none.
inline QString firstOverlap(const QList<QWidget*>& widgets)
{
    for (qsizetype i = 0; i < widgets.size(); ++i)
        for (qsizetype j = i + 1; j < widgets.size(); ++j)
            if (widgets[i]->geometry().intersects(widgets[j]->geometry()))
                return widgets[i]->objectName() + " / " + widgets[j]->objectName();
    return {};
}

template <class T = QWidget> T* control(const QWidget& window, const char* name)
{
    T* w = window.findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// A page of the window as its own type (page_bg.h, page_en.h, ...), by its
// core id; fails loudly when the page is not of that type.
template <class TypedPage> TypedPage& typedPage(const MainWindow& window, std::string_view id)
{
    auto* page = dynamic_cast<TypedPage*>(&window.page(id));
    if (!page)
        qFatal("page %s is not of the type asked", std::string(id).c_str());
    return *page;
}

// Each page's controls, its field interface and the values of its last check.
inline const BgPage& bgPage(const MainWindow& window)
{
    return typedPage<BgWindowPage>(window, "bds").widgets();
}
inline WidgetControls<BdsField>& bgFields(const MainWindow& window)
{
    return typedPage<BgWindowPage>(window, "bds").fields();
}
inline const BdsValues& bdsValues(const MainWindow& window)
{
    return typedPage<BgWindowPage>(window, "bds").values();
}
inline const EnPage& enPage(const MainWindow& window)
{
    return typedPage<EnWindowPage>(window, "ec2").widgets();
}
inline WidgetControls<Ec2Field>& enFields(const MainWindow& window)
{
    return typedPage<EnWindowPage>(window, "ec2").fields();
}
inline const Ec2Values& ec2Values(const MainWindow& window)
{
    return typedPage<EnWindowPage>(window, "ec2").values();
}
inline const En2023Page& en23Page(const MainWindow& window)
{
    return typedPage<En2023WindowPage>(window, "en2023").widgets();
}
inline WidgetControls<En2023Field>& en23Fields(const MainWindow& window)
{
    return typedPage<En2023WindowPage>(window, "en2023").fields();
}
inline const En2023Values& en2023Values(const MainWindow& window)
{
    return typedPage<En2023WindowPage>(window, "en2023").values();
}

// The fields of the page a field belongs to: page "BG" for BdsField, page
// "EN" for Ec2Field, page "EN 2023" for En2023Field.
inline WidgetControls<BdsField>& fieldsOf(const MainWindow& window, BdsField)
{
    return bgFields(window);
}
inline WidgetControls<Ec2Field>& fieldsOf(const MainWindow& window, Ec2Field)
{
    return enFields(window);
}
inline WidgetControls<En2023Field>& fieldsOf(const MainWindow& window, En2023Field)
{
    return en23Fields(window);
}
template <class Field>
concept PageField = requires(const MainWindow& window, Field id)
{
    fieldsOf(window, id);
};

template <PageField Field> QWidget* field(const MainWindow& window, Field id)
{
    return fieldsOf(window, id).widget(id);
}
template <PageField Field> QLineEdit* edit(const MainWindow& window, Field id)
{
    return qobject_cast<QLineEdit*>(field(window, id));
}
template <PageField Field> QComboBox* list(const MainWindow& window, Field id)
{
    return qobject_cast<QComboBox*>(field(window, id));
}
template <PageField Field> QString text(const MainWindow& window, Field id)
{
    return QString::fromStdString(fieldsOf(window, id).text(id));
}

// A number as the window writes it under `separator`, from its full-stop form.
inline QString num(QString pointForm, const QString& separator)
{
    return pointForm.replace(QLatin1Char('.'), separator);
}

// The rows of a test that runs under both decimal separators.
inline void addSeparatorRows()
{
    QTest::addColumn<QString>("separator");
    QTest::addRow("comma") << QStringLiteral(",");
    QTest::addRow("full stop") << QStringLiteral(".");
}

// A field's background; the background the style gives a field the window
// does not colour; the green of the fields the user types into.
inline QColor base(QWidget* w)
{
    return w->palette().color(QPalette::Base);
}
inline QColor windowColour(QWidget* w)
{
    return QApplication::palette(w).color(QPalette::Base);
}
inline const QColor kGreen(192, 220, 192);

// Replaces an edit's text by typing, as the user selects all and types over.
inline void typeInto(QLineEdit* e, const QString& text)
{
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, text);
}

inline void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// Picks an item of a drop-down list through its pop-up list, with the
// keyboard: one pick, one `activated`, even when the item is already shown.
inline void pick(QComboBox* box, const QString& item)
{
    const int position = box->findText(item);
    if (position < 0)
        qFatal("no item %s", qPrintable(item));
    box->showPopup();
    QAbstractItemView* view = box->view();
    view->setCurrentIndex(box->model()->index(position, box->modelColumn()));
    QTest::keyClick(view, Qt::Key_Return);
}

// Presses Tab from `first` until the focus comes back to it (at most `most`
// presses), adding the name of each control that takes the focus on the way.
inline void tabRound(QWidget* first, int most, QStringList& visited)
{
    first->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < most; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (i > 0 && focus == first)
            break;
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

// A row (object, name, description) for each of `fields` that has a name, its
// description the text `descriptions` gives its object, else empty; the
// number of rows added.
inline int addNamedFieldRows(std::span<const FieldInfo> fields,
                             std::span<const std::pair<const char*, const char*>> descriptions)
{
    int added = 0;
    for (const FieldInfo& info : fields) {
        if (info.name.empty())
            continue;
        ++added;
        QString description;
        for (auto [object, text] : descriptions)
            if (qs(info.objectName) == QLatin1String(object))
                description = QString::fromUtf8(text);
        QTest::addRow("%s", info.objectName.data())
            << qs(info.objectName) << qs(info.name) << description;
    }
    return added;
}

// Answers the next modal window that appears: `answer` runs on it once (it
// must close it); a modal still open afterwards is closed, so a test never
// hangs on a box.
class ModalAnswer : public QObject {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : m_answer(std::move(answer))
    {
        connect(&m_poll, &QTimer::timeout, this, &ModalAnswer::poll);
        m_poll.start(10);
    }
    int answered() const { return m_answered; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last)
            return;
        m_last = modal;
        ++m_answered;
        QPointer<QWidget> alive = modal;
        m_answer(modal);
        if (alive && alive->isVisible())
            alive->close();
    }

    std::function<void(QWidget*)> m_answer;
    QTimer m_poll;
    QPointer<QWidget> m_last;
    int m_answered = 0;
};

// The test's main(): the offscreen platform unless one is set, the splash
// without fades, then the program's own preparations.
inline void prepareTestEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SLABPUNCH_SPLASH", "instant");
    // The user's settings (the window's language) in a folder of this run
    // only: a test never reads or changes the settings of the person running
    // it, and two tests running at once never share them.
    static QTemporaryDir settings;
    if (!settings.isValid())
        qFatal("no temporary folder for the settings");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
}

} // namespace slabpunch::app::test

#define SLABPUNCH_APP_TEST_MAIN(TestObject)                                                        \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        slabpunch::app::test::prepareTestEnvironment();                                            \
        QApplication app(argc, argv);                                                              \
        slabpunch::app::prepareApplication();                                                      \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
