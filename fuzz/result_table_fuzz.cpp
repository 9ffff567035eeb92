// Result tables both ways. Any bytes: ReadResultTable ends without a crash,
// and a table it reads is written back to bytes that read as the same table;
// the exports of it keep iCalendar's 75-octet lines. The same bytes also
// steer a table of their own (odd names and cities, both heading forms, every
// column shape), which must read back as written.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QDateTime>

#include "fuzz_check.h"
#include "model/table/result_table.h"
#include "model/table/table_export.h"

namespace vestrel {

namespace {

// Takes numbers and byte strings from the input; zeros once it runs out.
class Steering {
public:
    explicit Steering(const QByteArray& bytes) : bytes_(bytes) {}

    int Pick(int count) {
        if (count <= 1)
            return 0;
        unsigned value = 0;
        for (int i = 0; i < 2; ++i)
            value = value * 256 +
                    (at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : 0u);
        return int(value % unsigned(count));
    }

    int Between(int low, int high) { return low + Pick(high - low + 1); }

    // Any bytes but the line ends, as a parameter file's line can hold.
    QByteArray Text() {
        QByteArray text = bytes_.mid(at_, Pick(24));
        at_ += text.size();
        for (char& c : text)
            if (c == '\r' || c == '\n')
                c = '?';
        return text;
    }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

QByteArray AngleText(Steering& s, int limit, bool padded) {
    if (s.Pick(5) == 0)
        return QByteArray();
    QByteArray text = QByteArray::number(s.Between(-limit, limit));
    if (padded)
        text = text.rightJustified(4, ' ');
    text += '\370' + QByteArray::number(s.Between(0, 59)).rightJustified(2, '0') + '\'';
    if (s.Pick(2) == 0)
        text += QByteArray::number(s.Between(0, 59)).rightJustified(2, '0') + '"';
    return text;
}

CivilDate SomeDate(Steering& s) {
    CivilDate date;
    // The years that the calculator's 16-bit year field writes.
    date.year = s.Pick(4) == 0 ? s.Between(-7500, 32767) : s.Between(1580, 2100);
    date.month = s.Between(1, 12);
    int length = 31;
    while (!CivilDayNumber(length, date.month, date.year))
        --length;
    date.day = s.Between(1, length);
    date.weekDay = s.Between(1, 7);
    return date;
}

ResultTable SteeredTable(Steering& s) {
    ResultTable table;
    table.name = s.Text();
    table.city = s.Text();
    table.latitudeText = AngleText(s, 90, true);
    table.longitudeText = AngleText(s, 180, false);
    table.progressions = s.Pick(2) == 0;
    table.zoneMinutes = s.Between(-14 * 60, 14 * 60);
    if (table.progressions) {
        static const char* const dates[] = {"", " 5.03.1975 We", "25.12.2000 Mo", " 1.01.-0044 Fr",
                                            "31.12.12345 Tu"};
        static const char* const times[] = {"", " 9:05", "14:30:15"};
        table.birthDateText = dates[s.Pick(5)];
        if (!table.birthDateText.isEmpty())
            table.birthTimeText = times[s.Pick(3)];
    }
    const int rows = s.Pick(6);
    for (int i = 0; i < rows; ++i) {
        TableRow row;
        row.date = SomeDate(s);
        row.hour = s.Between(0, 23);
        row.minute = s.Between(0, 59);
        row.second = s.Between(0, 59);
        row.lunarDay = s.Between(1, 30);
        if (s.Pick(6) != 0)
            row.moonArcMinutes = s.Between(0, 21599);
        if (table.progressions && s.Pick(6) != 0)
            row.progression = SomeDate(s);
        row.universalSeconds =
            UniversalSeconds(row.date, row.hour, row.minute, row.second, table.zoneMinutes);
        table.rows.push_back(row);
    }
    return table;
}

bool SameLayout(const ResultTable& a, const ResultTable& b) {
    return a.name == b.name && a.city == b.city && a.latitudeText == b.latitudeText &&
           a.longitudeText == b.longitudeText && a.progressions == b.progressions &&
           a.birthDateText == b.birthDateText && a.birthTimeText == b.birthTimeText &&
           a.zoneMinutes == b.zoneMinutes && a.rows == b.rows;
}

void CheckExports(const ResultTable& table) {
    const std::optional<QByteArray> ics =
        ExportIcs(table, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    if (ics) {
        for (const QByteArray& line : ics->split('\n'))
            Require(line.size() <= 76, "calendar lines are folded at 75 octets");
    }
    const QByteArray csv = ExportCsv(table);
    Require(csv.count("\r\n") == qsizetype(table.rows.size()) + 1,
            "one CSV record per row and a header");
}

}  // namespace

}  // namespace vestrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data),
                           data == nullptr ? 0 : qsizetype(size));
    if (const std::optional<vestrel::ResultTable> read = vestrel::ReadResultTable(bytes)) {
        const std::optional<vestrel::ResultTable> again =
            vestrel::ReadResultTable(vestrel::WriteResultTable(*read));
        Require(again && *again == *read, "a table read is written back as the same table");
        vestrel::CheckExports(*read);
    }
    vestrel::Steering steering(bytes);
    const vestrel::ResultTable table = vestrel::SteeredTable(steering);
    const std::optional<vestrel::ResultTable> back =
        vestrel::ReadResultTable(vestrel::WriteResultTable(table));
    Require(back && vestrel::SameLayout(*back, table), "a table written reads back as written");
    return 0;
}
