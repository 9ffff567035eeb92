/*
 * Draws a lunar table month by month as a calendar grid and lets the user walk through days and
 * months. The window owns the months and lends the grid a pointer to one of them; the grid works
 * out cells, painting and the current day from that pointer, and reports a change of day by a
 * signal, from which the window fills the day's detail. A position in the month's list of days,
 * not the date, names a day throughout. The grid also offers its days to screen readers as list
 * items that read the same month. Replacing the months must be followed by ShowMonth, or the grid
 * would keep a pointer into the old ones.
 */
#include "month_view.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QToolTip>

#include "model/text/text_codec.h"

namespace vestrel {

namespace {

constexpr int Columns = 7;
// A civil day holds at most two lunar-day starts, unless the table's times
// step back and a day holds those of both passes.
constexpr int StartLines = 2;

// Takes the font by value, so the caller's own font stays as it was.
QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

// The pen grows with the circle but stays at least 1 wide: a radius of 10 gives 2, a radius of 4
// gives 1 rather than 0.8. save and restore keep the caller's pen, brush and hints.
void PaintNewMoon(QPainter& painter, const QPointF& centre, qreal radius, const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::Text), std::max(1.0, radius / 5)));
    painter.setBrush(palette.color(QPalette::Dark));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

namespace {

// One day of the grid to a screen reader: an item of the grid's list, named
// by the model's spoken form of the day.
class DayAccessible final : public QAccessibleInterface {
public:
    // Keeps a position rather than a day, so the same object speaks for whichever month the grid
    // shows now.
    DayAccessible(MonthGrid* grid, int position) : grid_(grid), position_(position) {}

    // False once the grid is gone, and also for positions past the end of a shorter month: after a
    // month of 31 days, one of 28 leaves positions 28 to 30 invalid until a longer one returns.
    bool isValid() const override {
        return grid_ && grid_->Month() && position_ < int(grid_->Month()->days.size());
    }
    // A day is painted, not a widget, so there is no QObject to give.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(grid_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return SpokenDay(*grid_->Month(), grid_->Month()->days[std::size_t(position_)]);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Screen readers work in screen coordinates, while CellAt answers in the grid's own.
    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect cell = grid_->CellAt(position_);
        return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        // The current day counts as selected even without the keyboard; it is focused just while
        // the grid has the focus.
        const bool current = isValid() && grid_->CurrentDay() == position_;
        state.selected = current;
        state.focused = current && grid_->hasFocus();
        return state;
    }

private:
    // A QPointer turns null when the grid is destroyed, so an interface still held by a screen
    // reader finds that out instead of reading freed memory.
    QPointer<MonthGrid> grid_;
    int position_;
};

// The grid as a list of its days. The days' interfaces live in the
// accessibility cache, made when first asked for and gone with the grid's.
class GridAccessible final : public QAccessibleWidget {
public:
    explicit GridAccessible(MonthGrid* grid) : QAccessibleWidget(grid, QAccessible::List) {}
    // The cache owns the registered interfaces, so they are removed by id here and not deleted
    // directly.
    ~GridAccessible() override {
        for (const QAccessible::Id id : days_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override {
        return Grid()->Month() ? int(Grid()->Month()->days.size()) : 0;
    }
    // Interfaces are made in order up to the index asked for, so that days_[i] is the day at
    // position i. Asking for child 4 first makes 0 to 4. The list does not shrink for a shorter
    // month; the bounds check hides the rest.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (int(days_.size()) <= index)
            days_.push_back(QAccessible::registerAccessibleInterface(
                new DayAccessible(Grid(), int(days_.size()))));
        return QAccessible::accessibleInterface(days_[std::size_t(index)]);
    }
    // Compares with the interfaces made so far; one that was not made by child() gives -1.
    int indexOfChild(const QAccessibleInterface* day) const override {
        for (std::size_t i = 0; i < days_.size(); ++i)
            if (QAccessible::accessibleInterface(days_[i]) == day)
                return int(i);
        return -1;
    }
    // A point on the weekday titles or on a blank cell belongs to no day and gives null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = Grid()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < childCount(); ++i)
            if (Grid()->CellAt(i).contains(at))
                return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return Grid()->hasFocus() && childCount() > 0 ? child(Grid()->CurrentDay()) : nullptr;
    }

private:
    MonthGrid* Grid() const { return static_cast<MonthGrid*>(widget()); }

