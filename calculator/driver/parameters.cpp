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

// Whether the line passes; stores what it holds.
bool CheckLine(ParameterLine id, const std::string& line, RunParameters& parameters) {
    Subject& subject = parameters.subject;
    Moment& birth = subject.birth;
    switch (id) {
    case ParameterLine::Name:
        subject.name = Cut(line, MaxNameBytes);
        return !line.empty();
    case ParameterLine::Date:
        return ParseDate(line, birth) == ParseCode::Accepted;
    case ParameterLine::Time:
        // Without a time of day a dated birth never converges in the new-moon
        // search (whole-day moves only), so such a line is refused here.
        return ParseTime(line, birth) == ParseCode::Accepted &&
               !(birth.hasDate && birth.timePrecision == 0);
    case ParameterLine::TimeZone:
        return ParseTimeZone(line, birth) == ParseCode::Accepted;
    case ParameterLine::City:
        subject.city = Cut(line, MaxCityBytes);
        return true;
    case ParameterLine::Latitude:
        // Without both axes the Ascendant is never valid and no moonrise is
        // ever seen.
        return ParseAngle(line, true, birth.place) == ParseCode::Accepted &&
               !(birth.hasDate && birth.place.latitudePrecision == 0);
    case ParameterLine::Longitude:
        return ParseAngle(line, false, birth.place) == ParseCode::Accepted &&
               !(birth.hasDate && birth.place.longitudePrecision == 0);
    case ParameterLine::MonthCount: {
        const std::optional<std::int32_t> months = ParseWholeNumber(line);
        if (!months || *months < 1 || *months > 120) {
            return false;
        }
        parameters.monthCount = static_cast<std::uint16_t>(*months);
        return true;
    }
    case ParameterLine::Progressions:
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
    case ParameterLine::ResultFile:
        parameters.resultFileName = Cut(line, MaxLineBytes);
        return !line.empty() && !HoldsControlCharacter(line);
    case ParameterLine::Rule:
    case ParameterLine::Events:
    case ParameterLine::Void:
        break;  // CheckOptionalLines: these lines have a form of their own
    }
    return false;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) {
        ++at;
    }
    return at;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool EqualIgnoringCase(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Upper(text[i]) != upper[i]) {
            return false;
        }
    }
    return true;
}

std::string_view KeyOf(std::size_t optionalIndex) {
    return ParameterLineRows[ParameterLineCount + optionalIndex].keyword;
}

// Whether the optional line being read has begun as a line of its key.
bool BrokeOffChoice(const ParameterLines& split) {
    if (split.finished || split.ended < ParameterLineCount) {
        return false;
    }
    const std::size_t index = split.ended - ParameterLineCount;
    const std::string& line = split.optionalLines[index];
    return !line.empty() && MayBeKeyLine(line, KeyOf(index));
}

std::string LineMessage(const std::string& fileName, ParameterLine id) {
    return "Error in file " + fileName + std::string(RowOf(id).suffix);
}

std::string ErrorCodeMessage(const char* what, const std::string& name, int errorNumber) {
    return std::string(what) + name + ". Error code = " + std::to_string(errorNumber);
}

}  // namespace

void FeedParameterBytes(ParameterLines& split, std::string_view bytes) {
    for (const char byte : bytes) {
        if (split.finished) {
            return;
        }
        const bool swallow = split.skipLineFeed && byte == LineFeed;
        split.skipLineFeed = false;
        if (swallow) {
            continue;
        }
        const bool optional = split.ended >= ParameterLineCount;
        const std::size_t index = optional ? split.ended - ParameterLineCount : 0;
        if (byte == EndOfText) {
            split.finished = true;
        } else if (byte == CarriageReturn || byte == LineFeed) {
            ++split.ended;
            split.skipLineFeed = byte == CarriageReturn;
            // The next optional line is read only after a line of its key.
            split.finished = optional && (index + 1 == OptionalLineCount ||
                                          !KeyLineValue(split.optionalLines[index], KeyOf(index)));
        } else if (!optional) {
            if (split.lines[split.ended].size() < MaxLineBytes) {
                split.lines[split.ended].push_back(byte);
            }
        } else {
            // An optional line is read only as far as it may still be a choice.
            std::string& line = split.optionalLines[index];
            line.push_back(byte);
            split.finished =
                line.size() > MaxOptionalLineBytes || !MayBeKeyLine(line, KeyOf(index));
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
        const ParameterLine id = ParameterLineRows[index].id;
        if (!CheckLine(id, lines[index], parameters)) {
            if (id == ParameterLine::ResultFile && !lines[index].empty()) {
                return "Error in file " + parameters.parameterFileName +
                       std::string(BadResultFileSuffix);
            }
            return LineMessage(parameters.parameterFileName, id);
        }
    }
    return {};
}

bool MayBeKeyLine(std::string_view start, std::string_view key) {
    std::size_t at = SkipBlanks(start, 0);
    for (std::size_t k = 0; k < key.size() && at < start.size(); ++k, ++at) {
        if (Upper(start[at]) != key[k]) {
            return false;
        }
    }
    at = SkipBlanks(start, at);
    return at == start.size() || start[at] == '=';
}

std::optional<std::string_view> KeyLineValue(std::string_view line, std::string_view key) {
    const std::size_t keyAt = SkipBlanks(line, 0);
    if (line.size() - keyAt < key.size() ||
        !EqualIgnoringCase(line.substr(keyAt, key.size()), key)) {
        return std::nullopt;
    }
    const std::size_t equalsAt = SkipBlanks(line, keyAt + key.size());
    if (equalsAt == line.size() || line[equalsAt] != '=') {
        return std::nullopt;
    }
    std::size_t end = line.size();
    while (end > equalsAt + 1 && IsBlank(line[end - 1])) {
        --end;
    }
    const std::size_t valueAt = std::min(SkipBlanks(line, equalsAt + 1), end);
    return line.substr(valueAt, end - valueAt);
}

bool HoldsControlCharacter(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 32 || byte == 127;
    });
}

