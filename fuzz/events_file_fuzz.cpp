// Events files both ways, the calculator's writer against the front end's
// reader. Any bytes: ReadSkyEvents ends without a crash, and what it reads
// is written again by the calculator's writer into a file that reads as the
// same events. The same bytes also steer a list of events of their own
// (every kind, instants from 4713 BC to AD 4000, zones to 16 hours, details
// of any key and value the format allows), which must come back as written.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include <QByteArray>

#include "almanac/events_file.h"
#include "calendar/calendar.h"
#include "fuzz_check.h"
#include "model/table/sky_event_rows.h"

namespace vestrel {

namespace {

namespace events = mirzel::events;

constexpr double SecondsPerDay = 86400.0;

// Universal seconds of the reader (from day number 0) as a Julian day UT.
double JulianDay(qint64 universalSeconds) {
    return (static_cast<double>(universalSeconds) - SecondsPerDay / 2) / SecondsPerDay;
}

qint64 ReaderSeconds(double julianDayUt) {
    return mirzel::almanac::UtcSeconds(julianDayUt) + qint64(mirzel::EpochDayNumber) * 86400;
}

class Steering {
public:
    explicit Steering(const QByteArray& bytes) : bytes_(bytes) {}

    unsigned Next() { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : 0u; }
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        std::uint64_t value = 0;
        for (int i = 0; i < 5; ++i)
            value = value * 256 + Next();
        return low + std::int64_t(value % std::uint64_t(high - low + 1));
    }
    // Bytes of a detail: a key from [a-z0-9_], a value without blanks,
    // tabs, '=' or control characters.
    std::string Word(std::string_view alphabet, std::size_t least) {
        std::string word;
        const std::size_t length = least + Next() % 12;
        for (std::size_t i = 0; i < length; ++i)
            word += alphabet[Next() % alphabet.size()];
        return word;
    }

private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

struct Written {
    mirzel::almanac::EventsFileHeader header;
    std::vector<events::SkyEvent> list;
    std::deque<std::string> keys;  // the details' keys are views of these
};

void SteerEvents(Steering& s, Written& out) {
    out.header.zoneMinutes = int(s.Between(-16 * 60, 16 * 60));
    out.header.rule = s.Next() % 2 == 0 ? "SKY" : "ASCENDANT";
    out.header.voidRule =
        s.Next() % 2 == 0 ? events::VoidRule::Modern : events::VoidRule::Traditional;
    // The calculator's window of dates: 75th century BC to AD 4000.
    const auto instant = [&] {
        return double(s.Between(-1000000LL * 86400, 3182030LL * 86400 - 86400 * 2)) /
                   SecondsPerDay +
               double(s.Next()) / 256.0 / SecondsPerDay;
    };
    out.header.hasSpan = s.Next() % 4 != 0;
    out.header.fromUt = instant();
    out.header.untilUt = instant();
    const int count = int(s.Next() % 12);
    std::string_view valueBytes = "!\"#$%&'()*+,-./0123456789:;<>?@AZaz[]^_`{|}~";
    for (int i = 0; i < count; ++i) {
        events::SkyEvent event;
        event.kind = events::SkyEventKindRows[s.Next() % events::SkyEventKindRows.size()].kind;
        event.julianDayUt = instant();
        const int details = int(s.Next() % 4);
        for (int d = 0; d < details; ++d) {
            out.keys.push_back(s.Word("abcdefghijklmnopqrstuvwxyz0123456789_", 1));
            event.details.push_back({out.keys.back(), s.Word(valueBytes, 0)});
        }
        out.list.push_back(std::move(event));
    }
    mirzel::almanac::SortEvents(out.list);
}

QByteArray Text(const Written& written) {
    const std::string text = mirzel::almanac::EventsFileText(written.header, written.list);
    return QByteArray(text.data(), qsizetype(text.size()));
}

void CheckSteered(const Written& written) {
    QString problem;
    const std::optional<SkyEvents> read = ReadSkyEvents(Text(written), &problem);
    Require(read.has_value(), "the writer's file is read");
    Require(read->zoneMinutes == written.header.zoneMinutes, "the zone comes back");
    Require(read->skyRule == (written.header.rule == "SKY"), "the rule comes back");
    Require(read->voidRule == written.header.voidRule, "the void rule comes back");
    Require(read->fromSeconds.has_value() == written.header.hasSpan, "the span is there or not");
    if (written.header.hasSpan)
        Require(*read->fromSeconds == ReaderSeconds(written.header.fromUt) &&
                    *read->untilSeconds == ReaderSeconds(written.header.untilUt),
                "the span comes back to the second");
    Require(read->rows.size() == written.list.size(), "every event comes back");
    for (std::size_t i = 0; i < written.list.size(); ++i) {
        const events::SkyEvent& event = written.list[i];
        const SkyEventRow& row = read->rows[i];
        Require(row.kind == event.kind, "the kind comes back");
        Require(row.universalSeconds == ReaderSeconds(event.julianDayUt),
                "the instant comes back to the second");
        Require(row.details.size() == event.details.size(), "every detail comes back");
        for (std::size_t d = 0; d < event.details.size(); ++d)
            Require(row.details[d].first.toStdString() == event.details[d].key &&
                        row.details[d].second.toStdString() == event.details[d].value,
                    "each detail comes back in its place");
    }
}

// What the reader took, written by the calculator's writer.
Written FromRead(const SkyEvents& read) {
    Written written;
    written.header.zoneMinutes = read.zoneMinutes;
    written.header.rule = read.skyRule ? "SKY" : "ASCENDANT";
    written.header.voidRule = read.voidRule;
    written.header.hasSpan = read.fromSeconds && read.untilSeconds;
    written.header.fromUt = JulianDay(read.fromSeconds.value_or(0));
    written.header.untilUt = JulianDay(read.untilSeconds.value_or(0));
    for (const SkyEventRow& row : read.rows) {
        events::SkyEvent event{row.kind, JulianDay(row.universalSeconds), {}};
        for (const auto& [key, value] : row.details) {
            written.keys.push_back(key.toStdString());
            event.details.push_back({written.keys.back(), value.toStdString()});
        }
        written.list.push_back(std::move(event));
    }
    return written;
}

}  // namespace

}  // namespace vestrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data),
                           data == nullptr ? 0 : qsizetype(size));
    if (const std::optional<vestrel::SkyEvents> read = vestrel::ReadSkyEvents(bytes)) {
        const vestrel::Written again = vestrel::FromRead(*read);
        const std::optional<vestrel::SkyEvents> back = vestrel::ReadSkyEvents(vestrel::Text(again));
        Require(back && back->rows == read->rows, "events read are written back as the same");
    }
    vestrel::Steering steering(bytes);
    vestrel::Written written;
    vestrel::SteerEvents(steering, written);
    vestrel::CheckSteered(written);
    return 0;
}
