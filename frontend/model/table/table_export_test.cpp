// The exports of a result table: iCalendar read back by libical, CSV, the
// UTF-8 text, and the folding, escaping and quoting rules underneath.
#include "model/table/table_export.h"

#include <gtest/gtest.h>
#include <libical/ical.h>
#include <QDir>
#include <QSet>
#include <QStringList>

#include "model/table/event_words.h"
#include "model/text/text_codec.h"
#include "testing/model_support.h"

namespace vestrel {

namespace {

// Fixed rather than the current time, so that DTSTAMP can be checked as 20261223T150000Z and two
// exports of one table can be compared byte for byte.
const QDateTime Stamp(QDate(2026, 12, 23), QTime(15, 0), Qt::UTC);

// Returns a value, so it can't use ASSERT: a table that fails to parse is recorded as a failure
// and comes back empty. A test that indexes rows needs its own check of their number.
ResultTable Fixture(const char* name) {
    const QByteArray bytes = FileBytes(QStringLiteral(FIXTURES_DIR "/") + QLatin1String(name) +
                                       QStringLiteral("/expected.out"));
    std::optional<ResultTable> table = ReadResultTable(bytes);
    EXPECT_TRUE(table) << name;
    return table.value_or(ResultTable{});
}

// Splits at LF only, so each line keeps its CR for the caller to check. The text must end in LF,
// which leaves an empty last piece to drop.
QList<QByteArray> PhysicalLines(const QByteArray& ics) {
    QList<QByteArray> lines = ics.split('\n');
    EXPECT_TRUE(lines.last().isEmpty());
    lines.removeLast();
    return lines;
}

TEST(TableExport, FoldsAt75OctetsWithoutSplittingACharacter) {
    // Units of 1, 2, 3 and 5 octets, so that the limit falls at different places inside a
    // character. With "ж" the prefix and 36 letters make 74 octets and the next letter would end
    // at 76, so that line has to break at 74.
    for (const QString& unit :
         {QStringLiteral("a"), QStringLiteral("ж"), QStringLiteral("€"), QStringLiteral("a😀")}) {
        for (int count = 0; count < 120; ++count) {
            const QByteArray line = QStringLiteral("X:").append(unit.repeated(count)).toUtf8();
            const QByteArray folded = FoldIcsLine(line);
            ASSERT_TRUE(folded.endsWith("\r\n"));
            QByteArray unfolded;
            bool firstLine = true;
            for (QByteArray physical : PhysicalLines(folded)) {
                ASSERT_TRUE(physical.endsWith('\r'));
                physical.chop(1);
                // The limit counts the leading space of a continuation line but not the CR LF.
                EXPECT_LE(physical.size(), 75);
                // Decoding turns a broken sequence into U+FFFD, which encodes to other octets, so
                // the round trip matches only when the line holds whole characters.
                EXPECT_TRUE(QString::fromUtf8(physical).toUtf8() == physical)
                    << "split inside a character";
                // The space belongs to the fold and not to the content. Exactly one is removed, as
                // a reader of the format does when it joins the lines.
                if (!firstLine) {
                    ASSERT_TRUE(physical.startsWith(' '));
                    physical.remove(0, 1);
                }
                firstLine = false;
                unfolded += physical;
            }
            EXPECT_EQ(unfolded, line);
        }
    }
    // The edge itself: 75 octets stay on one line, and the 76th moves to a line of its own behind
    // the space.
    EXPECT_EQ(FoldIcsLine(QByteArray(75, 'a')), QByteArray(75, 'a') + "\r\n");
    EXPECT_EQ(FoldIcsLine(QByteArray(76, 'a')), QByteArray(75, 'a') + "\r\n a\r\n");
}

TEST(TableExport, EscapesTextAndQuotesFields) {
    // The two formats escape different things: a backslash matters only to iCalendar and a double
    // quote only to CSV. A line end becomes the two characters \n in iCalendar but stays a real
    // line end inside a quoted CSV field.
    const struct {
        QString raw, ics, csv;
    } cases[] = {
        {QStringLiteral("plain"), QStringLiteral("plain"), QStringLiteral("plain")},
        {QStringLiteral("a,b;c"), QStringLiteral("a\\,b\\;c"), QStringLiteral("\"a,b;c\"")},
        {QStringLiteral("back\\slash"), QStringLiteral("back\\\\slash"),
         QStringLiteral("back\\slash")},
        {QStringLiteral("two\nlines"), QStringLiteral("two\\nlines"),
         QStringLiteral("\"two\nlines\"")},
        {QStringLiteral("say \"hi\""), QStringLiteral("say \"hi\""),
         QStringLiteral("\"say \"\"hi\"\"\"")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeIcsText(c.raw), c.ics);
        EXPECT_EQ(CsvField(c.raw), c.csv);
    }
}

TEST(TableExport, OneEventPerLunarDayInUniversalTime) {
    const ResultTable table = Fixture("months_with_progressions");
    const std::optional<QByteArray> ics = ExportIcs(table, Stamp);
    ASSERT_TRUE(ics);
    const QString text = QString::fromUtf8(*ics);
    EXPECT_TRUE(text.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("END:VCALENDAR\r\n")));
    EXPECT_EQ(text.count(QStringLiteral("BEGIN:VEVENT\r\n")), qsizetype(table.rows.size()));
    // With each CR LF taken out, an LF left over would be one without its CR. The replacement
    // works on a copy because it changes the string in place and the text is still needed below.
    EXPECT_FALSE(QString(text).replace(QStringLiteral("\r\n"), QString()).contains(u'\n'));
    // "   2.06.2000 Fr   14:15:18          1            12Ge15       16.09.1971 Th" at zone 2,
    // ending at the next line's 3.06.2000 4:27:21.
    const QString first = text.section(QStringLiteral("BEGIN:VEVENT\r\n"), 1, 1);
    // Two hours off each local time: 14:15:18 becomes 12:15:18 and 4:27:21 becomes 02:27:21. The
    // line ends in the pattern make it match whole lines, with DTEND directly after DTSTART.
    EXPECT_TRUE(first.contains(
        QStringLiteral("\r\nDTSTART:20000602T121518Z\r\nDTEND:20000603T022721Z\r\n")));
    EXPECT_TRUE(first.contains(QStringLiteral("\r\nDTSTAMP:20261223T150000Z\r\n")));
    // The text is searched without unfolding, which works here because this line has 64 octets and
    // stays below the limit. A longer summary would have to be unfolded first.
    EXPECT_TRUE(
        first.contains(QStringLiteral("\r\nSUMMARY:Лунный день 1\\, Луна в Близнецах\r\n")));
    EXPECT_TRUE(first.contains(QStringLiteral("LOCATION:Kyiv\r\n")));
    // The last day lasts one day: the next new moon is not in the table.
    const QString last = text.section(QStringLiteral("BEGIN:VEVENT\r\n"), -1);
    EXPECT_TRUE(
        last.contains(QStringLiteral("DTSTART:20000927T030534Z\r\nDTEND:20000928T030534Z\r\n")));
}

TEST(TableExport, UidsStayWithTheBirthThePlaceAndTheDay) {
    // A refused export gives an empty list here, which the comparison of sizes below turns into a
    // failure.
    auto uids = [](const ResultTable& table, const QDateTime& stamp) {
        QStringList found;
        const QString text = QString::fromUtf8(ExportIcs(table, stamp).value_or(QByteArray()));
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            if (line.startsWith(QStringLiteral("UID:")))
                found.append(line);
        return found;
    };
    ResultTable table = Fixture("months_with_progressions");
    const QStringList all = uids(table, Stamp);
    ASSERT_EQ(all.size(), qsizetype(table.rows.size()));
    // The set drops duplicates, so the sizes agree only when no two days share a UID.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    // Exported later, and from a shorter table of the same birth: the same UIDs.
    table.rows.resize(10);
    // The cut also changes the tenth event: now the last, it ends a day after its start instead of
    // at the eleventh start. Its UID must not follow the end, nor the later stamp.
    EXPECT_EQ(uids(table, Stamp.addDays(3)), all.mid(0, 10));
    // Another place: other UIDs.
    table.longitudeText = "30\37032'";
    // The rows are the same ten as before and only the longitude in the heading differs, so a new
    // UID can come from nothing else.
    const QStringList moved = uids(table, Stamp);
    for (const QString& uid : moved)
        EXPECT_FALSE(all.contains(uid));
}

TEST(TableExport, YearsThatCalendarsCannotWriteAreRefused) {
    const QByteArray bytes =
        "          N\r\n           /, Time_zone = 0\r\n"
        "    Date            Time         Moon day        Moon\r\n"
        "   1.01.-0044 Fr   12:00:00          1             3Pi47\r\n";
    const std::optional<ResultTable> table = ReadResultTable(bytes);
    ASSERT_TRUE(table);
    QString problem;
    EXPECT_FALSE(ExportIcs(*table, Stamp, &problem));
    // The message has to give the date as the table writes it, so that the user can find the row.
    EXPECT_TRUE(problem.contains(QStringLiteral("1.01.-0044"))) << problem.toStdString();
    // CSV writes them, in the astronomical years of ISO 8601: the Julian 1 January 44 BC
    // is day 1705353, the proleptic Gregorian 30 December 45 BC, year -44.
    EXPECT_TRUE(
        QString::fromUtf8(ExportCsv(*table)).contains(QStringLiteral(",-0044-12-30T12:00:00Z,")));
}

// libical, a calendar library of its own, reads every export back: no errors,
// one event per row, each start and end in UTC as the table gives them.
TEST(TableExport, LibicalReadsEveryExportBack) {
    const QDir fixtures(QStringLiteral(FIXTURES_DIR));
    // Each folder among the fixtures is taken, so a new one is tested without a change here, but
    // it must hold an expected.out that parses.
    for (const QString& name : fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        SCOPED_TRACE(name.toStdString());
        ResultTable table = Fixture(name.toUtf8().constData());
        // A name and a city that need escaping and folding.
        table.name = "\xC8\xE2\xE0\xED\xEE\xE2, \xC8.\xC8.; \\ \"\xF2\xE5\xF1\xF2\" " +
                     QByteArray(40, '\xE6');
        // Name and city are Windows-1251 bytes, which DecodeCp1251 turns into the expected text
        // below. The forty \xE6 of the name become 80 octets in UTF-8, so the line that holds them
        // must fold.
        table.city = "\xCC\xEE\xF1\xEA\xE2\xE0, \xD0\xEE\xF1\xF1\xE8\xFF";
        const std::optional<QByteArray> ics = ExportIcs(table, Stamp);
        ASSERT_TRUE(ics);
        icalcomponent* calendar = icalparser_parse_string(ics->constData());
        ASSERT_NE(calendar, nullptr);
        // A parsed calendar isn't proof enough: libical keeps going after a bad line and leaves an
        // error property in the tree, which this counts.
        EXPECT_EQ(icalcomponent_count_errors(calendar), 0);
        std::size_t i = 0;
        // The position of the walk is kept inside the calendar component, so a second walk over
        // the same calendar in the loop body would disturb this one. The index moves along with
        // the events to pair each with its row.
        for (icalcomponent* event =
                 icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
             event != nullptr;
             event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT), ++i) {
            // Stops at a surplus event before the row is read past the end; too few events show in
            // the count after the loop.
            ASSERT_LT(i, table.rows.size());
            const TableRow& row = table.rows[i];
            const icaltimetype start = icalcomponent_get_dtstart(event);
            const icaltimetype end = icalcomponent_get_dtend(event);
            EXPECT_TRUE(icaltime_is_utc(start));
            const qint64 epoch = 2440588LL * 86400;  // 1970-01-01 as a day number
            // Table seconds count from day number 0 and libical's from 1970, so midnight of
            // 1970-01-01 is 210866803200 in the table and 0 here. The product needs 64 bits, hence
            // the LL.
            EXPECT_EQ(qint64(icaltime_as_timet(start)), row.universalSeconds - epoch) << i;
            // Expects the end at the very next row, which holds while the starts rise. For a table
            // whose times step back, ExportIcs looks further for a later start, and this
            // expectation would have to do the same.
            const qint64 next = i + 1 < table.rows.size() ? table.rows[i + 1].universalSeconds
                                                          : row.universalSeconds + 86400;
            EXPECT_EQ(qint64(icaltime_as_timet(end)), next - epoch) << i;
            const QString summary = QString::fromUtf8(icalcomponent_get_summary(event));
            EXPECT_TRUE(summary.startsWith(QStringLiteral("Лунный день %1").arg(row.lunarDay)))
                << summary.toStdString();
            // The Moon's place may be blank in a row, and then there is no sign to expect in the
            // summary.
            if (row.moonArcMinutes) {
                EXPECT_TRUE(summary.endsWith(MoonSignLocative(*row.moonArcMinutes)));
            }
            const QString description = QString::fromUtf8(icalcomponent_get_description(event));
            // libical has already unfolded and unescaped the value, so it is compared with the
            // plain decoded name.
            EXPECT_TRUE(description.contains(DecodeCp1251(table.name)))
                << description.toStdString();
            EXPECT_EQ(QString::fromUtf8(icalcomponent_get_location(event)),
                      DecodeCp1251(table.city));
            EXPECT_NE(icalcomponent_get_uid(event), nullptr);
        }
        EXPECT_EQ(i, table.rows.size());
        icalcomponent_free(calendar);
    }
}