    // Mutable because child() is const in Qt's interface yet fills the list on demand.
    mutable std::vector<QAccessible::Id> days_;
};

// Qt asks the installed factories in turn; null for other objects leaves them to the next one.
QAccessibleInterface* GridAccessibleFactory(const QString&, QObject* object) {
    if (auto* grid = qobject_cast<MonthGrid*>(object))
        return new GridAccessible(grid);
    return nullptr;
}

}  // namespace

MonthGrid::MonthGrid(QWidget* parent) : QWidget(parent) {
    // The static's initialiser runs once however many grids are made, so the factory is not
    // installed again for each.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(GridAccessibleFactory);
        return true;
    }();
    static_cast<void>(factoryInstalled);
    setObjectName(QStringLiteral("Grid"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

// The month is borrowed and must outlive its use here; null shows an empty grid. The current day
// becomes the first that is a birthday or today, whichever comes earlier, or else the first of the
// month.
void MonthGrid::SetMonth(const CalendarMonth* month) {
    month_ = month;
    current_ = 0;
    if (month_)
        for (std::size_t i = 0; i < month_->days.size(); ++i)
            if (month_->days[i].birthDay || month_->days[i].today) {
                current_ = int(i);
                break;
            }
    updateGeometry();
    update();
    // Sent even if the position is the same as before, since it now means a day of another month
    // and the detail must follow.
    emit CurrentDayChanged(current_);
    // The list's items are another month's now.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    if (hasFocus())
        TellCurrentDay();
}

void MonthGrid::keyPressEvent(QKeyEvent* event) {
    const int days = month_ ? int(month_->days.size()) : 0;
    // Steps in positions, clamped below. Home and End step by the whole month so that the clamp
    // lands on an end: from position 14 of 31 days, End gives 45, clamped to 30, and Home gives
    // -17, clamped to 0. Up from position 3 gives -4 and so goes to the first day.
    const std::pair<int, int> moves[] = {{Qt::Key_Left, -1},     {Qt::Key_Right, 1},
                                         {Qt::Key_Up, -Columns}, {Qt::Key_Down, Columns},
                                         {Qt::Key_Home, -days},  {Qt::Key_End, days}};
    for (const auto& [key, step] : moves)
        if (event->key() == key && days > 0) {
            MoveCurrentDay(std::clamp(current_ + step, 0, days - 1));
            return;
        }
    // Keys not used here, Page Up and Page Down among them, are passed on and reach the window,
    // which changes the month.
    QWidget::keyPressEvent(event);
}

// Nothing is redrawn, spoken or signalled when the day stays the same, for example on Left at the
// first day.
void MonthGrid::MoveCurrentDay(int position) {
    if (position == current_)
        return;
    current_ = position;
    update();
    TellCurrentDay();
    emit CurrentDayChanged(current_);
}

// Finds the day by its cell; a press on the titles or a blank cell leaves the current day alone.
void MonthGrid::mousePressEvent(QMouseEvent* event) {
    if (month_)
        for (std::size_t i = 0; i < month_->days.size(); ++i)
            if (CellAt(int(i)).contains(event->position().toPoint()))
                MoveCurrentDay(int(i));
    QWidget::mousePressEvent(event);
}

// A screen reader follows the focus to the day and reads it.
void MonthGrid::TellCurrentDay() {
    if (!month_ || month_->days.empty())
        return;
    // The event is the grid's, with the day given as a child index, which must agree with the
    // positions used by GridAccessible::child.
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(current_);
    QAccessible::updateAccessibility(&focus);
}

void MonthGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The focus frame is drawn just while the grid has the focus, so gaining or losing it needs a
    // repaint.
    update();
    TellCurrentDay();
}

void MonthGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

// Starts from the usual two lines and grows for a month with a busier day, so that the height of a
// cell does not jump between ordinary months.
int MonthGrid::StartLinesOfMonth() const {
    int lines = StartLines;
    if (month_)
        for (const CalendarDay& day : month_->days)
            lines = std::max(lines, int(day.starts.size()));
    return lines;
}

int MonthGrid::MarkLinesOfMonth() const {
    int lines = 0;
    if (month_)
        for (const CalendarDay& day : month_->days)
            lines = std::max(lines, int(DayMarks(day).size()));
    return lines;
}

// Rows needed, rounded up, with the blank cells before the first day counted. A first column of 5
// and 31 days give (5 + 31 + 6) / 7 = 6; a first column of 0 and 28 days give 34 / 7 = 4. Without
// a month it is 5, so that CellSize has a divisor.
int MonthGrid::Weeks() const {
    if (!month_)
        return 5;
    return (month_->firstColumn + int(month_->days.size()) + Columns - 1) / Columns;
}

qreal MonthGrid::HeaderHeight() const {
    return fontMetrics().height() * 1.6;
}

QSize MonthGrid::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int radius = metrics.height() / 2;
    // The widest line of a start, plus room for the new moon's circle and the margins.
    const int cellWidth = metrics.horizontalAdvance(QStringLiteral("30 • 23:59")) + 3 * radius + 8;
    // A line of the events' marks at least, so that the window fits a
    // laptop's screen; what a cell cannot hold is in the day's detail.
    const int cellHeight =
        metrics.height() * (1 + StartLinesOfMonth() + std::min(1, MarkLinesOfMonth())) + 10;
    // Counts six rows whatever the month, so that the minimum does not change with the number of
    // weeks. With a font height of 16, two starts and a line of marks, a cell is 16 * 4 + 10 = 74
    // high and the six rows 444, plus 25 for the titles.
    return QSize(cellWidth * Columns, int(HeaderHeight()) + cellHeight * 6);
}

