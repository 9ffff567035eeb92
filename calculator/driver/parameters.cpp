#include "driver/parameters.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "process_io.h"
#include "textfields/field_parse.h"

namespace mirzel {

namespace {

constexpr char CarriageReturn = 13;
constexpr char LineFeed = 10;
constexpr char EndOfText = 26;
constexpr int BadParametersStatus = 100;
constexpr std::size_t ReadChunkBytes = 4096;
// Far beyond any real parameter file (ten short lines); a file that has not
// given its lines by then (a device, a pipe that never ends) is refused.
constexpr std::size_t MaxParameterFileBytes = 1024 * 1024;

std::string Cut(const std::string& text, std::size_t maxBytes) {
    return text.substr(0, maxBytes);
}

// Suffixes of "Error in file NAME", by line number 1..10.
constexpr std::array<const char*, ParameterLineCount> LineSuffixes{
    ": NAME must be defined in line 1",
    ": bad DATE defined in line 2",
    ": bad TIME defined in line 3",
    ": bad TIME_ZONE defined in line 4",
    "",  // the city takes any text
    ": bad LATITUDE defined in line 6",
    ": bad LONGITUDE defined in line 7",
    ": bad NUMBER_OF_MONTH defined in line 8",
    ": bad PROGR_FLAG defined in line 9",
    ": OUT_FILE_NAME must be defined in line 10",
};

// Whether line index (0-based) passes; stores what it holds.
bool CheckLine(std::size_t index, const std::string& line, RunParameters& parameters) {
    Subject& subject = parameters.subject;
    Moment& birth = subject.birth;
    switch (index) {
    case 0:
        subject.name = Cut(line, MaxNameBytes);
        return !line.empty();
    case 1:
        return ParseDate(line, birth) == ParseCode::Accepted;
    case 2:
        // Without a time of day a dated birth never converges in the new-moon
        // search (whole-day moves only), so such a line is refused here.
        return ParseTime(line, birth) == ParseCode::Accepted &&
               !(birth.hasDate && birth.timePrecision == 0);
    case 3:
        return ParseTimeZone(line, birth) == ParseCode::Accepted;
    case 4:
        subject.city = Cut(line, MaxCityBytes);
        return true;
    case 5:
        // Without both axes the Ascendant is never valid and no moonrise is
        // ever seen.
        return ParseAngle(line, true, birth.place) == ParseCode::Accepted &&
               !(birth.hasDate && birth.place.latitudePrecision == 0);
    case 6:
        return ParseAngle(line, false, birth.place) == ParseCode::Accepted &&
               !(birth.hasDate && birth.place.longitudePrecision == 0);
    case 7: {
        const std::optional<std::int32_t> months = ParseWholeNumber(line);
        if (!months || *months < 1 || *months > 120) {
            return false;
        }
        parameters.monthCount = static_cast<std::uint16_t>(*months);
        return true;
    }
    case 8:
        if (line.empty()) {
            return false;
        }
        if (line[0] == 'P' || line[0] == 'p') {
            parameters.progressions = true;
            return true;
        }
        if (line[0] == 'A' || line[0] == 'a') {
            parameters.progressions = false;
            return true;
        }
        return false;
    default:
        parameters.resultFileName = Cut(line, MaxLineBytes);
        return !line.empty();
    }
}

std::string ErrorCodeMessage(const char* what, const std::string& name, int errorNumber) {
    return std::string(what) + name + ". Error code = " + std::to_string(errorNumber);
}

}  // namespace

void FeedParameterBytes(ParameterLines& split, std::string_view bytes) {
    for (const char byte : bytes) {
        if (split.ruleEnded) {
            return;
        }
        if (split.finished) {
            // Past line 10 (a Ctrl-Z sets ruleEnded with finished).
            const bool swallow = split.skipLineFeed && byte == LineFeed;
            split.skipLineFeed = false;
            if (swallow) {
                continue;
            }
            if (byte == EndOfText || byte == CarriageReturn) {
                split.ruleEnded = true;
            } else if (split.ruleLine.size() < MaxLineBytes) {
                split.ruleLine.push_back(byte);
            }
            continue;
        }
        const bool swallow = split.skipLineFeed && byte == LineFeed;
        split.skipLineFeed = false;
        if (swallow) {
            continue;
        }
        if (byte == EndOfText) {
            split.finished = true;
            split.ruleEnded = true;
        } else if (byte == CarriageReturn) {
            ++split.ended;
            split.skipLineFeed = true;
            split.finished = split.ended == ParameterLineCount;
        } else if (split.lines[split.ended].size() < MaxLineBytes) {
            split.lines[split.ended].push_back(byte);
        }
    }
}

ParameterLines SplitParameterLines(std::string_view bytes) {
    ParameterLines split;
    FeedParameterBytes(split, bytes);
    return split;
}

std::string CheckParameterLines(const std::array<std::string, ParameterLineCount>& lines,
                                RunParameters& parameters, std::size_t lineCount) {
    for (std::size_t index = 0; index < lineCount && index < ParameterLineCount; ++index) {
        if (!CheckLine(index, lines[index], parameters)) {
            return "Error in file " + parameters.parameterFileName + LineSuffixes[index];
        }
    }
    return {};
}

std::string ShownParameterFileName(std::string_view argument) {
    if (argument.empty()) {
        return DefaultParameterFile;
    }
    return std::string(argument.substr(0, MaxShownFileNameBytes));
}

RunParameters LoadParameters(std::string_view argument) {
    RunParameters parameters;
    parameters.parameterFileName = ShownParameterFileName(argument);
    parameters.subject.birth.Init();
    const std::string& name = parameters.parameterFileName;

    // The whole argument is opened: a path cut to its shown 80 bytes could
    // name some other file.
    const OpenedFile file = OpenFileForReading(argument.empty() ? std::string(DefaultParameterFile)
                                                                : std::string(argument));
    if (file.stream == nullptr) {
        if (IsMissingPathError(file.errorNumber)) {
            FailRun("File " + name + " not found.");
        }
        FailRun(ErrorCodeMessage("Can not open file ", name, file.errorNumber));
    }

    ParameterLines split;
    int readError = 0;
    char chunk[ReadChunkBytes];
    // One byte past the limit is asked for: a file of exactly the limit ends
    // there like any other.
    std::size_t total = 0;
    while (!split.ruleEnded) {
        const std::size_t wanted = std::min(sizeof chunk, MaxParameterFileBytes + 1 - total);
        errno = 0;
        std::size_t got = std::fread(chunk, 1, wanted, file.stream);
        if (got < wanted && std::ferror(file.stream) != 0) {
            readError = errno != 0 ? errno : EIO;
        }
        total += got;
        const bool tooBig = total > MaxParameterFileBytes;
        if (tooBig) {
            --got;
        }
        const bool tenLinesRead = split.finished;
        FeedParameterBytes(split, std::string_view(chunk, got));
        if (tooBig && !split.finished) {
            readError = EFBIG;
        }
        if (tenLinesRead) {
            readError = 0;  // past line 10 a fault only ends line 11
        }
        if (tooBig || got < wanted) {
            break;
        }
    }
    parameters.rule = split.ruleLine == SkyRuleLine ? DayRule::Sky : DayRule::Ascendant;

    // Lines are checked as they are read: a line completed before a read
    // failure is checked before that failure is reported.
    const std::size_t checkedLines = readError != 0 ? split.ended : ParameterLineCount;
    const std::string failure = CheckParameterLines(split.lines, parameters, checkedLines);
    if (!failure.empty()) {
        std::fclose(file.stream);
        FailRun(failure);
    }
    if (readError != 0) {
        std::fclose(file.stream);
        FailRun(ErrorCodeMessage("Error read file ", name, readError));
    }
    if (std::fclose(file.stream) != 0) {
        FailRun(ErrorCodeMessage("Error close file ", name, errno != 0 ? errno : EIO));
    }
    ConsoleWrite("Load parameters from file " + name + " - OK\r\n");
    return parameters;
}

void FailRun(std::string_view message) {
    ConsoleWrite(std::string(message) + "\r\n");
    std::exit(BadParametersStatus);
}

}  // namespace mirzel