TEST(TableExport, CsvHasAHeaderAndOneRowPerLunarDay) {
    const ResultTable table = Fixture("months_with_progressions");
    const QByteArray csv = ExportCsv(table);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    // Two more than the rows: the header, and the empty piece after the last CR LF.
    ASSERT_EQ(lines.size(), qsizetype(table.rows.size()) + 2);
    EXPECT_TRUE(lines.last().isEmpty());
    EXPECT_EQ(lines[0],
              QStringLiteral("Дата,День недели,Местное время,Всемирное время (UTC),Лунный день,"
                             "Долгота Луны (градусы),Луна,Знак,Дата прогрессии"));
    // The longitude counts from the start of Aries: 12Ge15 is two whole signs, 60 degrees, plus 12
    // and 15/60, so 72.25.
    EXPECT_EQ(lines[1],
              QStringLiteral(
                  "2.06.2000,Fr,14:15:18,2000-06-02T12:15:18Z,1,72.25,12Ge15,Близнецы,16.09.1971"));
    // Eight commas make nine columns. Counting them is enough only because no field of this
    // fixture holds a comma of its own.
    for (const QString& line : lines.mid(1, lines.size() - 2))
        EXPECT_EQ(line.count(u','), 8) << line.toStdString();

    // Without progressions the last column stays empty; a blank Moon leaves three.
    ResultTable plain = Fixture("southern_place");
    ASSERT_FALSE(plain.rows.empty());
    plain.rows[0].moonArcMinutes.reset();
    const QStringList rows =
        QString::fromUtf8(ExportCsv(plain).mid(3)).split(QStringLiteral("\r\n"));
    // Four commas in a row end: longitude, Moon and sign are blank, and so is the progression. The
    // next row still has its Moon and ends in a single comma.
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral(",,,,")));
    EXPECT_TRUE(rows[2].endsWith(u','));
}

