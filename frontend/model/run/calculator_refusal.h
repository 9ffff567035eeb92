// The calculator's refusal of a parameter line, told in the user's words: the
// main window's field by its label, what is wrong with the value typed there
// and the form the calculator expects.
#pragma once

#include <optional>

#include <QString>

#include "model/project/project.h"

namespace vestrel {

// The main window's input fields, one per parameter line it writes.
enum class ProjectField { Nick, Date, Time, Timezone, City, Shirota, Dolgota, Months, Progressii };

struct CalculatorRefusal {
    // The field to correct; none for the result file's line, which no field holds.
    std::optional<ProjectField> field;
    // "Дата (дд мм гггг): неверная дата «32 13 1975».", the expected form on
    // the next line, then the calculator's own line after a blank line.
    QString text;
};

// The field's label as the main window shows it, without the colon.
QString ProjectFieldLabel(ProjectField field);
// The form the calculator takes in the field, as a refusal names it: "Ожидаются
// целые часы от -16 до 16 …" for the zone; empty for a field of any text.
QString ProjectFieldExpectation(ProjectField field);

// For a line message of the calculator's parameter check ("Error in file
// temp.in: bad DATE defined in line 2"); nothing for any other message.
// project holds the values the parameter file was written from.
std::optional<CalculatorRefusal> ExplainCalculatorMessage(const QString& message,
                                                          const Project& project);

}  // namespace vestrel
