#include "month_view.h"

#include <algorithm>

#include <QBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QToolTip>

#include "model/text/text_codec.h"

namespace vestrel {

namespace {

constexpr int Columns = 7;
// A civil day holds at most two lunar-day starts, unless the table's times
// step back and a day holds those of both passes.
constexpr int StartLines = 2;

QFont Bold(QFont font) {
    font.setBold(true);
    return font;
}

}  // namespace

void PaintNewMoon(QPainter& painter, const QPointF& centre, qreal radius, const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.color(QPalette::Text), std::max(1.0, radius / 5)));
    painter.setBrush(palette.color(QPalette::Dark));
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

MonthGrid::MonthGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Grid"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void MonthGrid::SetMonth(const CalendarMonth* month) {
    month_ = month;
    updateGeometry();
    update();
}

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
    const int cellWidth = metrics.horizontalAdvance(QStringLiteral("30 • 23:59")) + 3 * radius + 8;
    // A line of the events' marks at least, so that the window fits a
    // laptop's screen; what a cell cannot hold is in the day's detail.
    const int cellHeight =
        metrics.height() * (1 + StartLinesOfMonth() + std::min(1, MarkLinesOfMonth())) + 10;
    return QSize(cellWidth * Columns, int(HeaderHeight()) + cellHeight * 6);
}

QSize MonthGrid::sizeHint() const {
    // Room for up to three lines of marks: the Sun, a moonset and a phase.
    const int extra =
        fontMetrics().height() * 6 * std::max(0, std::min(3, MarkLinesOfMonth()) - 1);
    return minimumSizeHint() * 1.25 + QSize(0, extra);
}

void MonthGrid::SelectDay(int position) {
    if (!month_ || month_->days.empty())
        return;
    selected_ = std::clamp(position, 0, int(month_->days.size()) - 1);
    update();
    emit DaySelected(selected_);
}

void MonthGrid::keyPressEvent(QKeyEvent* event) {
    const int steps[][2] = {{Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -Columns},
                            {Qt::Key_Down, Columns}};
    for (const auto& [key, step] : steps) {
        if (event->key() == key && month_) {
            SelectDay(selected_ + step);
            return;
        }
    }
    if (event->key() == Qt::Key_Home)
        SelectDay(0);
    else if (event->key() == Qt::Key_End && month_)
        SelectDay(int(month_->days.size()) - 1);
    else
        QWidget::keyPressEvent(event);
}

void MonthGrid::mousePressEvent(QMouseEvent* event) {
    if (month_)
        for (std::size_t i = 0; i < month_->days.size(); ++i)
            if (CellAt(int(i)).contains(event->position().toPoint()))
                SelectDay(int(i));
    QWidget::mousePressEvent(event);
}