// Events of every exported kind and one that never is (sunrise), at the
// zone of the Moscow table.
QByteArray EventsText(int shiftSeconds = 0) {
    // Puts the same seconds into the local and the UTC time, which works because the zone is a
    // whole number of hours. Nothing carries into the minute: the highest second below is 51, so a
    // shift may be 8 at most.
    const auto at = [&](const char* local, const char* utc) {
        // Shifted within the same minute: the UIDs must not notice.
        QByteArray l(local);
        QByteArray u(utc);
        const int second = l.right(2).toInt() + shiftSeconds;
        l = l.left(l.size() - 2) + QByteArray::number(second).rightJustified(2, '0');
        u = u.left(u.size() - 3) + QByteArray::number(second).rightJustified(2, '0') + 'Z';
        return l + '\t' + u;
    };
    return "format\tmirzel-events\t1\r\nzone\t+03:00\r\nrule\tSKY\r\nvoid\tTRADITIONAL\r\n"
           "new_moon\t" +
           at("11.02.1975\t08:16:51", "1975-02-11T05:16:51Z") +
           "\r\n"
           "sunrise\t" +
           at("11.02.1975\t08:20:10", "1975-02-11T05:20:10Z") +
           "\r\n"
           "perigee\t" +
           at("11.02.1975\t20:00:30", "1975-02-11T17:00:30Z") +
           "\tdistance_km=357123\r\n"
           "moon_ingress\t" +
           at("12.02.1975\t14:02:05", "1975-02-12T11:02:05Z") +
           "\tsign=Pi\r\n"
           "void_of_course\t" +
           at("14.02.1975\t09:40:00", "1975-02-14T06:40:00Z") +
           "\taspect=trine\tplanet=saturn\tend=1975-02-14T11:02:00Z\tend_local=14.02.1975T14:02:"
           "00\r\n"
           "first_quarter\t" +
           at("18.02.1975\t17:38:10", "1975-02-18T14:38:10Z") +
           "\r\n"
           "lunar_eclipse_contact\t" +
           at("25.02.1975\t06:00:00", "1975-02-25T03:00:00Z") +
           "\tcontact=P1\tmoon_up=yes\r\n"
           "lunar_eclipse\t" +
           at("25.02.1975\t08:00:00", "1975-02-25T05:00:00Z") +
           "\ttype=partial\tumbral_magnitude=0.412\tpenumbral_magnitude=1.390\tmoon_up=yes\r\n"
           "lunar_eclipse_contact\t" +
           at("25.02.1975\t10:00:00", "1975-02-25T07:00:00Z") +
           "\tcontact=P4\tmoon_up=no\r\n"
           "full_moon\t" +
           at("25.02.1975\t08:15:00", "1975-02-25T05:15:00Z") +
           "\r\n"
           "apogee\t" +
           at("26.02.1975\t01:00:00", "1975-02-25T22:00:00Z") +
           "\tdistance_km=406000\r\n"
           "last_quarter\t" +
           at("05.03.1975\t02:20:00", "1975-03-04T23:20:00Z") + "\r\n";
}

