// The lunar days by the month: a civil month as a grid, each day with the
// lunar days that begin on it, new moons drawn, the birth's day and today
// marked; buttons move a month at a time.
#pragma once

#include <optional>
#include <vector>

#include <QDialog>
#include <QWidget>

#include "model/table/month_calendar.h"
#include "model/table/sky_event_rows.h"

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace vestrel {

// One month painted in the system palette; sizes follow the font.
class MonthGrid : public QWidget {
    Q_OBJECT

public:
    explicit MonthGrid(QWidget* parent = nullptr);
    void SetMonth(const CalendarMonth* month);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Where the cell of a day of the month lies, for the tests; null for a
    // day that the month lacks.
    QRect CellOfDay(int day) const;

    // The days for the keyboard and a screen reader: the arrows, Home and
    // End move the current day, which a focus frame marks; each day is an
    // item of the grid's accessible list, named by SpokenDay.
    const CalendarMonth* Month() const { return month_; }
    int CurrentDay() const { return current_; }  // index into the month's days
    QRect CellAt(int position) const;            // of the month's days in turn

signals:
    // The current day moved, by the keyboard, a click or another month.
    void CurrentDayChanged(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void MoveCurrentDay(int position);
    void TellCurrentDay();
    QSizeF CellSize() const;
    int Weeks() const;
    int StartLinesOfMonth() const;
    int MarkLinesOfMonth() const;  // of the busiest day
    qreal HeaderHeight() const;

    const CalendarMonth* month_ = nullptr;
    int current_ = 0;
};

class TMonthView : public QDialog {
    Q_OBJECT

public:
    explicit TMonthView(QWidget* parent = nullptr);

    // `today` is today's day number, or nothing; `events`, the run's, or null.
    void SetTable(const ResultTable& table, std::optional<qint64> today,
                  const SkyEvents* events = nullptr);
    void ShowMonth(std::size_t index);
    std::size_t CurrentMonth() const { return current_; }
    const std::vector<CalendarMonth>& Months() const { return months_; }

    QToolButton* ButtonPrevious;
    QLabel* LabelMonth;
    QToolButton* ButtonNext;
    MonthGrid* Grid;
    // The current day's every event with its time; shown where the run
    // brought its events.
    QLabel* LabelDay;
    QScrollArea* DayScroll;  // holds LabelDay
    QLabel* LabelLegend;
    QLabel* LabelEventsLegend;  // the events' marks, beside the legend of old
    QPushButton* ButtonClose;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowDay(int position);

    std::vector<CalendarMonth> months_;
    bool hasEvents_ = false;
    std::size_t current_ = 0;
};

// The new moon as a dark disc with a thin rim, in the palette's colours.
void PaintNewMoon(QPainter& painter, const QPointF& centre, qreal radius, const QPalette& palette);

}  // namespace vestrel
