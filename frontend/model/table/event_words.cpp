/*
 * Turns rows of the events file into text in the interface's language. EventLine joins the clock,
 * the symbol, the kind's name and the details; the other functions supply these pieces and can be
 * used alone. The fixed words lie in constant tables as Russian source texts and are translated at
 * each call, so a new translator takes effect the next time a text is asked for. Names and values
 * that the tables do not know are passed on as they stand, and no state is kept between calls.
 */
#include "model/table/event_words.h"

#include <array>
#include <string_view>

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "model/table/result_table.h"

namespace vestrel {

namespace {

// Must equal the context written out in the QT_TRANSLATE_NOOP marks: the lookup goes by context
// and source text together, and a difference would leave the words untranslated. The marks repeat
// it as a literal because Qt's extraction tool reads the source, not the value of a constant.
constexpr char Context[] = "vestrel::EventWords";

// Gives the source text itself, the Russian words, when no translation is loaded. The extraction
// tool cannot see a text passed in a variable, so each text that comes here needs its own
// QT_TRANSLATE_NOOP mark.
QString Tr(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// Indexed by the kind, as SkyEventKindRows.
constexpr std::array<const char*, mirzel::events::SkyEventKindRows.size()> KindNames{
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Начало лунного дня"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Новолуние"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Первая четверть"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Полнолуние"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Последняя четверть"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Восход Луны"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Заход Луны"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Луна не восходит"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Луна не заходит"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Восход Солнца"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Заход Солнца"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Начало гражданских сумерек"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Конец гражданских сумерек"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Полярный день"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Полярная ночь"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Перигей"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Апогей"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Лунное затмение"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Контакт лунного затмения"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Солнечное затмение"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Солнечное затмение в месте"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Контакт солнечного затмения"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Луна входит в знак"),
    QT_TRANSLATE_NOOP("vestrel::EventWords", "Луна без курса"),
};

// A value as the file spells it and its untranslated source text. Both point at literals, so a
// table of them can be constexpr.
struct Word {
    std::string_view value;
    const char* text;
};

// One list serves the keys "type", "aspect" and "planet". That works because their values do not
// clash: "total" is a type, "trine" an aspect, "mars" a planet. If a value stood here twice, the
// first entry would win.
constexpr Word ValueWords[] = {
    {"conjunction", QT_TRANSLATE_NOOP("vestrel::EventWords", "соединение")},
    {"sextile", QT_TRANSLATE_NOOP("vestrel::EventWords", "секстиль")},
    {"square", QT_TRANSLATE_NOOP("vestrel::EventWords", "квадрат")},
    {"trine", QT_TRANSLATE_NOOP("vestrel::EventWords", "трин")},
    {"opposition", QT_TRANSLATE_NOOP("vestrel::EventWords", "оппозиция")},
    {"none", QT_TRANSLATE_NOOP("vestrel::EventWords", "без аспекта с входа в знак")},
    {"sun", QT_TRANSLATE_NOOP("vestrel::EventWords", "Солнце")},
    {"mercury", QT_TRANSLATE_NOOP("vestrel::EventWords", "Меркурий")},
    {"venus", QT_TRANSLATE_NOOP("vestrel::EventWords", "Венера")},
    {"mars", QT_TRANSLATE_NOOP("vestrel::EventWords", "Марс")},
    {"jupiter", QT_TRANSLATE_NOOP("vestrel::EventWords", "Юпитер")},
    {"saturn", QT_TRANSLATE_NOOP("vestrel::EventWords", "Сатурн")},
    {"uranus", QT_TRANSLATE_NOOP("vestrel::EventWords", "Уран")},
    {"neptune", QT_TRANSLATE_NOOP("vestrel::EventWords", "Нептун")},
    {"pluto", QT_TRANSLATE_NOOP("vestrel::EventWords", "Плутон")},
    {"penumbral", QT_TRANSLATE_NOOP("vestrel::EventWords", "полутеневое")},
    {"partial", QT_TRANSLATE_NOOP("vestrel::EventWords", "частное")},
    {"total", QT_TRANSLATE_NOOP("vestrel::EventWords", "полное")},
    {"annular", QT_TRANSLATE_NOOP("vestrel::EventWords", "кольцеобразное")},
    {"hybrid", QT_TRANSLATE_NOOP("vestrel::EventWords", "гибридное")},
};

// Compares exact bytes, so "Sun" would not find "sun".
QString ValueWord(const QByteArray& value) {
    for (const Word& word : ValueWords)
        if (value == QByteArrayView(word.value.data(), qsizetype(word.value.size())))
            return Tr(word.text);
    // An unlisted value stays visible in the file's own spelling instead of vanishing from the
    // line.
    return QString::fromLatin1(value);
}

QString Number(const QByteArray& value) {
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? QLocale().toString(number, 'f', 3) : QString::fromLatin1(value);
}

// Pads to at least two digits, 7 to "07"; a longer number is not cut.
QString Two(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// "2000-01-01T23:30:00Z" on the file's local clock: "02:30".
QString LocalClockOf(const QByteArray& iso, int zoneMinutes) {
    // An instant that cannot be read is shown as its raw text.
    const std::optional<qint64> universal = IsoUniversalSeconds(iso);
    if (!universal)
        return QString::fromLatin1(iso);
    // With zoneMinutes 180, 23:30 is second 84600 of its day; adding 10800 gives 95400, which the
    // next step brings down to 9000, or 02:30. The change of date is not shown.
    const qint64 local = *universal + qint64(zoneMinutes) * 60;
    // In C++ the remainder takes the sign of the dividend, so instants before the count's zero
    // need the second step: -3600 stays -3600, then becomes 82800, which is 23:00.
    const qint64 second = ((local % 86400) + 86400) % 86400;
    // Seconds are cut, not rounded, as in EventClock without seconds, so both ends of a span are
    // treated alike.
    return Two(int(second / 3600)) + QLatin1Char(':') + Two(int(second / 60 % 60));
}

}  // namespace

// The enum's value is the index, unchecked. KindNames must follow the enum's order: a name too few
// would still compile and leave a null pointer at the end.
QString EventKindName(SkyEventKind kind) {
    return Tr(KindNames[std::size_t(kind)]);
}

QString EventSymbol(SkyEventKind kind) {
    switch (kind) {
    case SkyEventKind::NewMoon:
        return QStringLiteral("●");
    case SkyEventKind::FirstQuarter:
        return QStringLiteral("◐");
    case SkyEventKind::FullMoon:
        return QStringLiteral("○");
    case SkyEventKind::LastQuarter:
        return QStringLiteral("◑");
    // Both eclipse kinds share one mark. The other solar eclipse kind and the contacts fall to the
    // default.
    case SkyEventKind::LunarEclipse:
    case SkyEventKind::SolarEclipseLocal:
        return QStringLiteral("◆");
    case SkyEventKind::Perigee:
        // The third argument tells the translator what the single letter stands for and keeps it
        // apart from the same letter used elsewhere.
        return QCoreApplication::translate("vestrel::EventWords", "П", "the perigee's mark");
    case SkyEventKind::Apogee:
        return QCoreApplication::translate("vestrel::EventWords", "А", "the apogee's mark");
    // EventLine tests for this empty string and then leaves out the space after the symbol too.
    default:
        return QString();
    }
}

// The row's hour and minute are used as they are, with no zone shift; only the "end" detail, a
// universal time, needs one.
QString EventClock(const SkyEventRow& row, bool seconds) {
    QString text = Two(row.hour) + QLatin1Char(':') + Two(row.minute);
    if (seconds)
        text += QLatin1Char(':') + Two(row.second);
    return text;
}

// Each detail adds at most one part, in the order the row holds them. Fractions become
// percentages: "illuminated" 0.523 reads "освещено 52,3%" in a Russian locale. The magnitudes go
// through Number(), which keeps text it cannot read.
QString EventDetailsText(const SkyEventRow& row) {
    QStringList parts;
    for (const auto& [key, value] : row.details) {
        // The order of the branches matters for "planet": its "none" is caught before the branch
        // shared with "aspect", or the phrase for "none" would appear twice. For "moon_up" and
        // "sun_up" any value but "yes" reads as below the horizon. A key without a branch comes
        // out as key=value, so a new one in the file still shows.
        if (key == "day")
            parts << QCoreApplication::translate("vestrel::EventWords", "день %1")
                         .arg(QString::fromLatin1(value));
        else if (key == "illuminated")
            parts << QCoreApplication::translate("vestrel::EventWords", "освещено %1%")
                         .arg(QLocale().toString(value.toDouble() * 100, 'f', 1));
        else if (key == "age_days")
            parts << QCoreApplication::translate("vestrel::EventWords", "возраст Луны %1 сут.")
                         .arg(QLocale().toString(value.toDouble(), 'f', 2));
        else if (key == "distance_km")
            parts << QCoreApplication::translate("vestrel::EventWords", "%1 км")
                         .arg(QLocale().toString(value.toDouble(), 'f', 0));
        else if (key == "type")
            parts << ValueWord(value);
        else if (key == "umbral_magnitude")
            parts << QCoreApplication::translate("vestrel::EventWords", "фаза в тени %1")
                         .arg(Number(value));
        else if (key == "penumbral_magnitude")
            parts << QCoreApplication::translate("vestrel::EventWords", "фаза в полутени %1")
                         .arg(Number(value));
        else if (key == "magnitude")
            parts
                << QCoreApplication::translate("vestrel::EventWords", "фаза %1").arg(Number(value));
        else if (key == "obscuration")
            parts << QCoreApplication::translate("vestrel::EventWords", "закрыто %1% диска")
                         .arg(QLocale().toString(value.toDouble() * 100, 'f', 1));
        else if (key == "moon_up")
            parts << (value == "yes" ? QCoreApplication::translate("vestrel::EventWords",
                                                                   "Луна над горизонтом")
                                     : QCoreApplication::translate("vestrel::EventWords",
                                                                   "Луна под горизонтом"));
        else if (key == "sun_up")
            parts << (value == "yes" ? QCoreApplication::translate("vestrel::EventWords",
                                                                   "Солнце над горизонтом")
                                     : QCoreApplication::translate("vestrel::EventWords",
                                                                   "Солнце под горизонтом"));
        else if (key == "contact")
            parts << QString::fromLatin1(value);
        else if (key == "sign")
            parts << SignOfAbbreviation(value);
        else if (key == "planet" && value == "none")
            continue;  // the aspect's "none" says it: the Moon void from its ingress
        else if (key == "aspect" || key == "planet")
            parts << ValueWord(value);
        else if (key == "end" || key == "end_local")
            continue;  // the period's end is in its time span
        else
            parts << QString::fromLatin1(key + '=' + value);
    }
    // Skipped keys added nothing to the list, so no empty piece stands between commas. No parts
    // give an empty string, and EventLine then writes no brackets.
    return parts.join(QStringLiteral(", "));
}

QString EventLine(const SkyEventRow& row, const SkyEvents& events) {
    const QString name = EventKindName(row.kind);
    // These kinds describe a day rather than a moment, so the name stands alone, without clock,
    // symbol or details.
    if (row.kind == SkyEventKind::NoMoonrise || row.kind == SkyEventKind::NoMoonset ||
        row.kind == SkyEventKind::PolarDay || row.kind == SkyEventKind::PolarNight)
        return name;
    QString time = EventClock(row);
    if (row.kind == SkyEventKind::VoidOfCourse) {
        // Without an "end" the line keeps only the starting time. "end" is universal time, hence
        // the file's zone offset.
        if (const std::optional<QByteArray> end = row.Detail("end"))
            time += QStringLiteral("–") + LocalClockOf(*end, events.zoneMinutes);
    }
    // A new moon at 14:02 without details becomes "14:02 ● Новолуние"; with details they follow in
    // brackets.
    const QString symbol = EventSymbol(row.kind);
    QString line = time + QLatin1Char(' ');
    if (!symbol.isEmpty())
        line += symbol + QLatin1Char(' ');
    line += name;
    const QString details = EventDetailsText(row);
    if (!details.isEmpty())
        line += QStringLiteral(" (") + details + QLatin1Char(')');
    return line;
}

// Any rule other than Modern gets the traditional wording.
QString VoidRuleName(mirzel::events::VoidRule rule) {
    return rule == mirzel::events::VoidRule::Modern
               ? QCoreApplication::translate("vestrel::EventWords", "современное (Солнце — Плутон)")
               : QCoreApplication::translate("vestrel::EventWords",
                                             "традиционное (Солнце — Сатурн)");
}

QString SignOfAbbreviation(const QByteArray& abbreviation) {
    // The signs' names as the interface speaks; the table's exports keep
    // their own Russian ones.
    static constexpr std::array<const char*, 12> names{
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Овен"),
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Телец"),
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Близнецы"),
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Рак"),
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Лев"),
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Дева"),
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Весы"),
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Скорпион"),
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Стрелец"),
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Козерог"),
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Водолей"),
        QT_TRANSLATE_NOOP("vestrel::EventWords", "Рыбы")};
    // The position in `names` is the index that SignAbbreviation takes, so the two must keep one
    // order: "Ta" matches at index 1 and gives "Телец".
    for (int sign = 0; sign < 12; ++sign)
        if (SignAbbreviation(sign) == abbreviation)
            return Tr(names[std::size_t(sign)]);
    // An unknown abbreviation is shown as it came.
    return QString::fromLatin1(abbreviation);
}

}  // namespace vestrel