SkyEvents Events(int shiftSeconds = 0) {
    QString problem;
    const std::optional<SkyEvents> events = ReadSkyEvents(EventsText(shiftSeconds), &problem);
    EXPECT_TRUE(events) << problem.toStdString();
    return events.value_or(SkyEvents{});
}

struct IcsEvent {
    QString uid, summary, description;
    qint64 start = 0;
    std::optional<qint64> end;
};

std::vector<IcsEvent> ReadIcs(const QByteArray& ics) {
    std::vector<IcsEvent> events;
    icalcomponent* calendar = icalparser_parse_string(ics.constData());
    EXPECT_NE(calendar, nullptr);
    if (calendar == nullptr)
        return events;
    EXPECT_EQ(icalcomponent_count_errors(calendar), 0);
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        IcsEvent read;
        read.uid = QString::fromUtf8(icalcomponent_get_uid(event));
        read.summary = QString::fromUtf8(icalcomponent_get_summary(event));
        read.description = QString::fromUtf8(icalcomponent_get_description(event));
        read.start = qint64(icaltime_as_timet(icalcomponent_get_dtstart(event)));
        // The property itself is looked up because icalcomponent_get_dtend returns a time value
        // either way, which would not show that an instant has no DTEND.
        if (icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY) != nullptr)
            read.end = qint64(icaltime_as_timet(icalcomponent_get_dtend(event)));
        events.push_back(read);
    }
    // Frees the whole tree with its events. The strings libical handed out belong to it, but the
    // QStrings made from them are copies and outlive it.
    icalcomponent_free(calendar);
    return events;
}

