// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The notes in the window: the sign beside the verdicts on both pages, and a
// verdict that a note contradicts (the verdict passes, the note finds the
// code's check failing) in amber with the note in its tooltip and accessible
// description, in the window and in the sheet's picture.

#include "fixture.h"

#include "bds_notes.h"
#include "ec2_notes.h"
#include "notes_sign.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using namespace slabpunch;
using namespace slabpunch::app;
using namespace slabpunch::app::test;

namespace {

QWidget* signOn(QWidget* page)
{
    return control(*page, "notes");
}

QStringList tagsOf(const QWidget* sign)
{
    QStringList tags;
    if (!sign->isVisible())
        return tags;
    for (const QString& line : sign->toolTip().split(QLatin1Char('\n')))
        tags << line.section(QStringLiteral(": "), 0, 0);
    return tags;
}

bool isAmber(QWidget* w)
{
    return base(w) == kContradictedColor;
}

// Whether the sheet shows `field` in amber: the window sits in the sheet at a
// small offset that depends on the window system's frame, so every offset up
// to 40 pixels is tried; most pixels inside the field's frame (all but its
// text) must be amber within the JPEG's error.
bool sheetShowsAmber(const QImage& sheet, const QWidget& window, QWidget* field)
{
    const QRect inner =
        QRect(field->mapTo(&window, QPoint(0, 0)), field->size()).adjusted(4, 4, -4, -4);
    const QImage image = sheet.convertToFormat(QImage::Format_RGB888);
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) < 28 && std::abs(a.green() - b.green()) < 28 &&
               std::abs(a.blue() - b.blue()) < 40;
    };
    for (int dy = 0; dy <= 40; ++dy)
        for (int dx = 0; dx <= 40; ++dx) {
            int amber = 0, all = 0;
            for (int y = inner.top(); y <= inner.bottom(); y += 3)
                for (int x = inner.left(); x <= inner.right(); x += 3) {
                    const QPoint at(x + dx, y + dy);
                    if (!image.rect().contains(at))
                        continue;
                    ++all;
                    amber += near(image.pixelColor(at), kContradictedColor);
                }
            if (all > 0 && amber * 10 >= all * 7)
                return true;
        }
    return false;
}

} // namespace

class NotesTest : public QObject {
    Q_OBJECT
private slots:
    void bgNotesOnATableOfLoads_data();
    void bgNotesOnATableOfLoads();
    void enContradictedVerdictsTurnAmberAndBack();
    void amberIsPartOfTheSheet();
    void notesFollowTheLanguage();

private:
    RecordingPresenter m_boxes;
};

// The starting page "BG": Fb 259,2, aFb 220,32, Fbmax 440,64.
void NotesTest::bgNotesOnATableOfLoads_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<bool>("amber"); // the second verdict
    QTest::addRow("just above Fbmax") << "440,65" << QStringList{"F > Fbmax"} << true;
    QTest::addRow("at Fbmax") << "440,64" << QStringList{} << false;
    QTest::addRow("just above Fb") << "259,21" << QStringList{} << false;
    QTest::addRow("at Fb") << "259,2" << QStringList{"α·Fb+Fsw"} << false;
    QTest::addRow("at aFb") << "220,32" << QStringList{"α·Fb+Fsw"} << false;
    QTest::addRow("below aFb") << "220,31" << QStringList{} << false;
    QTest::addRow("not a number") << "1o0" << QStringList{} << false;
}

void NotesTest::bgNotesOnATableOfLoads()
{
    QFETCH(QString, load);
    QFETCH(QStringList, tags);
    QFETCH(bool, amber);
    m_boxes.boxes.clear();
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    QWidget* sign = signOn(bgPage(*w).page);
    QCOMPARE(sign->accessibleName(), QStringLiteral("notes"));
    QVERIFY(!sign->isVisible());
    QLineEdit* limit = edit(*w, BdsField::LimitVerdict);
    const QColor before = base(limit);
    const QString description = limit->accessibleDescription();

    // First a load above Fbmax, so that every row also shows the way back.
    typeInto(edit(*w, BdsField::Load), QStringLiteral("500"));
    click(bgPage(*w).calculate);
    QVERIFY(isAmber(limit));

    typeInto(edit(*w, BdsField::Load), load);
    click(bgPage(*w).calculate);
    QCOMPARE(tagsOf(sign), tags);
    QCOMPARE(sign->accessibleDescription(), sign->isVisible() ? sign->toolTip() : QString());
    QCOMPARE(isAmber(limit), amber);
    QCOMPARE(isAmber(edit(*w, BdsField::BarsVerdict)), false);
    if (amber) {
        QCOMPARE(limit->text(), QStringLiteral("Fb+Fsw<Fbmax"));
        QVERIFY2(limit->toolTip().startsWith(QStringLiteral("F > Fbmax: F = 440,65 kN")),
                 qPrintable(limit->toolTip()));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(limit);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Description),
                 description + QStringLiteral(". ") + limit->toolTip());
    } else {
        QCOMPARE(base(limit), before);
        QCOMPARE(limit->toolTip(), QString());
        QCOMPARE(limit->accessibleDescription(), description);
    }
}

