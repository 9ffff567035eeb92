// How place names are compared in the city search: case folded, "ё" as "е",
// Latin letters without their accents, hyphens as blanks. The index
// generator and the search use this one rule, so a typed prefix and a stored
// name meet in the same form.
#pragma once

#include <QString>
#include <QStringView>

namespace vestrel {

QString FoldPlaceName(QStringView name);

}  // namespace vestrel