// Seconds since 1970 for an ISO time, to compare with what ReadIcs returns. The result of the
// parse is used unchecked, so pass only well-formed times.
qint64 Unix(const char* iso) {
    return *IsoUniversalSeconds(iso) - 2440588LL * 86400;
}

TEST(TableExport, CalendarTakesTheChosenKindsOfEvents) {
    const ResultTable table = Fixture("sky_rule_moscow");
    const SkyEvents events = Events();
    // By default the lunar days alone, byte for byte.
    EXPECT_EQ(ExportIcs(table, &events, IcsChoice{}, Stamp), ExportIcs(table, Stamp));

    IcsChoice phases;
    // Lunar days are on by default and would otherwise be added to the four phases.
    phases.lunarDays = false;
    phases.phases = true;
    const std::vector<IcsEvent> four = ReadIcs(*ExportIcs(table, &events, phases, Stamp));
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0].summary, QStringLiteral("● Новолуние"));
    EXPECT_EQ(four[0].start, Unix("1975-02-11T05:16:51Z"));
    EXPECT_FALSE(four[0].end);  // an instant
    EXPECT_TRUE(four[0].description.contains(QStringLiteral("11.02.1975 08:16:51 (+3)")))
        << four[0].description.toStdString();
    EXPECT_EQ(four[3].summary, QStringLiteral("◑ Последняя четверть"));

    // The flags are set by position, in the order IcsChoice declares them. A kind added at the end
    // would keep its default here and stay out of the test until this list grows.
    IcsChoice all{true, true, true, true, true, true};
    const std::vector<IcsEvent> every = ReadIcs(*ExportIcs(table, &events, all, Stamp));
    // Of the twelve events in the text, sunrise and the two eclipse contacts get no entry: four
    // phases, perigee, apogee, ingress, void period and eclipse remain.
    ASSERT_EQ(every.size(), table.rows.size() + 9);  // no sunrise, no contact of its own
    // Takes the first event whose summary contains the words. A miss is recorded and gives an
    // empty event, so the checks after it fail instead of crashing.
    const auto find = [&](const QString& summary) {
        for (const IcsEvent& event : every)
            if (event.summary.contains(summary))
                return event;
        ADD_FAILURE() << summary.toStdString();
        return IcsEvent{};
    };
    const IcsEvent eclipse = find(QStringLiteral("Лунное затмение"));
    // The span comes from the two contact rows, 03:00 and 07:00, not from the eclipse row, whose
    // own time is 05:00.
    EXPECT_EQ(eclipse.start, Unix("1975-02-25T03:00:00Z"));  // P1 to P4
    EXPECT_EQ(eclipse.end, Unix("1975-02-25T07:00:00Z"));
    // The last two parts come from the P4 row: its local time and its moon_up=no, where P1 and the
    // eclipse itself have the Moon up.
    for (const char* part :
         {"частное", "фаза в тени 0.412", "P1", "25.02.1975 10:00:00", "Луна под горизонтом"})
        EXPECT_TRUE(eclipse.description.contains(QString::fromUtf8(part)))
            << part << " in " << eclipse.description.toStdString();
    const IcsEvent voidPeriod = find(QStringLiteral("Луна без курса"));
    EXPECT_EQ(voidPeriod.start, Unix("1975-02-14T06:40:00Z"));
    EXPECT_EQ(voidPeriod.end, Unix("1975-02-14T11:02:00Z"));
    EXPECT_TRUE(voidPeriod.description.contains(QStringLiteral("трин, Сатурн")));
    // The rule stands once in the head of the events text, not in the row, so the export has to
    // bring it in from there.
    EXPECT_TRUE(voidPeriod.description.contains(QStringLiteral("традиционное (Солнце — Сатурн)")));
    // A sign without an aspect: void from its ingress, said once.
    SkyEventRow fromIngress = events.rows[4];
    // Replaces the whole list, the end included, so that only the two "none" values are left to
    // put into words.
    fromIngress.details = {{"aspect", "none"}, {"planet", "none"}};
    EXPECT_EQ(EventDetailsText(fromIngress), QStringLiteral("без аспекта с входа в знак"));
    EXPECT_EQ(find(QStringLiteral("Луна входит в знак")).summary,
              QStringLiteral("Луна входит в знак Рыбы"));
    EXPECT_TRUE(find(QStringLiteral("Перигей")).description.contains(QStringLiteral("357")));

    // Every UID its own; the same again from events a few seconds off and
    // another stamp, so that a calendar updates what it holds.
    QSet<QString> uids;
    for (const IcsEvent& event : every)
        uids.insert(event.uid);
    // Several events share a UTC date, such as the new moon and the perigee of 11 February, or the
    // eclipse, full moon and apogee of 25 February. The kind in the UID has to keep them apart.
    EXPECT_EQ(std::size_t(uids.size()), every.size());
    const SkyEvents later = Events(5);
    // Five seconds later the new moon is at 05:16:56 instead of 05:16:51. Such a shift leaves each
    // UTC date as it was, and with it the UID.
    const std::vector<IcsEvent> again = ReadIcs(*ExportIcs(table, &later, all, Stamp.addDays(3)));
    ASSERT_EQ(again.size(), every.size());
    for (std::size_t i = 0; i < every.size(); ++i)
        EXPECT_EQ(again[i].uid, every[i].uid) << i;
}

