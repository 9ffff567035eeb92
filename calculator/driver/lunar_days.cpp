/*
 * Runs a lunar-day search and turns each day it finds into a table line, an events note and a
 * console progress text. RunLunarDays opens both output files, then hands a callback to
 * FindLunarDays, which picks the search by rule and reports every day through that callback while
 * the search is still going. The lambdas share the open files and the progress flag, so a failure
 * at any step can release the files before FailRun ends the run. The events file is finished only
 * after the table is closed and the search is complete.
 */
#include "driver/lunar_days.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "calendar/julian_day.h"
#include "driver/events_output.h"
#include "driver/result_file.h"
#include "driver/sky_rule.h"

namespace mirzel {

namespace {

// Pads values from 0 to 9: 5 gives "05", 12 stays "12".
std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// "12.03.1975 14:30:00": the local date and time of day.
std::string ClockText(const Moment& m) {
    const CivilDate date = m.GetDate();
    const TimeParts time = m.GetTime();
    return std::to_string(date.day) + "." + TwoDigits(date.month) + "." +
           std::to_string(date.year) + " " + TwoDigits(time.hour) + ":" + TwoDigits(time.minute) +
           ":" + TwoDigits(time.second);
}

}  // namespace

LunarDayRun FindLunarDays(const RunParameters& parameters, const DayHandler& onDay,
                          MoonSumming summing, const SearchCaps& caps) {
    DayLines lines{parameters.subject.birth, parameters.progressions, 0, onDay};
    LunarDayRun run;
    if (parameters.rule == DayRule::Sky) {
        SkySearch search;
        run.finished = FindSkyLunarDays(parameters, search, lines);
        run.capReached = search.capReached;
        run.stoppedAt = search.stoppedAt;
        run.evaluations.preciseMoons = search.newMoonPositions + search.moonTrack.preciseMoons;
        run.evaluations.interpolatedMoons = search.moonTrack.interpolations;
        run.evaluations.walkedRises = search.walkedRises;
    } else {
        AscendantSearch search;
        search.summing = summing;
        search.caps = caps;
        run.finished = FindAscendantLunarDays(parameters, search, lines);
        run.capReached = search.capReached;
        // Copied whether or not a cap was hit, so stoppedAt tells where the search failed only
        // when capReached is set.
        run.stoppedAt = search.current;
        run.evaluations = search.evaluations;
    }
    run.lines = lines.dayCount;
    // Has to follow the branches: the Ascendant branch assigns evaluations as a whole and would
    // overwrite a count set earlier.
    run.evaluations.lines = lines.dayCount;
    return run;
}

ChartEvaluations RunLunarDays(const RunParameters& parameters,
                              void (*showProgress)(std::string_view), MoonSumming summing,
                              const SearchCaps& caps) {
    ResultFile file;
    // Progress text ends without a line break, so once some is shown, a failure message must start
    // with one.
    bool progressShown = false;
    const auto failOn = [&](const ResultFileStatus& status) {
        if (status.Ok()) {
            return;
        }
        CloseResultFile(file);
        FailRun((progressShown ? "\r\n" : "") +
                ResultFileMessage(parameters.resultFileName, status));
    };

    EventsOutput eventsOutput;
    const auto failOnEvents = [&](const ResultFileStatus& status) {
        if (!status.Ok()) {
            DropEventsFile(eventsOutput);
            CloseResultFile(file);
            FailRun((progressShown ? "\r\n" : "") +
                    ResultFileMessage(parameters.eventsFileName, status));
        }
    };

    failOn(OpenResultFile(parameters, file));
    // Both files are opened before the search, so a name that cannot be created fails before any
    // day is computed.
    failOnEvents(OpenEventsFile(parameters, eventsOutput));
    const auto showDay = [&](const LunarDayStart& day) {
        // The line is written before its progress is shown; a failed write therefore ends the run
        // without announcing that day.
        failOn(WriteResultLine(file, day.start, day.progression, day.moon, day.lunarDay));
        NoteTableDay(eventsOutput, day.start, day.lunarDay);
        // The prefix takes 5 bytes and the blanks 11, leaving 16 for digits; day 12 makes 18 bytes
        // in all. Nothing terminates the text, so its length comes from end.
        std::array<char, 32> progress{};
        const std::string_view prefix = "\rDay ";
        const std::string_view blanks = "           ";  // 11: wipes a longer earlier text
        char* end = std::copy(prefix.begin(), prefix.end(), progress.data());
        end = std::to_chars(end, progress.data() + progress.size(), day.dayCount).ptr;
        end = std::copy(blanks.begin(), blanks.end(), end);
        showProgress(
            std::string_view(progress.data(), static_cast<std::size_t>(end - progress.data())));
        progressShown = true;
    };
    const LunarDayRun run = FindLunarDays(parameters, showDay, summing, caps);
    // Closed ahead of the cap check, so an error on closing is reported first and notConverged has
    // no result file left to close.
    failOn(CloseResultFile(file));
    const auto notConverged = [&](const Moment& near) {
        DropEventsFile(eventsOutput);
        FailRun((progressShown ? "\r\n" : "") + std::string("Search did not converge near ") +
                ClockText(near));
    };
    if (run.capReached) {
        notConverged(run.stoppedAt);
    }
    if (run.finished) {
        // A producer's search that reached its cap ends the run as the
        // table's own does, at the local time it got to.
        const EventsEnd events = FinishEventsFile(parameters, eventsOutput);
        // Checked before the file status, so a search that stopped at its cap is reported as that
        // and not as a file error.
        if (!events.outcome.converged) {
            notConverged(LocalMoment(parameters.subject.birth, events.outcome.stoppedUt));
        }
        failOnEvents(events.file);
    }
    DropEventsFile(eventsOutput);
    // A search that ended early without a cap, as with no birth date, returns normally but shows
    // no closing message.
    if (run.finished) {
        showProgress("\r\nAll done OK\r\n");
    }
    return run.evaluations;
}

}  // namespace mirzel
