/*
 * Finds where a table's rows step back in time and puts the first such place into words.
 * TimeOrderOf compares each row's universalSeconds with the row before it and builds the note and
 * the reason only when at least one step was found. NextLaterStart reads the same field, but
 * searches forward from one row for a start strictly later than its own.
 */
#include "model/table/time_order.h"

#include <QCoreApplication>

namespace vestrel {

namespace {

// The month is padded to two digits and the day is not: 5 March 2021 gives "5.03.2021".
QString DayText(const CivilDate& date) {
    return QStringLiteral("%1.%2.%3")
        .arg(date.day)
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.year);
}

QString RowText(const TableRow& row) {
    return QCoreApplication::translate("vestrel::TimeOrder", "%1 %2:%3 (лунный день %4)")
        .arg(DayText(row.date))
        .arg(row.hour)
        .arg(row.minute, 2, 10, QLatin1Char('0'))
        .arg(row.lunarDay);
}

}  // namespace

TimeOrder TimeOrderOf(const ResultTable& table) {
    TimeOrder order;
    // Starting at 1 gives each row a predecessor, and a table of no rows or one row skips the
    // loop. Equal times are not a step back.
    for (std::size_t i = 1; i < table.rows.size(); ++i)
        if (table.rows[i].universalSeconds < table.rows[i - 1].universalSeconds)
            order.stepsBack.push_back(i);
    if (order.stepsBack.empty())
        return order;
    // The loop stores no index below 1, so the row before the first step back exists.
    const TableRow& before = table.rows[order.stepsBack.front() - 1];
    const TableRow& back = table.rows[order.stepsBack.front()];
    order.note = QCoreApplication::translate("vestrel::TimeOrder",
                                             "Время в таблице идёт назад: после %1 следует %2")
                     .arg(RowText(before), RowText(back));
    if (order.stepsBack.size() > 1)
        order.note += QCoreApplication::translate("vestrel::TimeOrder", ", всего возвратов: %1")
                          .arg(order.stepsBack.size());
    order.note += QCoreApplication::translate("vestrel::TimeOrder", ". Почему — в подсказке.");
    // The dates go in the other order than in the note: %1 is the date the table returns to, %2
    // the last date before the return.
    order.reason =
        QCoreApplication::translate(
            "vestrel::TimeOrder",
            "За полярным кругом Луна может по нескольку дней не восходить. Если новолуние "
            "приходится на такой долгий лунный день раньше 20-го, вычислитель не замечает его "
            "сразу (новолуние ищется после 20-го лунного дня), доводит месяц до 30-го дня и "
            "затем начинает новый месяц с пропущенного новолуния: даты с %1 по %2 встречаются "
            "в таблице дважды. Календарь по месяцам показывает начала обоих проходов в их днях, "
            "в файле календаря событие перед возвратом длится до следующего более позднего "
            "начала; CSV и печать сохраняют порядок таблицы.")
            .arg(DayText(back.date), DayText(before.date));
    return order;
}

std::optional<qint64> NextLaterStart(const ResultTable& table, std::size_t row) {
    // The strict comparison passes over rows of the same time and the repeated dates. For the last
    // row the loop does not run and the answer is nothing.
    for (std::size_t i = row + 1; i < table.rows.size(); ++i)
        if (table.rows[i].universalSeconds > table.rows[row].universalSeconds)
            return table.rows[i].universalSeconds;
    return std::nullopt;
}

}  // namespace vestrel