TEST(TableExport, EventsCsvHasAHeaderAndOneRowPerEvent) {
    const SkyEvents events = Events();
    const QByteArray csv = ExportEventsCsv(events);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"));
    // Unlike the calendar, the CSV takes sunrise and the eclipse contacts too.
    ASSERT_EQ(lines.size(), qsizetype(events.rows.size()) + 2);  // and the last CR LF's
    EXPECT_EQ(lines[0], QStringLiteral("Событие,Вид,Дата,Местное время,Всемирное время (UTC),"
                                       "Подробности,Данные"));
    // A new moon has no details, so the line ends in two empty fields.
    EXPECT_EQ(lines[1], QStringLiteral("Новолуние,new_moon,11.02.1975,08:16:51,"
                                       "1975-02-11T05:16:51Z,,"));
    // The details are quoted for the commas in them. The raw data are joined with spaces and need
    // no quotes.
    EXPECT_EQ(lines[5],
              QStringLiteral("Луна без курса,void_of_course,14.02.1975,09:40:00,"
                             "1975-02-14T06:40:00Z,\"трин, Сатурн, правило: традиционное (Солнце "
                             "— Сатурн)\",aspect=trine planet=saturn end=1975-02-14T11:02:00Z "
                             "end_local=14.02.1975T14:02:00"));
    EXPECT_TRUE(lines.last().isEmpty());
}

TEST(TableExport, Utf8TextAsTheWindowShowsIt) {
    // The byte \370 is read by its surroundings: a degree sign between the digits of the first
    // case, the letter "ш" between the letters of the second. Of \r\r\n only the CR next to the LF
    // goes, and the other one stays in the text.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"  55\37045'/37\37037'\r\n..1.\r\n", QStringLiteral("  55°45'/37°37'\n..1.\n")},
        {"a\370b\r\r\n\xCC\xEE\xF1\xEA\xE2\xE0", QStringLiteral("aшb\r\nМосква")},
        {"", QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportUtf8Text(c.bytes), c.text.toUtf8());
}

}  // namespace

}  // namespace vestrel
