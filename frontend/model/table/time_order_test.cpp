// A table whose times step back (Murmansk, January 2021: the dates
// 13-23.01.2021 twice): the result window's note, the month grid, the
// calendar file, CSV and print.
#include "model/table/time_order.h"

#include <gtest/gtest.h>

#include "model/table/month_calendar.h"
#include "model/table/table_export.h"
#include "model/table/table_pages.h"
#include "model/text/text_codec.h"
#include "testing/model_support.h"

namespace vestrel {

namespace {

const QByteArray Murmansk = FileBytes(QStringLiteral(TABLE_FIXTURES_DIR "/murmansk_step_back.out"));

// A table that cannot be read fails the test with the reader's own reason, and the caller goes on
// with an empty table rather than an empty optional.
ResultTable Read(const QByteArray& bytes) {
    QString problem;
    const std::optional<ResultTable> table = ReadResultTable(bytes, &problem);
    EXPECT_TRUE(table) << problem.toStdString();
    return table.value_or(ResultTable{});
}

TEST(TimeOrder, TheStepBackAndWhyItHappens) {
    const ResultTable table = Read(Murmansk);
    const TimeOrder order = TimeOrderOf(table);
    // Rows count from 0: row 13 is lunar day 30 of 23.01.2021, and row 14, lunar day 1 of
    // 13.01.2021, is the one that starts earlier than its predecessor.
    ASSERT_EQ(order.stepsBack, std::vector<std::size_t>{14});
    EXPECT_EQ(order.note,
              QStringLiteral("Время в таблице идёт назад: после 23.01.2021 9:39 (лунный день 30) "
                             "следует 13.01.2021 8:02 (лунный день 1). Почему — в подсказке."));
    EXPECT_TRUE(order.reason.contains(QStringLiteral("За полярным кругом")));
    EXPECT_TRUE(order.reason.contains(QStringLiteral("с 13.01.2021 по 23.01.2021")));

    // Times that only go forward say nothing.
    const TimeOrder forward = TimeOrderOf(
        Read(FileBytes(QStringLiteral(FIXTURES_DIR "/months_with_progressions/expected.out"))));
    EXPECT_TRUE(forward.stepsBack.empty());
    EXPECT_TRUE(forward.note.isEmpty());
    EXPECT_TRUE(forward.reason.isEmpty());
}

TEST(TimeOrder, EveryRowReachesTheMonthOnItsOwnDate) {
    const ResultTable table = Read(Murmansk);
    const std::vector<CalendarMonth> months = MonthsOfTable(table, std::nullopt);
    ASSERT_EQ(months.size(), 1u);
    // The total would fall short if the second pass replaced the first on a date they share.
    std::size_t starts = 0;
    for (const CalendarDay& day : months[0].days)
        starts += day.starts.size();
    EXPECT_EQ(starts, table.rows.size());
    const auto startsOf = [&](int day) {
        QStringList texts;
        // Days count from 1 and the vector from 0: day 13 is days[12].
        for (const CellStart& start : months[0].days[std::size_t(day - 1)].starts)
            texts.append(StartText(start) +
                         (start.steppedBack ? QStringLiteral(" back") : QString()));
        return texts.join(QStringLiteral(", "));
    };
    // Both passes, in the order of the day's clock; the second pass marked.
    EXPECT_EQ(startsOf(13), QStringLiteral("1 • 8:02 back, 20 • 12:45"));
    EXPECT_EQ(startsOf(23), QStringLiteral("30 • 9:39, 11 • 9:39 back"));
    EXPECT_EQ(startsOf(28), QStringLiteral("12 • 14:27"));
    EXPECT_EQ(startsOf(31), QStringLiteral("15 • 20:41"));
    // A date without starts joins an empty list, and the empty string equals the null QString().
    EXPECT_EQ(startsOf(10), QString());
}

TEST(TimeOrder, NoCalendarEventEndsAtOrBeforeItsStart) {
    const ResultTable table = Read(Murmansk);
    const std::optional<QByteArray> ics =
        ExportIcs(table, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    ASSERT_TRUE(ics);
    // The piece before the first event comes at index 0, so there is one more piece than rows, and
    // events[n] belongs to row n - 1.
    const QStringList events = QString::fromUtf8(*ics).split(QStringLiteral("BEGIN:VEVENT\r\n"));
    ASSERT_EQ(events.size(), qsizetype(table.rows.size()) + 1);
    const auto field = [](const QString& event, const QString& name) {
        return event.section(QStringLiteral("\r\n") + name + u':', 1, 1).section(u'\r', 0, 0);
    };
    for (qsizetype i = 1; i < events.size(); ++i) {
        // The split took the line break that ended BEGIN:VEVENT. It is put back because field
        // finds a name only after a break, and DTSTART may be the event's first line.
        const QString start = field(QStringLiteral("\r\n") + events[i], QStringLiteral("DTSTART"));
        const QString end = field(events[i], QStringLiteral("DTEND"));
        // Eight digits, T, six digits and Z make 16; a missing field would be empty and stop here.
        ASSERT_EQ(start.size(), 16) << i;
        EXPECT_GT(end, start) << i;  // the same fixed form: text order is time order
    }
    // Events count from 1. Lunar day 30 of 23.01.2021 9:39:31 (zone 3) lasts until the next later
    // start, lunar day 12 of 28.01.2021 14:27:38; so does the repeated day 11.
    for (const int event : {14, 25}) {
        // Events 14 and 25 are rows 13 and 24. The start 14:27:38 less three hours is 11:27:38
        // UTC.
        EXPECT_EQ(field(events[event], QStringLiteral("DTEND")), QStringLiteral("20210128T112738Z"))
            << event;
    }
    // Event 15 is the row that steps back. The times after it run forward again, so it ends on the
    // next day, at 11:47:45 in zone 3.
    EXPECT_EQ(field(events[15], QStringLiteral("DTEND")), QStringLiteral("20210114T084745Z"));
}

TEST(TimeOrder, CsvAndPrintKeepTheTablesOrder) {
    const ResultTable table = Read(Murmansk);
    const QStringList csv =
        QString::fromUtf8(ExportCsv(table).mid(3)).split(QStringLiteral("\r\n"));
    // The two extra pieces are the column titles before the rows and what follows the last row's
    // CR LF.
    ASSERT_EQ(csv.size(), qsizetype(table.rows.size()) + 2);
    const QStringList text = TextLines(DecodeResultText(Murmansk));
    ASSERT_EQ(text.size(), csv.size() + 1);
    QStringList printed;
    // Twelve lines a page leave nine for the table, so the rows spread over several pages; without
    // the headings they must join up again with none lost or repeated.
    for (const TablePage& page : PaginateTable(DecodeResultText(Murmansk), 12))
        printed += page.lines.mid(3);
    ASSERT_EQ(printed, text.mid(3));
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        // "13.01.2021,We,8:02:22,..." against "  13.01.2021 We    8:02:22 ..."
        const QStringList fields = csv[qsizetype(i) + 1].split(u',');
        // simplified turns the runs of spaces that align the columns into single ones, so the
        // words match the CSV fields by position.
        const QStringList words = text[qsizetype(i) + 3].simplified().split(u' ');
        EXPECT_EQ(fields.mid(0, 3), words.mid(0, 3)) << i;
    }
}

}  // namespace

}  // namespace vestrel
