#include "run_result.h"

#include "model/place/birth_zone.h"

namespace vestrel {

RunResult MakeRunResult(QByteArray text, const Project& project) {
    RunResult result;
    result.text = std::move(text);
    result.table = ReadResultTable(result.text, &result.problem);
    if (result.table && !result.table->birthDate) {
        if (const std::optional<DateNumbers> birth = ReadDateNumbers(project.date))
            result.table->birthDate = CivilDate{birth->day, birth->month, birth->year, 0};
    }
    return result;
}

}  // namespace vestrel