void NotesTest::enContradictedVerdictsTurnAmberAndBack()
{
    m_boxes.boxes.clear();
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    click(control(*w, "BitBtn6"));
    QWidget* sign = signOn(enPage(*w).page);
    QLineEdit* verdict1 = edit(*w, Ec2Field::ThicknessVerdict);
    QLineEdit* verdict2 = edit(*w, Ec2Field::ReinforcementVerdict);

    // The starting page: check 1 fails (red), and the note says that no
    // reinforcement helps; it contradicts nothing.
    click(enPage(*w).calculate);
    QCOMPARE(tagsOf(sign), QStringList{QString(kNoteTooThin.data())});
    QCOMPARE(base(verdict1), QColor(Qt::red));
    QVERIFY(!isAmber(verdict2));

    // Ф32 at 7 cm under Ved 174: both verdicts pass by the classic check and
    // fail by the code.
    pick(list(*w, Ec2Field::TopBarX), QStringLiteral("32"));
    pick(list(*w, Ec2Field::TopBarY), QStringLiteral("32"));
    pick(list(*w, Ec2Field::SpacingX), QStringLiteral("7"));
    pick(list(*w, Ec2Field::SpacingY), QStringLiteral("7"));
    typeInto(edit(*w, Ec2Field::Ved), QStringLiteral("174"));
    click(enPage(*w).calculate);
    QVERIFY(isAmber(verdict1));
    QVERIFY(isAmber(verdict2));
    QVERIFY2(verdict1->toolTip().startsWith(QStringLiteral("6.4.5(3) vRd,max: ")),
             qPrintable(verdict1->toolTip()));
    QVERIFY2(verdict2->toolTip().startsWith(QStringLiteral("6.4.4(1) vRd,c: ")),
             qPrintable(verdict2->toolTip()));
    QVERIFY(verdict1->accessibleDescription().endsWith(verdict1->toolTip()));

    // A load the classic check and the code agree on: both back.
    typeInto(edit(*w, Ec2Field::Ved), QStringLiteral("50"));
    click(enPage(*w).calculate);
    QVERIFY(!isAmber(verdict1));
    QVERIFY(!isAmber(verdict2));
    QCOMPARE(base(verdict1), windowColour(verdict1));
    QCOMPARE(verdict1->toolTip(), QString());
    QVERIFY(m_boxes.boxes.isEmpty());
}

void NotesTest::amberIsPartOfTheSheet()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    control<QLineEdit>(*w, "Edit1")->setText(dir.path() + QLatin1Char('/'));
    QLineEdit* limit = edit(*w, BdsField::LimitVerdict);
    const auto sheetAfter = [&](const char* load, const char* name) {
        typeInto(edit(*w, BdsField::Load), QString::fromLatin1(load));
        click(bgPage(*w).calculate);
        control<QLineEdit>(*w, "Edit2")->setText(QString::fromLatin1(name));
        click(control(*w, "BitBtn1"));
        return QImage(QDir(dir.path()).filePath(QString::fromLatin1(name)));
    };
    const QImage above = sheetAfter("500", "above.jpg");
    QVERIFY(!above.isNull());
    QVERIFY(sheetShowsAmber(above, *w, limit));
    const QImage below = sheetAfter("300", "below.jpg");
    QVERIFY(!below.isNull());
    QVERIFY(!sheetShowsAmber(below, *w, limit));
}

void NotesTest::notesFollowTheLanguage()
{
    const auto w = makeWindow(&m_boxes, QStringLiteral(","));
    QLineEdit* limit = edit(*w, BdsField::LimitVerdict);
    typeInto(edit(*w, BdsField::Load), QStringLiteral("500"));
    click(bgPage(*w).calculate);
    QVERIFY(limit->toolTip().contains(QStringLiteral("надвишава")));
    pick(control<QComboBox>(*w, "LanguageList"), QStringLiteral("English"));
    QVERIFY(isAmber(limit));
    QVERIFY2(limit->toolTip().contains(QStringLiteral("exceeds Fbmax")),
             qPrintable(limit->toolTip()));
    QVERIFY(signOn(bgPage(*w).page)
                ->toolTip()
                .startsWith(QStringLiteral("F > Fbmax: F = 500 kN exceeds")));
}

SLABPUNCH_APP_TEST_MAIN(NotesTest)
#include "notes_test.moc"
