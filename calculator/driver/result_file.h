// The result file: two heading lines about the person and the place, the
// column titles, one table line per lunar day. Single-byte text, CR LF after
// every line, byte 248 as the degree sign; name and city copied byte for
// byte. The texts are made by pure functions; the file operations report the
// system's error number of a failed create or write.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "calendar/arc_position.h"
#include "calendar/moment.h"
#include "driver/parameters.h"

namespace mirzel {

// The two heading lines and the column titles, each ended by CR LF. Under
// the sky rule the second line ends in ", Rule = SKY".
std::string ResultHeading(const RunParameters& parameters);

// The Moon's place as degrees within the sign, sign and minutes: "12Ar34";
// six blanks when the angle is not valid.
std::string MoonText(const ArcPosition& moon);

// One table line ended by CR LF; the progression column only with
// progressions on.
std::string ResultTableLine(const Moment& current, const Moment& progression,
                            const ArcPosition& moon, std::uint16_t lunarDay, bool progressions);

struct ResultFile {
    std::FILE* stream = nullptr;
    bool progressions = false;
};

enum class ResultFileFault { None, Create, Write };

struct ResultFileStatus {
    ResultFileFault fault = ResultFileFault::None;
    int errorNumber = 0;  // errno of the failed call

    bool Ok() const { return fault == ResultFileFault::None; }
};

// "Can not create file X. Error code = N" or "Error write file X. Error code = N".
std::string ResultFileMessage(const std::string& fileName, const ResultFileStatus& status);

// Creates resultFileName (an existing file is cut to nothing) and writes the
// heading from the birth as the parameters hold it.
ResultFileStatus OpenResultFile(const RunParameters& parameters, ResultFile& file);

ResultFileStatus WriteResultLine(ResultFile& file, const Moment& current, const Moment& progression,
                                 const ArcPosition& moon, std::uint16_t lunarDay);

// Flushes and closes; a failed flush is a failed write. Closing a file that
// is not open does nothing.
ResultFileStatus CloseResultFile(ResultFile& file);

}  // namespace mirzel