QSize MonthGrid::sizeHint() const {
    // Room for up to three lines of marks: the Sun, a moonset and a phase.
    const int extra = fontMetrics().height() * 6 * std::max(0, std::min(3, MarkLinesOfMonth()) - 1);
    return minimumSizeHint() * 1.25 + QSize(0, extra);
}

// The rows share the height left under the titles, so a month of fewer weeks gets taller cells.
// Kept as fractions to avoid a gap building up at the right and bottom.
QSizeF MonthGrid::CellSize() const {
    return QSizeF(qreal(width()) / Columns, (height() - HeaderHeight()) / Weeks());
}

// Looks the date up rather than computing its place: if the days run 1 to 4 and then 15, the 15th
// is at position 4. A date the month does not have gives an empty rectangle.
QRect MonthGrid::CellOfDay(int day) const {
    if (!month_)
        return QRect();
    // The cells follow the month's days, so that a month without some dates
    // (October 1582) keeps every day under its own weekday.
    for (std::size_t i = 0; i < month_->days.size(); ++i)
        if (month_->days[i].day == day)
            return CellAt(int(i));
    return QRect();
}

// Needs a month; callers check that first. With a first column of 2, position 10 is index 12: row
// 1, column 5. The rectangle is rounded outward to whole pixels, so neighbouring cells can share
// an edge.
QRect MonthGrid::CellAt(int position) const {
    const int index = month_->firstColumn + position;
    const QSizeF cell = CellSize();
    return QRectF(QPointF(index % Columns * cell.width(),
                          HeaderHeight() + index / Columns * cell.height()),
                  cell)
        .toAlignedRect();
}

