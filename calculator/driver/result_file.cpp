/*
 * Builds the text of the result table and writes it to its file. OpenResultFile creates the file
 * and writes the heading, WriteResultLine adds one table line per call, and CloseResultFile ends
 * the use of the stream. The progressions flag is kept in the ResultFile at opening, so that the
 * lines have the same columns as the titles above them. Failures come back as a fault and an error
 * number, which ResultFileMessage turns into a sentence; nothing here prints or exits.
 */
#include "driver/result_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

#include "process_io.h"
#include "textfields/field_format.h"
#include "textfields/result_layout.h"

namespace mirzel {

namespace {

std::string Blanks(std::size_t count) {
    return std::string(count, ' ');
}

std::string BlanksBefore(TableColumn column) {
    return Blanks(ColumnOf(column).blanksBefore);
}

// Right-aligned in two columns, padded with a blank or a zero.
std::string TwoColumns(int value, char pad) {
    // A longer number is not cut: 100 takes three columns and pushes the rest of its line to the
    // right.
    std::string text = std::to_string(value);
    if (text.size() < 2) {
        text.insert(text.begin(), pad);
    }
    return text;
}

std::string DateText(const Moment& moment) {
    return FormatDate(moment).text;
}

ResultFileStatus WriteFailure() {
    // EIO stands in when errno was left at 0, so a failed write does not carry the number 0.
    return {ResultFileFault::Write, errno != 0 ? errno : EIO};
}

ResultFileStatus WriteText(ResultFile& file, const std::string& text) {
    // Cleared first, since a successful call need not reset errno and an old number would
    // otherwise be reported for this write.
    errno = 0;
    if (!WriteKept(file.stream, text)) {
        return WriteFailure();
    }
    return {};
}

}  // namespace

std::string ResultHeading(const RunParameters& parameters) {
    const Moment& birth = parameters.subject.birth;
    const std::string date = DateText(birth);
    // A time without a date is left out.
    const std::string time = date.empty() ? std::string() : FormatTime(birth);
    const std::string zone = FormatZone(birth);
    const std::string latitude = FormatAngle(birth.place, true).text;
    std::string longitude = FormatAngle(birth.place, false).text;
    // Drops the padding so the longitude follows its separator directly. In a text of blanks only,
    // the search finds nothing and the whole text goes.
    longitude.erase(0, std::min(longitude.find_first_not_of(' '), longitude.size()));
    const std::string& city = parameters.subject.city;
    const std::string separator(HeadingSeparator);
    const std::string place = (city.empty() ? std::string() : city + separator) + latitude +
                              std::string(PlaceSeparator) + longitude;

    std::string heading = Blanks(NameIndent) + parameters.subject.name;
    // With progressions the birth date, time and zone follow the name on the first line. Without
    // them the date and time are not shown and the zone ends the second line.
    if (parameters.progressions) {
        heading += separator + date + separator + time + std::string(ZoneOpen) + zone +
                   std::string(ZoneClose);
        heading += std::string(ResultLineEnd) + Blanks(PlaceIndent) + place;
    } else {
        heading +=
            std::string(ResultLineEnd) + Blanks(PlaceIndent) + place + std::string(ZoneLead) + zone;
    }
    if (parameters.rule == DayRule::Sky) {
        heading += SkyRuleMark;
    }
    heading += ResultLineEnd;
    heading += ColumnTitles;
    if (parameters.progressions) {
        heading += ProgressionTitle;
    }
    heading += ResultLineEnd;
    return heading;
}

std::string MoonText(const ArcPosition& moon) {
    if ((moon.flags & AngleValid) == 0) {
        // Blanks as wide as the column keep a progression date after it in place.
        return Blanks(ColumnOf(TableColumn::Moon).width);
    }
    std::int32_t seconds = moon.angle;
    // Brought into one full circle first, because a negative angle would give a negative index
    // into the sign table.
    while (seconds < 0) {
        seconds += FullCircle;
    }
    while (seconds >= FullCircle) {
        seconds -= FullCircle;
    }
    // For 163800 seconds of arc this gives 45 degrees and 30 minutes: 15 in the sign with index 1,
    // then "30". Left-over seconds are dropped, not rounded.
    const int degrees = seconds / 3600;
    const int minutes = (seconds / 60) % 60;
    return TwoColumns(degrees % 30, ' ') + std::string(SignAbbreviations[degrees / 30]) +
           TwoColumns(minutes, '0');
}

std::string ResultTableLine(const Moment& current, const Moment& progression,
                            const ArcPosition& moon, std::uint16_t lunarDay, bool progressions) {
    std::string line = BlanksBefore(TableColumn::Date) + DateText(current) +
                       BlanksBefore(TableColumn::Time) + FormatTime(current) +
                       BlanksBefore(TableColumn::LunarDay) + TwoColumns(lunarDay, ' ') +
                       BlanksBefore(TableColumn::Moon) + MoonText(moon);
    if (progressions) {
        line += BlanksBefore(TableColumn::Progression) + DateText(progression);
    }
    line += ResultLineEnd;
    return line;
}

std::string ResultFileMessage(const std::string& fileName, const ResultFileStatus& status) {
    const char* what =
        status.fault == ResultFileFault::Create ? "Can not create file " : "Error write file ";
    // A name that ends in a full stop ("." itself) ends the sentence too.
    const bool stopped = !fileName.empty() && fileName.back() == '.';
    // "t.out" gives "t.out. Error code = ", and a name such as "t." gives "t. Error code = "
    // without a second stop.
    return what + fileName + (stopped ? " " : ". ") +
           "Error code = " + std::to_string(status.errorNumber);
}

ResultFileStatus OpenResultFile(const RunParameters& parameters, ResultFile& file) {
    const OpenedFile opened = OpenFileForWriting(parameters.resultFileName);
    if (opened.stream == nullptr) {
        return {ResultFileFault::Create, opened.errorNumber};
    }
    file.stream = opened.stream;
    KeepOnStop(file.stream);
    file.progressions = parameters.progressions;
    // If the heading fails to write, the stream stays set in file, so it still has to be closed
    // through CloseResultFile.
    return WriteText(file, ResultHeading(parameters));
}

ResultFileStatus WriteResultLine(ResultFile& file, const Moment& current, const Moment& progression,
                                 const ArcPosition& moon, std::uint16_t lunarDay) {
    return WriteText(file,
                     ResultTableLine(current, progression, moon, lunarDay, file.progressions));
}

ResultFileStatus CloseResultFile(ResultFile& file) {
    // Closing a file that was not opened, or closing it twice, counts as success.
    if (file.stream == nullptr) {
        return {};
    }
    const int failure = CloseKept(file.stream);
    // Cleared even when the close failed, so the stream cannot be closed again.
    file.stream = nullptr;
    if (failure != 0) {
        return {ResultFileFault::Write, failure};
    }
    return {};
}

}  // namespace mirzel
