// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Two small controls that Qt Widgets lacks in the shape the window needs: a
// group of radio buttons laid out in columns (a radio group), and a pair of
// arrows bound to an edit that step the number in it (an up-down control).

#include <QGroupBox>
#include <QWidget>

#include <functional>
#include <string>

#include <QPixmap>

#include <string_view>

class QButtonGroup;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace slabpunch::app {

// A picture of the program's resources stretched into the widget's frame. It
// is drawn when first shown, so a window that is built but never shown (the
// About dialog until it is asked for) spends nothing on it.
class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(std::string_view file, QWidget* parent = nullptr);
    const QString& file() const { return m_file; }
    // Draws the picture now rather than when first shown.
    void drawNow();
    // Draws the picture at the size it was drawn for from the frame's top
    // left, cut by the frame, instead of stretching it into the frame.
    void setUnscaled(bool unscaled);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A picture with lettering has a twin in each language: drawn anew.
    void changeEvent(QEvent* event) override;

private:
    QString m_file;
    QPixmap m_pixmap;
    bool m_unscaled = false;
};

// A titled frame of radio buttons, one per item, laid out in as many columns
// as there are items unless fewer are set. Exactly one item is selected once
// an index is set.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void setItems(const QStringList& items);
    // Fewer columns than items: the items run down the first column, then the
    // next, the rows spread evenly over the height under the caption. 0 (the
    // default): one column per item.
    void setColumns(int columns);
    int count() const;
    // The selected position, -1 when none.
    int index() const;
    void setIndex(int position);
    QString itemText(int position) const;
    void setItemText(int position, const QString& text);
    QRadioButton* button(int position) const;

signals:
    // An item clicked by the user, also the one already selected (a click or
    // an arrow key); `previous` is the position selected before, index() the
    // one selected now.
    void clicked(int previous);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kInset = 6; // from the frame to the first column
    void placeItems();
    void placeInRows(int columns);

    QButtonGroup* m_group;
    int m_columns = 0;
    int m_selected = -1; // the position before a click is reported
};

// Up and down arrows beside an edit. Each press, and each Up or Down key typed
// in the edit, steps the number in the edit by the increment and writes it
// back, kept within the range, without wrapping.
//
// The number stepped is the one the edit shows when it reads as a number under
// the decimal separator in force, so a value the user typed is the base of the
// next step ("22" up gives "27"). When the edit holds no number (empty, or
// text) the arrows step their own position instead: the value they last wrote,
// or the starting position. The arrows show and hide with their edit.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    // Binds the arrows to `edit`: keys and visibility follow it.
    void bind(QLineEdit* edit);
    QLineEdit* buddy() const { return m_edit; }

    void setRange(double minimum, double maximum);
    void setIncrement(double increment) { m_increment = increment; }
    void setPosition(double position) { m_position = position; }
    double position() const { return m_position; }
    // Gives the decimal separator in force at each step; "," when not set.
    void setSeparatorSource(std::function<std::string()> source);

    // One step: +1 up, -1 down.
    void step(int direction);

    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }

signals:
    // A step wrote a new number into the edit: the user's change, which the
    // edit itself does not report as typed.
    void stepped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* m_edit = nullptr;
    QToolButton* m_up;
    QToolButton* m_down;
    double m_minimum = 0;
    double m_maximum = 100;
    double m_increment = 1;
    double m_position = 0;
    std::function<std::string()> m_separator;
};

} // namespace slabpunch::app
