#pragma once

// Shared set-up of the window tests: the offscreen platform unless another
// one is chosen, the splash without its fades, the program's pictures and
// font; a presenter that records message boxes instead of waiting for a
// click; and helpers that drive the widgets the way a user does.

#include "bds.h"
#include "main_window.h"
#include "messages.h"
#include "qt_page.h"
#include "startup.h"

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

namespace slabpunch::app::test {

// Records every box; the confirmation answers `answer`.
class RecordingPresenter final : public MessagePresenter {
public:
    struct Box {
        QString kind; // "error" or "confirm"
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

    QList<Box> boxes;
    bool answer = false;
};

// A window whose system decimal separator is whatever *separator holds when
// asked, shown and exposed.
inline std::unique_ptr<MainWindow> makeWindow(MessagePresenter* presenter,
                                              std::shared_ptr<QString> separator)
{
    MainWindowOptions options;
    options.presenter = presenter;
    options.systemSeparator = [separator] { return *separator; };
    auto window = std::make_unique<MainWindow>(std::move(options));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("the window was not exposed");
    return window;
}

inline std::unique_ptr<MainWindow> makeWindow(MessagePresenter* presenter, const QString& separator)
{
    return makeWindow(presenter, std::make_shared<QString>(separator));
}

template <class T = QWidget> T* control(const QWidget& window, const char* name)
{
    T* w = window.findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

inline QWidget* field(const MainWindow& window, BdsField id)
{
    return window.bgFields().widget(id);
}
inline QLineEdit* edit(const MainWindow& window, BdsField id)
{
    return qobject_cast<QLineEdit*>(field(window, id));
}
inline QComboBox* list(const MainWindow& window, BdsField id)
{
    return qobject_cast<QComboBox*>(field(window, id));
}
inline QString text(const MainWindow& window, BdsField id)
{
    return QString::fromStdString(window.bgFields().text(id));
}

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