QSizeF MonthGrid::CellSize() const {
    return QSizeF(qreal(width()) / Columns, (height() - HeaderHeight()) / Weeks());
}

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
            QStringList lines;
            for (const CellStart& start : day.starts)
                lines.append(tr("Лунный день %1 начинается в %2:%3:%4%5")
                                 .arg(start.lunarDay)
                                 .arg(start.hour)
                                 .arg(start.minute, 2, 10, QLatin1Char('0'))
                                 .arg(start.second, 2, 10, QLatin1Char('0'))
                                 .arg(start.newMoon ? tr(" (новолуние)") : QString()) +
                             (start.steppedBack
                                  ? tr(" — таблица здесь вернулась назад во времени")
                                  : QString()));
            if (day.birthDay)
                lines.append(tr("День рождения"));
            if (day.today)
                lines.append(tr("Сегодня"));
            for (const DayEvent& dayEvent : day.events)
                lines.append(dayEvent.line);
            QToolTip::showText(help->globalPos(), lines.join(u'\n'), this);
            return true;
        }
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
    if (!month_)
        return;

    for (std::size_t i = 0; i < month_->days.size(); ++i) {
        const CalendarDay& day = month_->days[i];
        const QRectF box = CellAt(int(i));
        if (day.today)
            painter.fillRect(box, colours.color(QPalette::Highlight));
        const QColor ink = colours.color(day.today ? QPalette::HighlightedText : QPalette::Text);
        painter.setPen(QPen(colours.color(QPalette::Mid), 1));
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        if (day.birthDay) {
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
        qreal y = inner.top() + line * 1.15;
        for (const CellStart& start : day.starts) {
            const qreal radius = line * 0.36;
            qreal x = inner.left();
            if (start.newMoon) {
                PaintNewMoon(painter, QPointF(x + radius, y + line / 2), radius, colours);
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
        for (int m = 0; m < marks.size() && y + line <= inner.bottom() + 1; ++m) {
            const bool last = m + 1 < marks.size() && y + 2 * line > inner.bottom() + 1;
            const QString text = last ? marks[m] + QStringLiteral(" …") : marks[m];
            painter.drawText(QRectF(inner.left(), y, inner.width(), line),
                             Qt::AlignLeft | Qt::AlignVCenter,
                             metrics.elidedText(text, Qt::ElideRight, inner.width()));
            y += line;
        }
        if (hasFocus() && int(i) == selected_) {
            painter.setPen(QPen(colours.color(QPalette::Highlight), std::max(2.0, line / 8),
                                Qt::DashLine));
            painter.drawRect(box.adjusted(2, 2, -3, -3));
        }
    }
}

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
    LabelDay = new QLabel(this);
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
    DayScroll->setWidgetResizable(true);
    DayScroll->setFrameShape(QFrame::NoFrame);
    // Seven lines; a busier day scrolls.
    DayScroll->setFixedHeight(fontMetrics().height() * 7 + 4);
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
    connect(Grid, &MonthGrid::DaySelected, this, &TMonthView::ShowDay);

    connect(ButtonPrevious, &QToolButton::clicked, this, [this] {
        if (current_ > 0)
            ShowMonth(current_ - 1);
    });
    connect(ButtonNext, &QToolButton::clicked, this, [this] { ShowMonth(current_ + 1); });
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
}

void TMonthView::SetTable(const ResultTable& table, std::optional<qint64> today,
                          const SkyEvents* events) {
    months_ = MonthsOfTable(table, today);
    hasEvents_ = events != nullptr;
    if (events)
        AddEventsToMonths(months_, *events);
    DayScroll->setVisible(hasEvents_);
    LabelEventsLegend->setVisible(hasEvents_);
    const QString name = DecodeCp1251(table.name).trimmed();
    setWindowTitle(name.isEmpty() ? tr("Лунные дни по месяцам")
                                  : tr("Лунные дни по месяцам: ") + name);
    ShowMonth(FirstMonthToShow(months_));
}

void TMonthView::ShowMonth(std::size_t index) {
    if (months_.empty()) {
        current_ = 0;
        Grid->SetMonth(nullptr);
        LabelMonth->setText(tr("В таблице нет ни одного лунного дня"));
        Grid->setAccessibleName(LabelMonth->text());
        ButtonPrevious->setEnabled(false);
        ButtonNext->setEnabled(false);
        return;
    }
    current_ = std::min(index, months_.size() - 1);
    Grid->SetMonth(&months_[current_]);
    LabelMonth->setText(MonthTitle(months_[current_]));
    Grid->setAccessibleName(LabelMonth->text());
    ButtonPrevious->setEnabled(current_ > 0);
    ButtonNext->setEnabled(current_ + 1 < months_.size());
    // The birthday or today when the month holds it, else its first day.
    int chosen = 0;
    const std::vector<CalendarDay>& days = months_[current_].days;
    for (std::size_t i = 0; i < days.size(); ++i)
        if (days[i].birthDay || (days[i].today && chosen == 0))
            chosen = int(i);
    Grid->SelectDay(chosen);
}

void TMonthView::ShowDay(int position) {
    if (!hasEvents_ || months_.empty())
        return;
    const CalendarMonth& month = months_[current_];
    const CalendarDay& day = month.days[std::size_t(position)];
    QStringList lines = DayDetail(day);
    if (lines.isEmpty())
        lines.append(tr("Событий нет"));
    const QString date = QStringLiteral("%1.%2.%3")
                             .arg(day.day, 2, 10, QLatin1Char('0'))
                             .arg(month.month, 2, 10, QLatin1Char('0'))
                             .arg(month.year);
    LabelDay->setText(date + u'\n' + lines.join(u'\n'));
}

void TMonthView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_PageUp && current_ > 0)
        ShowMonth(current_ - 1);
    else if (event->key() == Qt::Key_PageDown)
        ShowMonth(current_ + 1);
    else
        QDialog::keyPressEvent(event);
}

}  // namespace vestrel
