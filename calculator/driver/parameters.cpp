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
        return !line.empty();
    case ParameterLine::Rule:
        break;  // CheckRuleLine: the line has a form of its own
    }
    return false;
}

bool EqualIgnoringCase(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c =
            text[i] >= 'a' && text[i] <= 'z' ? static_cast<char>(text[i] - 'a' + 'A') : text[i];
        if (c != upper[i]) {
            return false;
        }
    }
    return true;
}

// Whether the start of line 11 read so far may still be a choice.
bool MayBeRuleChoice(std::string_view start) {
    const std::size_t common = std::min(start.size(), RuleLinePrefix.size());
    return start.substr(0, common) == RuleLinePrefix.substr(0, common);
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
        if (byte == EndOfText) {
            split.finished = true;
        } else if (byte == CarriageReturn) {
            ++split.ended;
            split.skipLineFeed = true;
            split.finished = split.ended > ParameterLineCount;
        } else if (split.ended < ParameterLineCount) {
            if (split.lines[split.ended].size() < MaxLineBytes) {
                split.lines[split.ended].push_back(byte);
            }
        } else {
            // Line 11 is read only as far as it may still be a choice.
            split.ruleLine.push_back(byte);
            split.finished =
                split.ruleLine.size() > MaxRuleLineBytes || !MayBeRuleChoice(split.ruleLine);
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
            return LineMessage(parameters.parameterFileName, id);
        }
    }
    return {};
}

std::string CheckRuleLine(const ParameterLines& split, RunParameters& parameters) {
    parameters.rule = DayRule::Ascendant;
    const std::string_view line = split.ruleLine;
    if (!line.starts_with(RuleLinePrefix)) {
        return {};
    }
    const std::string_view value = line.substr(RuleLinePrefix.size());
    if (EqualIgnoringCase(value, SkyRuleName)) {
        parameters.rule = DayRule::Sky;
    } else if (!EqualIgnoringCase(value, AscendantRuleName)) {
        return LineMessage(parameters.parameterFileName, ParameterLine::Rule);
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
    // only line 11's few bytes are asked for.
    std::size_t total = 0;
    while (!split.finished) {
        const bool tenEnded = split.ended >= ParameterLineCount;
        const std::size_t wanted = tenEnded
                                       ? MaxRuleLineBytes + 1 - split.ruleLine.size()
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
        // the run only when it broke off what may be a rule choice.
        if (failedWith != 0 &&
            (!tenEnded || (!split.ruleLine.empty() && MayBeRuleChoice(split.ruleLine)))) {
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
        failure = CheckRuleLine(split, parameters);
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