std::string CheckOptionalLines(const ParameterLines& split, RunParameters& parameters) {
    parameters.rule = DayRule::Ascendant;
    parameters.eventsFileName.clear();
    parameters.voidRule = events::VoidRule::Traditional;
    for (std::size_t index = 0; index < OptionalLineCount; ++index) {
        const std::string& line = split.optionalLines[index];
        const std::optional<std::string_view> value = KeyLineValue(line, KeyOf(index));
        if (!value) {
            return {};  // asks for nothing, and no later line is read
        }
        const ParameterLine id = ParameterLineRows[ParameterLineCount + index].id;
        // A line longer than the reader went: its value is not all there.
        bool good = line.size() <= MaxOptionalLineBytes;
        switch (id) {
        case ParameterLine::Rule:
            if (EqualIgnoringCase(*value, SkyRuleName)) {
                parameters.rule = DayRule::Sky;
            } else {
                good = good && EqualIgnoringCase(*value, AscendantRuleName);
            }
            break;
        case ParameterLine::Events:
            // The result file's own name would have the events overwrite
            // the table.
            good = good && !value->empty() && value->size() <= MaxLineBytes &&
                   !HoldsControlCharacter(*value) && *value != parameters.resultFileName;
            if (good) {
                parameters.eventsFileName = std::string(*value);
            }
            break;
        case ParameterLine::Void:
            if (EqualIgnoringCase(*value, ModernVoidName)) {
                parameters.voidRule = events::VoidRule::Modern;
            } else {
                good = good && EqualIgnoringCase(*value, TraditionalVoidName);
            }
            break;
        default:
            break;
        }
        if (!good) {
            return LineMessage(parameters.parameterFileName, id);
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
    // The limit is for the ten lines. One byte past it is asked for: a file
    // of exactly the limit ends there like any other. After the ten lines
    // only the optional lines' bounded bytes are asked for.
    std::size_t total = 0;
    while (!split.finished) {
        const bool tenEnded = split.ended >= ParameterLineCount;
        const std::size_t wanted =
            tenEnded ? MaxOptionalLineBytes + 1 -
                           split.optionalLines[split.ended - ParameterLineCount].size()
                     : std::min(sizeof chunk, MaxParameterFileBytes + 1 - total);
        errno = 0;
        std::size_t got = std::fread(chunk, 1, wanted, file.stream);
        const int failedWith =
            got < wanted && std::ferror(file.stream) != 0 ? (errno != 0 ? errno : EIO) : 0;
        total += got;
        const bool tooBig = !tenEnded && total > MaxParameterFileBytes;
        FeedParameterBytes(split, std::string_view(chunk, tooBig ? got - 1 : got));
        if (tooBig && split.ended < ParameterLineCount && !split.finished) {
            readError = EFBIG;
        } else if (tooBig) {
            // The ten lines ended within the limit: the byte past it is line 11's.
            FeedParameterBytes(split, std::string_view(chunk + got - 1, 1));
        }
        // A read past the ten lines, which older versions never made, fails
        // the run only when it broke off what may be a choice.
        if (failedWith != 0 && (!tenEnded || BrokeOffChoice(split))) {
            readError = failedWith;
        }
        if (readError != 0 || got < wanted) {
            break;
        }
    }

    // Lines are checked as they are read: a line completed before a read
    // failure is checked before that failure is reported.
    const std::size_t checkedLines = readError != 0 ? split.ended : ParameterLineCount;
    std::string failure = CheckParameterLines(split.lines, parameters, checkedLines);
    if (failure.empty() && readError == 0) {
        failure = CheckOptionalLines(split, parameters);
    }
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