bool MonthGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && month_) {
        auto* help = static_cast<QHelpEvent*>(event);
        for (std::size_t i = 0; i < month_->days.size(); ++i) {
            const CalendarDay& day = month_->days[i];
            if (!CellAt(int(i)).contains(help->pos()))
                continue;
            QToolTip::showText(help->globalPos(), DayNotes(day).join(u'\n'), this);
            return true;
        }
        // Away from the days an old tip is taken down, and the event still counts as handled.
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void MonthGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    const QSizeF cell = CellSize();

    painter.setPen(colours.color(QPalette::Text));
    for (int column = 0; column < Columns; ++column) {
        const QRectF head(column * cell.width(), 0, cell.width(), HeaderHeight());
        painter.setFont(column >= 5 ? Bold(font()) : font());
        painter.drawText(head, Qt::AlignCenter, WeekDayTitle(column));
    }
    painter.setFont(font());
    // The titles are drawn even without a month; the rest needs its days.
    if (!month_)
        return;

    for (std::size_t i = 0; i < month_->days.size(); ++i) {
        const CalendarDay& day = month_->days[i];
        const QRectF box = CellAt(int(i));
        if (day.today)
            painter.fillRect(box, colours.color(QPalette::Highlight));
        // Today's cell is filled with the highlight colour, so its text takes the colour meant to
        // be read on it.
        const QColor ink = colours.color(day.today ? QPalette::HighlightedText : QPalette::Text);
        painter.setPen(QPen(colours.color(QPalette::Mid), 1));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        if (day.birthDay) {
            // The birthday frame is at least 2 wide and lies inside the cell's thin border. On
            // today's cell it changes colour, as a highlight frame would vanish in the highlight
            // fill.
            const qreal width = std::max(2.0, line / 6);
            painter.setPen(QPen(
                colours.color(day.today ? QPalette::HighlightedText : QPalette::Highlight), width));
            painter.drawRect(box.adjusted(width, width, -width - 1, -width - 1));
        }
        const QRectF inner = box.adjusted(line / 3, line / 6, -line / 3, -line / 6);
        painter.setPen(ink);
        painter.setFont(Bold(font()));
        painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QString::number(day.day));
        if (day.birthDay)
            painter.drawText(inner, Qt::AlignRight | Qt::AlignTop, QStringLiteral("★"));
        painter.setFont(font());
        // Starts just under the day's number; each start and mark then moves down by one line.
        qreal y = inner.top() + line * 1.15;
        for (const CellStart& start : day.starts) {
            const qreal radius = line * 0.36;
            qreal x = inner.left();
            if (start.newMoon) {
                PaintNewMoon(painter, QPointF(x + radius, y + line / 2), radius, colours);
                // The time moves right past the circle and a small gap, so a start without a new
                // moon begins at the left edge.
                x += 2 * radius + line / 4;
                painter.setPen(ink);
            }
            painter.drawText(QRectF(x, y, inner.right() - x, line),
                             Qt::AlignLeft | Qt::AlignVCenter, StartText(start));
            y += line;
        }
        // The events' marks under the starts, as many as the cell holds;
        // the day's detail has them all.
        const QStringList marks = DayMarks(day);
        // A mark is drawn if its whole line fits, with a pixel's grace. With lines of 16, y at 40
        // and the bottom at 70, the first fits (56 <= 71) but a second would not (72 > 71), so if
        // more marks follow, the first gets an ellipsis to say so.
        for (int m = 0; m < marks.size() && y + line <= inner.bottom() + 1; ++m) {
            const bool cut = m + 1 < marks.size() && y + 2 * line > inner.bottom() + 1;
            const QString text = cut ? marks[m] + QStringLiteral(" …") : marks[m];
            painter.drawText(QRectF(inner.left(), y, inner.width(), line),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(text, Qt::ElideRight, inner.width()));
            y += line;
        }
    }
    // The current day, only while the keyboard is here.
    if (hasFocus() && current_ < int(month_->days.size())) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = CellAt(current_).adjusted(2, 2, -3, -3);
        focus.backgroundColor = colours.color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// The Window flag makes this an ordinary window of its own in place of a dialog's, though it keeps
