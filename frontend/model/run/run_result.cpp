/*
 * Builds a run's result by reading the events bytes and the table text separately, so a problem
 * with one is noted in its own string and leaves the other usable.
 */
#include "run_result.h"

#include <QCoreApplication>

#include "calendar/calendar.h"
#include "calendar/moment.h"
#include "model/text/text_codec.h"
#include "textfields/field_parse.h"

namespace vestrel {

RunResult MakeRunResult(QByteArray text, const Project& project,
                        const std::optional<QByteArray>& events) {
    RunResult result;
    if (events)
        result.events = ReadSkyEvents(*events, &result.eventsProblem);
    else
        result.eventsProblem =
            QCoreApplication::translate("vestrel::RunResult", "расчёт не оставил файла событий");
    // Moved first, since the table is then read from result.text; the parameter is spent after
    // this.
    result.text = std::move(text);
    result.table = ReadResultTable(result.text, &result.problem);
    if (result.table && !result.table->birthDate) {
        // The date as the calculator read it: BC years and Julian dates too.
        mirzel::Moment birth;
        birth.Init();
        if (mirzel::ParseDate(EncodeCp1251(project.date).toStdString(), birth) ==
                mirzel::ParseCode::Accepted &&
            birth.hasDate) {
            // Reached only with an accepted date: "1 1 -1" gives 1 January of year 0, while "no
            // date" leaves birthDate empty.
            result.table->birthDate = mirzel::DayToDate(birth.dayNumber);
        }
    }
    return result;
}

}  // namespace vestrel
