// Parameter-file bytes through the line splitter, the line checks of the
// loader and each field parser. Properties: the splitter gives the same lines
// however the bytes are cut into reads; a file either gives one of the
// loader's messages, for the first line that fails alone, or values inside
// their ranges (zone -16:00..+16:00, whole hours -16..16, 1..120 months, latitude within 90
// degrees, longitude within 180, precisions 0..2, a dated birth with a time and both axes so that
// the searches can end); a parser that refuses a line leaves the record as it was.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calendar/calendar.h"
#include "calendar/moment.h"
#include "driver/parameters.h"
#include "driver/result_file.h"
#include "fuzz_check.h"
#include "textfields/field_parse.h"
#include "textfields/place.h"

namespace mirzel {

namespace {

constexpr std::int32_t LatitudeArcLimit = 90 * 3600;
constexpr std::int32_t LongitudeArcLimit = 180 * 3600;
constexpr std::int32_t SecondsPerDay = 86400;
const std::string FileName = "fuzz.in";

constexpr std::array<std::string_view, 10> Suffixes{
    ": NAME must be defined in line 1",
    ": bad DATE defined in line 2",
    ": bad TIME defined in line 3",
    ": bad TIME_ZONE defined in line 4",
    ": bad LATITUDE defined in line 6",
    ": bad LONGITUDE defined in line 7",
    ": bad NUMBER_OF_MONTH defined in line 8",
    ": bad PROGR_FLAG defined in line 9",
    ": OUT_FILE_NAME must be defined in line 10",
    ": bad OUT_FILE_NAME defined in line 10",
};
// The line (1-based) of each suffix above.
constexpr std::array<std::size_t, 10> SuffixLines{1, 2, 3, 4, 6, 7, 8, 9, 10, 10};

void RequireAxis(std::uint8_t precision, std::int32_t value, std::int32_t limit,
                 std::string_view what) {
    Require(precision <= 2, what);
    Require(value >= -limit && value <= limit, what);
    Require(precision != 0 || value == 0, what);
    Require(precision != 1 || value % 60 == 0, what);  // to the minute
}

void RequirePlace(const Place& place) {
    RequireAxis(place.latitudePrecision, place.latitude, LatitudeArcLimit, "latitude in range");
    RequireAxis(place.longitudePrecision, place.longitude, LongitudeArcLimit, "longitude in range");
}

void RequireDate(const Moment& m) {
    if (!m.hasDate) {
        Require(m.dayNumber == 0, "no date means day number 0");
        return;
    }
    const CivilDate date = m.GetDate();
    Require(date.month >= 1 && date.month <= 12, "month 1..12");
    Require(date.day >= 1 && date.day <= MonthLength[IsLeapYear(date.year) ? 1 : 0][date.month],
            "day within its month");
    std::int32_t again = 0;
    Require(DateToDay(date.day, date.month, date.year, again) == DateCode::Valid &&
                again == m.dayNumber,
            "the stored date gives its day number back");
}

void RequireTime(const Moment& m) {
    Require(m.timePrecision <= 2, "time precision 0..2");
    if (m.timePrecision == 0) {
        return;
    }
    Require(m.seconds >= 0 && m.seconds < SecondsPerDay, "time of day within the day");
    Require(m.timePrecision != 1 || m.seconds % 60 == 0, "a time to the minute has no seconds");
}

void RequireZone(const Moment& m) {
    const std::int32_t minutes = m.zone * 60 + m.zoneMinutes;
    Require(minutes >= -16 * 60 && minutes <= 16 * 60, "zone -16:00..+16:00");
    Require(m.zoneMinutes > -60 && m.zoneMinutes < 60, "zone minutes -59..59");
    Require(m.zone * m.zoneMinutes >= 0, "zone hours and minutes of one sign");
}

Moment EmptyMoment() {
    Moment m;
    m.Init();
    return m;
}

// A record with values already in it, so that "left as it was" can be seen.
Moment FilledMoment() {
    Moment m = EmptyMoment();
    m.SetDate(5, 3, 1975);
    m.SetTime(14, 30, 15);
    m.zone = 3;
    m.place.SetAngle(55, 45, 20, true);
    m.place.SetAngle(37, 37, NotGiven, false);
    return m;
}

void CheckSplitter(std::string_view bytes) {
    const ParameterLines whole = SplitParameterLines(bytes);
    Require(whole.ended <= ParameterLineCount + OptionalLineCount,
            "at most the ten lines and the optional ones end");
    for (const std::string& line : whole.optionalLines) {
        Require(line.size() <= MaxOptionalLineBytes + 1, "an optional line is read only so far");
    }
    for (const std::string& line : whole.lines) {
        Require(line.size() <= MaxLineBytes, "a line keeps at most 255 bytes");
        Require(line.find('\r') == std::string::npos, "a CR always ends a line");
        Require(line.find('\n') == std::string::npos, "an LF always ends a line");
        Require(line.find('\x1a') == std::string::npos, "Ctrl-Z ends the text");
    }
    // The loader reads in pieces; a CR at the end of one piece and its LF at
    // the start of the next must give the same lines.
    const std::size_t cut =
        bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % (bytes.size() + 1);
    ParameterLines pieces;
    FeedParameterBytes(pieces, bytes.substr(0, cut));
    FeedParameterBytes(pieces, bytes.substr(cut));
    Require(pieces.lines == whole.lines && pieces.optionalLines == whole.optionalLines &&
                pieces.ended == whole.ended && pieces.finished == whole.finished,
            "the lines do not depend on how the bytes are read");
}

// The first unsigned number of a line, as far as it goes; -1 for none.
long FirstNumber(std::string_view line) {
    const std::size_t start = line.find_first_of("0123456789");
    if (start == std::string_view::npos) {
        return -1;
    }
    const std::size_t end = std::min(line.find_first_not_of("0123456789", start), line.size());
    return end - start > 6 ? -1 : std::stol(std::string(line.substr(start, end - start)));
}

// The canonical decimal form of a line that holds blanks, a sign and digits
// only; empty for any other line.
std::string CanonicalDecimal(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        return {};
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits(text.substr(i));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return {};
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return (negative && digits != "0" ? "-" : "") + digits;
}

void CheckParsers(const std::string& line) {
    if (const std::optional<std::int32_t> number = ParseWholeNumber(line)) {
        const std::string canonical = CanonicalDecimal(line);
        Require(canonical.empty() || canonical == std::to_string(*number),
                "a decimal line reads as its own value");
    }

    Moment m = FilledMoment();
    if (ParseDate(line, m) == ParseCode::Accepted) {
        Require(line.empty() != m.hasDate, "a DATE line is a date exactly when it is not empty");
        RequireDate(m);
    } else {
        Require(m == FilledMoment(), "a refused DATE line changes nothing");
    }

    m = FilledMoment();
    if (ParseTime(line, m) == ParseCode::Accepted) {
        RequireTime(m);
        // Hour 25 is the setter's own "no time" marker, and spelt out it
        // means just that.
        Require(line.empty() != (m.timePrecision != 0 || FirstNumber(line) == 25),
                "a TIME line is a time of day exactly when it is not empty");
    } else {
        Require(m == FilledMoment(), "a refused TIME line changes nothing");
    }

    m = FilledMoment();
    if (ParseTimeZone(line, m) == ParseCode::Accepted) {
        RequireZone(m);
    } else {
        Require(m == FilledMoment(), "a refused TIME_ZONE line changes nothing");
    }

    for (const bool isLatitude : {true, false}) {
        m = FilledMoment();
        if (ParseAngle(line, isLatitude, m.place) == ParseCode::Accepted) {
            RequirePlace(m.place);
            const std::uint8_t precision =
                isLatitude ? m.place.latitudePrecision : m.place.longitudePrecision;
            // Likewise degrees 1000, which only a longitude's four bytes can hold.
            Require(line.empty() != (precision != 0 || (!isLatitude && FirstNumber(line) == 1000)),
                    "an angle line is an angle exactly when it is not empty");
            const std::size_t first = line.find_first_of("-0123456789");
            const std::int32_t value = isLatitude ? m.place.latitude : m.place.longitude;
            Require(first == std::string_view::npos || line[first] != '-' || value <= 0,
                    "a minus before the degrees is south or west, 0 degrees included");
        } else {
            Require(m == FilledMoment(), "a refused angle line changes nothing");
        }
    }
}

void CheckLoadedValues(const RunParameters& parameters) {
    const Subject& subject = parameters.subject;
    const Moment& birth = subject.birth;
    Require(!subject.name.empty() && subject.name.size() <= MaxNameBytes, "name 1..37 bytes");
    Require(subject.city.size() <= MaxCityBytes, "city at most 36 bytes");
    Require(parameters.monthCount >= 1 && parameters.monthCount <= 120, "1..120 months");
    Require(!parameters.resultFileName.empty() && parameters.resultFileName.size() <= MaxLineBytes,
            "result file name 1..255 bytes");
    RequireZone(birth);
    RequireDate(birth);
    RequireTime(birth);
    RequirePlace(birth.place);
    // Without these the new-moon or the moonrise search would never end.
    Require(!birth.hasDate || (birth.timePrecision != 0 && birth.place.latitudePrecision != 0 &&
                               birth.place.longitudePrecision != 0),
            "a dated birth has a time and both axes");

    const std::string heading = ResultHeading(parameters);
    std::size_t lineEnds = 0;
    for (const char byte : heading) {
        lineEnds += byte == '\r' ? 1 : 0;
    }
    Require(lineEnds == 3 && heading.size() >= 2 && heading.substr(heading.size() - 2) == "\r\n",
            "the heading is three lines ended by CR LF");
    Require(heading.compare(0, 10 + subject.name.size(), std::string(10, ' ') + subject.name) == 0,
            "line 1 shows the name after 10 blanks");
}

void CheckOptionalValues(const ParameterLines& split, RunParameters& parameters) {
    Require(!HoldsControlCharacter(parameters.resultFileName), "a result file name is plain");
    const std::string message = CheckOptionalLines(split, parameters);
    const std::string prefix = "Error in file " + FileName;
    Require(message.empty() || message == prefix + ": bad RULE defined in line 11" ||
                message == prefix + ": bad EVENTS defined in line 12" ||
                message == prefix + ": bad VOID defined in line 13",
            "an optional line's message is its own");
    if (message.empty()) {
        const std::string& events = parameters.eventsFileName;
        Require(events.size() <= MaxLineBytes && !HoldsControlCharacter(events),
                "an events file name is as plain as a result file name");
        Require(events.empty() || (events.front() != ' ' && events.back() != ' '),
                "an events file name is taken without the blanks about it");
    }
}

void CheckLoader(const ParameterLines& split) {
    RunParameters parameters;
    parameters.parameterFileName = FileName;
    parameters.subject.birth.Init();
    const std::string message = CheckParameterLines(split.lines, parameters);
    if (message.empty()) {
        CheckLoadedValues(parameters);
        CheckOptionalValues(split, parameters);
        return;
    }
    const std::string prefix = "Error in file " + FileName;
    Require(message.compare(0, prefix.size(), prefix) == 0, "a message names the file");
    std::size_t failing = 0;
    for (std::size_t i = 0; i < Suffixes.size(); ++i) {
        if (message == prefix + std::string(Suffixes[i])) {
            failing = SuffixLines[i];
        }
    }
    Require(failing != 0, "a message is one of the documented ones");
    // Only the first failing line is reported: the lines before it pass.
    RunParameters before;
    before.parameterFileName = FileName;
    before.subject.birth.Init();
    Require(CheckParameterLines(split.lines, before, failing - 1).empty(),
            "the lines before the reported one pass");
}

}  // namespace

}  // namespace mirzel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), data == nullptr ? 0 : size);
    mirzel::CheckSplitter(bytes);
    const mirzel::ParameterLines split = mirzel::SplitParameterLines(bytes);
    mirzel::CheckLoader(split);
    for (const std::string& line : split.lines) {
        mirzel::CheckParsers(line);
    }
    return 0;
}