// a dialog's keys and accept().
TMonthView::TMonthView(QWidget* parent) : QDialog(parent, Qt::Window) {
    setObjectName(QStringLiteral("MonthView"));
    setWindowTitle(tr("Лунные дни по месяцам"));

    ButtonPrevious = new QToolButton(this);
    ButtonPrevious->setObjectName(QStringLiteral("ButtonPrevious"));
    ButtonPrevious->setArrowType(Qt::LeftArrow);
    ButtonPrevious->setToolTip(tr("Предыдущий месяц (Page Up)"));
    ButtonNext = new QToolButton(this);
    ButtonNext->setObjectName(QStringLiteral("ButtonNext"));
    ButtonNext->setArrowType(Qt::RightArrow);
    ButtonNext->setToolTip(tr("Следующий месяц (Page Down)"));
    // Arrows without a text: the name is what a screen reader says.
    ButtonPrevious->setAccessibleName(tr("Предыдущий месяц"));
    ButtonNext->setAccessibleName(tr("Следующий месяц"));
    LabelMonth = new QLabel(this);
    LabelMonth->setObjectName(QStringLiteral("LabelMonth"));
    LabelMonth->setAlignment(Qt::AlignCenter);
    QFont title = font();
    title.setBold(true);
    title.setPointSizeF(title.pointSizeF() * 1.3);
    LabelMonth->setFont(title);
    Grid = new MonthGrid(this);
    LabelLegend = new QLabel(tr("Число • время: начало лунного дня. Тёмный круг — новолуние, "
                                "★ и рамка — день рождения, заливка — сегодня."),
                             this);
    LabelLegend->setObjectName(QStringLiteral("LabelLegend"));
    LabelLegend->setWordWrap(true);
    Grid->setAccessibleDescription(LabelLegend->text());
    LabelEventsLegend = new QLabel(
        tr("● ◐ ○ ◑ фазы Луны, ☾↓ заход Луны, ☀ восход и заход Солнца, П перигей, А апогей, "
           "◆ затмение, → вход Луны в знак, ∅ Луна без курса. Стрелки выбирают день."),
        this);
    LabelEventsLegend->setObjectName(QStringLiteral("LabelEventsLegend"));
    LabelEventsLegend->setWordWrap(true);
    LabelEventsLegend->hide();
    // Made without a parent, because setWidget below hands it to the scroll area, which then owns
    // it.
    LabelDay = new QLabel;
    LabelDay->setObjectName(QStringLiteral("LabelDay"));
    LabelDay->setAccessibleName(tr("События дня"));
    LabelDay->setWordWrap(true);
    LabelDay->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    LabelDay->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelDay->setFocusPolicy(Qt::StrongFocus);  // Tab reaches it, and the arrows scroll it
    DayScroll = new QScrollArea(this);
    DayScroll->setObjectName(QStringLiteral("DayScroll"));
    DayScroll->setAccessibleName(LabelDay->accessibleName());
    DayScroll->setWidget(LabelDay);
    // Lets the label take the width of the view, so that long lines wrap and scrolling is needed
    // just for the height.
    DayScroll->setWidgetResizable(true);
    DayScroll->setFrameShape(QFrame::NoFrame);
    // Seven lines; a busier day scrolls.
    DayScroll->setFixedHeight(fontMetrics().height() * 7 + 4);
    // Hidden, like the events' legend, until SetTable is given events.
    DayScroll->hide();
    ButtonClose = new QPushButton(tr("Закрыть"), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));

    auto* top = new QHBoxLayout;
    top->addWidget(ButtonPrevious);
    top->addWidget(LabelMonth, 1);
    top->addWidget(ButtonNext);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(LabelLegend, 1);
    bottom->addWidget(ButtonClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid, 1);
    layout->addWidget(DayScroll);
    layout->addWidget(LabelEventsLegend);
    layout->addLayout(bottom);
    connect(Grid, &MonthGrid::CurrentDayChanged, this, &TMonthView::ShowDay);

    connect(ButtonPrevious, &QToolButton::clicked, this, [this] {
        // Without the check, 0 minus 1 would become a huge index, and ShowMonth's clamp would jump
        // to the last month.
        if (current_ > 0)
            ShowMonth(current_ - 1);
    });
    connect(ButtonNext, &QToolButton::clicked, this, [this] { ShowMonth(current_ + 1); });
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TMonthView::SetTable(const ResultTable& table, std::optional<qint64> today,
                          const SkyEvents* events) {
    // The grid still points into the old months here, so ShowMonth at the end has to run before
    // the grid is painted again. The events are added before that, as the grid's sizes depend on
    // the marks.
    months_ = MonthsOfTable(table, today);
    hasEvents_ = events != nullptr;
    if (events)
        AddEventsToMonths(months_, *events);
    DayScroll->setVisible(hasEvents_);
    LabelEventsLegend->setVisible(hasEvents_);
    const QString name = DecodeCp1251(table.name).trimmed();
    setWindowTitle(name.isEmpty() ? tr("Лунные дни по месяцам")
                                  : tr("Лунные дни по месяцам: ") + name);
    // hasEvents_ must be set by now, because showing the month signals the current day and ShowDay
    // reads it.
    ShowMonth(FirstMonthToShow(months_));
}

