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
    // The chosen day (its position in the month's days): by a click, or by
    // the arrow keys, Home and End while the grid has the focus.
    int SelectedDay() const { return selected_; }
    void SelectDay(int position);

signals:
    void DaySelected(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRect CellAt(int position) const;  // of the month's days in turn
    QSizeF CellSize() const;
    int Weeks() const;
    int StartLinesOfMonth() const;
    int MarkLinesOfMonth() const;  // of the busiest day
    qreal HeaderHeight() const;

    const CalendarMonth* month_ = nullptr;
    int selected_ = 0;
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
    // The chosen day's every event with its time; shown where the run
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
