// The events of the events file in the interface's language: each kind's
// name, the phases' symbols, the details' words, the rule of the Moon
// without course. The month view and the exports take them from here.
#pragma once

#include <QString>

#include "model/table/sky_event_rows.h"

namespace vestrel {

// "Новолуние", "Заход Луны", ...
QString EventKindName(SkyEventKind kind);

// A mark for the month grid: the phases' disc symbols, an eclipse's mark, a
// short sign for the rest ("" for kinds that the grid does not mark).
QString EventSymbol(SkyEventKind kind);

// The time of day of a row as "14:02", or "14:02:05" with seconds.
QString EventClock(const SkyEventRow& row, bool seconds = false);

// One line of a day's detail: "14:02 Новолуние", "09:40–14:02 Луна без
// курса (трин Сатурн)", "Луна не восходит"; the lunar days with their
// illuminated fraction and the Moon's age when the file gives them.
QString EventLine(const SkyEventRow& row, const SkyEvents& events);

// The details as words: "тип: полное, фаза в тени: 1.23, Луна над горизонтом"
// for an eclipse; the raw key=value for a key this list does not know.
QString EventDetailsText(const SkyEventRow& row);

// "традиционное (Солнце — Сатурн)" or "современное (Солнце — Плутон)".
QString VoidRuleName(mirzel::events::VoidRule rule);

// The sign's name of a two-letter abbreviation ("Ta": "Телец"), or the text.
QString SignOfAbbreviation(const QByteArray& abbreviation);

}  // namespace vestrel