void TMonthView::ShowMonth(std::size_t index) {
    // A null month makes the grid let go of its pointer; the message takes the place of the
    // month's title.
    if (months_.empty()) {
        current_ = 0;
        Grid->SetMonth(nullptr);
        LabelMonth->setText(tr("В таблице нет ни одного лунного дня"));
        Grid->setAccessibleName(LabelMonth->text());
        ButtonPrevious->setEnabled(false);
        ButtonNext->setEnabled(false);
        return;
    }
    // Set before the grid gets its month: SetMonth signals at once, and ShowDay then looks into
    // months_[current_]. An index past the end becomes the last month, so the callers may pass
    // current_ + 1 unchecked.
    current_ = std::min(index, months_.size() - 1);
    Grid->SetMonth(&months_[current_]);
    LabelMonth->setText(MonthTitle(months_[current_]));
    Grid->setAccessibleName(LabelMonth->text());
    ButtonPrevious->setEnabled(current_ > 0);
    ButtonNext->setEnabled(current_ + 1 < months_.size());
}

// Takes a position in the month's days, as the grid signals it. Without events the detail is
// hidden and nothing needs filling.
void TMonthView::ShowDay(int position) {
    if (!hasEvents_ || months_.empty())
        return;
    const CalendarMonth& month = months_[current_];
    const CalendarDay& day = month.days[std::size_t(position)];
    QStringList lines = DayDetail(day);
    if (lines.isEmpty())
        lines.append(tr("Событий нет"));
    // Day and month are padded to two digits and the year is not, as in 04.10.1582.
    const QString date = QStringLiteral("%1.%2.%3")
                             .arg(day.day, 2, 10, QLatin1Char('0'))
                             .arg(month.month, 2, 10, QLatin1Char('0'))
                             .arg(month.year);
    LabelDay->setText(date + u'\n' + lines.join(u'\n'));
}

// Page Down needs no check, as ShowMonth clamps the index. Other keys, and Page Up on the first
// month, go to QDialog, which closes the window on Escape.
void TMonthView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp && current_ > 0)
        ShowMonth(current_ - 1);
    else if (event->key() == Qt::Key_PageDown)
        ShowMonth(current_ + 1);
    else
        QDialog::keyPressEvent(event);
}

}  // namespace vestrel
