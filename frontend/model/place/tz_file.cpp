#include "model/place/tz_file.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>

#include "calendar/calendar.h"
#include "calendar/gregorian.h"

namespace vestrel {

namespace {

constexpr qint64 DaySeconds = 86400;
constexpr int HourSeconds = 3600;
// Far beyond any birth; keeps the calendar arithmetic of the footer's rule
// clear of overflow for any instant.
constexpr qint64 RuleRange = qint64(1) << 50;

// Big-endian numbers off the front of the bytes; a read past the end fails.
class ByteReader {
public:
    explicit ByteReader(QByteArrayView bytes) : bytes_(bytes) {}

    bool Has(qint64 count) const { return count >= 0 && count <= bytes_.size() - at_; }
    bool Skip(qint64 count) {
        if (!Has(count))
            return false;
        at_ += count;
        return true;
    }
    // Only after Has(width).
    quint64 Unsigned(int width) {
        quint64 value = 0;
        for (int i = 0; i < width; ++i)
            value = value << 8 | quint8(bytes_[at_++]);
        return value;
    }
    qint64 Signed(int width) {
        const quint64 value = Unsigned(width);
        return width == 8 ? qint64(value) : qint64(qint32(quint32(value)));
    }
    QByteArrayView Rest() const { return bytes_.sliced(at_); }

private:
    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

struct Header {
    char version = 0;
    qint64 utLocalCount = 0;
    qint64 standardWallCount = 0;
    qint64 leapCount = 0;
    qint64 changeCount = 0;
    qint64 typeCount = 0;
    qint64 charCount = 0;

    // The bytes of the data block that follows, times of the given width.
    qint64 BlockSize(int timeWidth) const {
        return changeCount * (timeWidth + 1) + typeCount * 6 + charCount +
               leapCount * (timeWidth + 4) + standardWallCount + utLocalCount;
    }
};

std::optional<Header> ReadHeader(ByteReader& in) {
    if (!in.Has(44) || !in.Rest().startsWith("TZif"))
        return std::nullopt;
    Header header;
    header.version = in.Rest()[4];
    in.Skip(20);
    header.utLocalCount = qint64(in.Unsigned(4));
    header.standardWallCount = qint64(in.Unsigned(4));
    header.leapCount = qint64(in.Unsigned(4));
    header.changeCount = qint64(in.Unsigned(4));
    header.typeCount = qint64(in.Unsigned(4));
    header.charCount = qint64(in.Unsigned(4));
    const bool knownVersion =
        header.version == 0 || (header.version >= '2' && header.version <= '4');
    if (!knownVersion)
        return std::nullopt;
    return header;
}

std::vector<bool> ReckonSummerTime(const ZoneFile& zone);

std::optional<ZoneFile> ReadBlock(ByteReader& in, const Header& header, int timeWidth) {
    // The indicator counts are either zero or one for each type.
    if (header.typeCount == 0 || header.charCount == 0 ||
        (header.utLocalCount != 0 && header.utLocalCount != header.typeCount) ||
        (header.standardWallCount != 0 && header.standardWallCount != header.typeCount) ||
        !in.Has(header.BlockSize(timeWidth)))
        return std::nullopt;
    ZoneFile zone;
    zone.changes.reserve(std::size_t(header.changeCount));
    for (qint64 i = 0; i < header.changeCount; ++i) {
        zone.changes.push_back(in.Signed(timeWidth));
        if (i > 0 && zone.changes[i] <= zone.changes[i - 1])
            return std::nullopt;
    }
    zone.changeTypes.reserve(std::size_t(header.changeCount));
    for (qint64 i = 0; i < header.changeCount; ++i) {
        const int type = int(in.Unsigned(1));
        if (type >= header.typeCount)
            return std::nullopt;
        zone.changeTypes.push_back(type);
    }
    zone.types.reserve(std::size_t(header.typeCount));
    for (qint64 i = 0; i < header.typeCount; ++i) {
        const qint64 offset = in.Signed(4);
        const quint64 daylight = in.Unsigned(1);
        const quint64 nameIndex = in.Unsigned(1);
        if (offset == INT_MIN || daylight > 1 || qint64(nameIndex) >= header.charCount)
            return std::nullopt;
        zone.types.push_back({int(offset), daylight == 1});
    }
    // Names, leap seconds and the indicators say nothing about offsets.
    in.Skip(header.charCount + header.leapCount * (timeWidth + 4) + header.standardWallCount +
            header.utLocalCount);
    zone.summer = ReckonSummerTime(zone);
    return zone;
}

// Reads digits off the front of a TZ string, in one range.
class TextReader {
public:
    explicit TextReader(QByteArrayView text) : text_(text) {}

    bool AtEnd() const { return at_ == text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
    bool Take(char c) {
        if (Peek() != c)
            return false;
        ++at_;
        return true;
    }
    std::optional<int> Number(int maxDigits, int least, int most) {
        int value = 0;
        int digits = 0;
        for (; Peek() >= '0' && Peek() <= '9'; ++at_, ++digits) {
            if (digits == maxDigits)
                return std::nullopt;
            value = value * 10 + (Peek() - '0');
        }
        if (digits == 0 || value < least || value > most)
            return std::nullopt;
        return value;
    }
    // "EST" or "<+0545>": three or more letters, or in angle brackets
    // three or more letters, digits and signs.
    bool Name() {
        const bool quoted = Take('<');
        int length = 0;
        for (;; ++at_, ++length) {
            const char c = Peek();
            const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
            if (!(letter || (quoted && ((c >= '0' && c <= '9') || c == '+' || c == '-'))))
                break;
        }
        return length >= 3 && (!quoted || Take('>'));
    }

private:
    QByteArrayView text_;
    qsizetype at_ = 0;
};

// [+-]hh[:mm[:ss]] in seconds, hours up to maxHours.
std::optional<int> ClockTime(TextReader& in, int maxHours) {
    const int sign = in.Take('-') ? -1 : 1;
    if (sign > 0)
        in.Take('+');
    const std::optional<int> hours = in.Number(3, 0, maxHours);
    if (!hours)
        return std::nullopt;
    int seconds = *hours * HourSeconds;
    for (const int unit : {60, 1}) {
        if (!in.Take(':'))
            break;
        const std::optional<int> part = in.Number(2, 0, 59);
        if (!part)
            return std::nullopt;
        seconds += *part * unit;
    }
    return sign * seconds;
}

// A TZ string's offset counts west of Greenwich.
std::optional<int> EastOffset(TextReader& in) {
    const std::optional<int> west = ClockTime(in, 24);
    return west ? std::optional<int>(-*west) : std::nullopt;
}

std::optional<YearlyChange> ReadChange(TextReader& in) {
    YearlyChange change;
    if (in.Take('M')) {
        const std::optional<int> month = in.Number(2, 1, 12);
        const std::optional<int> week = month && in.Take('.') ? in.Number(1, 1, 5) : std::nullopt;
        const std::optional<int> weekday = week && in.Take('.') ? in.Number(1, 0, 6) : std::nullopt;
        if (!weekday)
            return std::nullopt;
        change.month = *month;
        change.week = *week;
        change.weekday = *weekday;
    } else {
        const bool noLeap = in.Take('J');
        const std::optional<int> day = noLeap ? in.Number(3, 1, 365) : in.Number(3, 0, 365);
        if (!day)
            return std::nullopt;
        change.form = noLeap ? YearlyChange::Day::NoLeapDay : YearlyChange::Day::YearDay;
        change.day = *day;
    }
    if (in.Take('/')) {
        // Beyond the day either way: "M3.4.4/26", "M3.5.0/-2".
        const std::optional<int> time = ClockTime(in, 167);
        if (!time)
            return std::nullopt;
        change.timeOfDay = *time;
    }
    return change;
}

qint64 FloorDivide(qint64 value, qint64 divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// POSIX times count days since 1 January 1970 in the proleptic Gregorian
// calendar (calendar/gregorian.h), for any 64-bit year.
qint64 PosixDaysOfDate(qint64 year, int month, int day) {
    return mirzel::GregorianDayNumber(year, month, day) - mirzel::UnixEpochDayNumber;
}

// The day of the change in a year, in days since 1970.
qint64 ChangeDay(const YearlyChange& change, qint64 year) {
    switch (change.form) {
    case YearlyChange::Day::NoLeapDay:
        return PosixDaysOfDate(year, 1, 1) + change.day - 1 +
               (mirzel::IsGregorianLeapYear(year) && change.day >= 60 ? 1 : 0);
    case YearlyChange::Day::YearDay:
        return PosixDaysOfDate(year, 1, 1) + change.day;
    case YearlyChange::Day::MonthWeekDay:
        break;
    }
    const qint64 first = PosixDaysOfDate(year, change.month, 1);
    // The footer's rules are Gregorian; a day's weekday is the calculator's
    // (0 Sunday here, 1 there), asked of a day of the same weekday that fits
    // its 32 bits however far the rule runs.
    const qint64 sameWeekday = first - FloorDivide(first, 7) * 7 + mirzel::UnixEpochDayNumber;
    const qint64 firstWeekday = mirzel::WeekDayOfDay(std::int32_t(sameWeekday)) - 1;
    qint64 day = first + (change.weekday - firstWeekday + 7) % 7 + (change.week - 1) * 7;
    while (day >= first + mirzel::GregorianMonthLength(year, change.month))
        day -= 7;
    return day;
}

// Qt's inference of the standard offset under each change
// (qtimezoneprivate_tz.cpp, Qt 6.4): a summer-time type keeps the standard
// offset of the last standard type, unless its offset is not that plus the
// summer offset seen last; then the next standard type may give a more
// plausible one.
std::vector<bool> ReckonSummerTime(const ZoneFile& zone) {
    const std::size_t count = zone.changes.size();
    auto typeOf = [&zone](std::size_t change) {
        return zone.types[std::size_t(zone.changeTypes[change])];
    };
    // The first standard-time change at or after each change, count if none.
    std::vector<std::size_t> nextStandard(count + 1, count);
    for (std::size_t i = count; i-- > 0;)
        nextStandard[i] = typeOf(i).daylight ? nextStandard[i + 1] : i;
    qint64 standard = zone.types.front().offset;
    if (nextStandard[0] < count)
        standard = typeOf(nextStandard[0]).offset;
    qint64 lastSummer = HourSeconds;
    std::vector<bool> summer(count);
    for (std::size_t i = 0; i < count; ++i) {
        const qint64 offset = typeOf(i).offset;
        if (!typeOf(i).daylight) {
            standard = offset;
        } else if (offset != standard + lastSummer) {
            const qint64 inferred = offset - lastSummer;
            if (const std::size_t j = nextStandard[i + 1]; j < count) {
                const qint64 next = typeOf(j).offset;
                const bool closer = std::abs(next - inferred) < std::abs(standard - inferred);
                // In Qt's order: the first test that holds decides.
                if (next == standard) {
                    // The end tells nothing.
                } else if (next == inferred) {
                    standard = next;
                } else if (offset - HourSeconds == standard) {
                    // The start makes it an hour of summer time.
                } else if (offset - HourSeconds == next) {
                    standard = next;
                } else if (next < offset ? (standard >= offset || closer)
                                         : (standard >= offset && closer)) {
                    standard = next;
                }
            }
            lastSummer = offset - standard;
        }
        summer[i] = offset != standard;
    }
    return summer;
}

}  // namespace

std::optional<PosixZoneRule> ReadPosixZoneRule(QByteArrayView text) {
    TextReader in(text);
    PosixZoneRule rule;
    const std::optional<int> standard = in.Name() ? EastOffset(in) : std::nullopt;
    if (!standard)
        return std::nullopt;
    rule.standard.offset = *standard;
    if (in.AtEnd())
        return rule;
    if (!in.Name())
        return std::nullopt;
    rule.hasDaylight = true;
    rule.summer.daylight = true;
    rule.summer.offset = rule.standard.offset + HourSeconds;
    if (in.Peek() != ',') {
        const std::optional<int> summer = EastOffset(in);
        if (!summer)
            return std::nullopt;
        rule.summer.offset = *summer;
    }
    // Summer time always comes with the days of its start and end here.
    const std::optional<YearlyChange> start = in.Take(',') ? ReadChange(in) : std::nullopt;
    const std::optional<YearlyChange> end = start && in.Take(',') ? ReadChange(in) : std::nullopt;
    if (!end || !in.AtEnd())
        return std::nullopt;
    rule.start = *start;
    rule.end = *end;
    return rule;
}

LocalTimeType TypeAt(const PosixZoneRule& rule, qint64 utcSeconds) {
    if (!rule.hasDaylight)
        return rule.standard;
    const qint64 at = std::clamp(utcSeconds, -RuleRange, RuleRange);
    const qint64 year = mirzel::GregorianDateOfDay(FloorDivide(at, DaySeconds) + mirzel::UnixEpochDayNumber).year;
    // The changes of the years around the instant in turn; a start and an
    // end at one instant (summer time all year) leave the later one, the start.
    struct Change {
        qint64 at = 0;
        bool toSummer = false;
    };
    std::array<Change, 6> changes;
    for (int i = 0; i < 3; ++i) {
        changes[2 * i] = {ChangeDay(rule.start, year - 1 + i) * DaySeconds + rule.start.timeOfDay -
                              rule.standard.offset,
                          true};
        changes[2 * i + 1] = {ChangeDay(rule.end, year - 1 + i) * DaySeconds + rule.end.timeOfDay -
                                  rule.summer.offset,
                              false};
    }
    std::stable_sort(changes.begin(), changes.end(),
                     [](const Change& a, const Change& b) { return a.at < b.at; });
    bool summer = !changes.front().toSummer;
    for (const Change& change : changes) {
        if (change.at <= at)
            summer = change.toSummer;
    }
    return summer ? rule.summer : rule.standard;
}

LocalTimeType TypeAt(const ZoneFile& zone, qint64 utcSeconds) {
    const auto next = std::upper_bound(zone.changes.begin(), zone.changes.end(), utcSeconds);
    // With no changes at all, the footer holds throughout.
    if (zone.footer && next == zone.changes.end() &&
        (zone.changes.empty() || utcSeconds > zone.changes.back()))
        return TypeAt(*zone.footer, utcSeconds);
    if (next == zone.changes.begin())
        return {zone.types.front().offset, false};
    const auto change = std::size_t(next - zone.changes.begin() - 1);
    return {zone.types[std::size_t(zone.changeTypes[change])].offset, zone.summer[change]};
}

std::optional<ZoneFile> ReadZoneFile(QByteArrayView bytes) {
    ByteReader in(bytes);
    const std::optional<Header> first = ReadHeader(in);
    if (!first)
        return std::nullopt;
    if (first->version == 0)
        return ReadBlock(in, *first, 4);
    // Version 2 and later: the 32-bit block is there for older readers.
    if (!in.Skip(first->BlockSize(4)))
        return std::nullopt;
    const std::optional<Header> second = ReadHeader(in);
    if (!second)
        return std::nullopt;
    std::optional<ZoneFile> zone = ReadBlock(in, *second, 8);
    // The footer: a TZ string between two line feeds, empty when none.
    const QByteArrayView rest = in.Rest();
    const qsizetype close = rest.indexOf('\n', 1);
    if (!zone || !rest.startsWith('\n') || close < 0)
        return std::nullopt;
    const QByteArrayView footer = rest.sliced(1, close - 1);
    if (!footer.isEmpty()) {
        zone->footer = ReadPosixZoneRule(footer);
        if (!zone->footer)
            return std::nullopt;
    }
    return zone;
}

}  // namespace vestrel
