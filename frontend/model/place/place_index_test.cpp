/*
 * Checks the place search from typed text to what the user sees: how names are folded and ranked,
 * how a match turns into a list entry or a field value, and whether angles survive the trip back
 * through the field parser. Two sources feed it: the compiled-in index, for real names and data
 * coverage, and small tab-separated texts, which pin down ranking and wording exactly. A match
 * carries a pointer to its place record along with the spelling that was found, so each test keeps
 * its index alive while it uses the matches. The regions test also reads the raw GeoNames and
 * mapping files and compares them with the built index.
 */
#include "model/place/place_index.h"

#include <cmath>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "model/place/place_names.h"
#include "model/text/text_codec.h"
#include "textfields/field_parse.h"

namespace vestrel {

namespace {

// Gives an empty string when nothing is found, so a failed search shows up as an unequal
// comparison instead of a front() call on an empty list.
std::string FirstZone(const char* typed) {
    const std::vector<PlaceMatch> found = PlaceIndex::Builtin().Find(QString::fromUtf8(typed), 10);
    return found.empty() ? std::string() : found.front().place->zoneId.toByteArray().toStdString();
}

// The compiled-in GeoNames index.
TEST(PlaceIndexTest, TypedPrefixesFindTheirPlacesFirst) {
    const PlaceIndex& index = PlaceIndex::Builtin();
    ASSERT_GT(index.Size(), 20000u);
    // The expected name is the spelling that matched, not one fixed name per place: "Санкт",
    // "Sankt-Pet" and "Saint P" reach the same city under three names. Case and leading spaces
    // don't count, as "моск" and "  NOVOSIB" show. Populations are lower bounds, so small changes
    // in the data don't break the rows.
    const struct {
        const char* typed;
        const char* name;
        const char* zone;
        qint64 minimumPopulation;
    } cases[] = {
        {"Моск", "Москва", "Europe/Moscow", 10000000},
        {"моск", "Москва", "Europe/Moscow", 10000000},
        {"Санкт", "Санкт-Петербург", "Europe/Moscow", 4000000},
        {"Sankt-Pet", "Sankt-Peterburg", "Europe/Moscow", 4000000},
        {"Новосиб", "Новосибирск", "Asia/Novosibirsk", 1000000},
        {"  NOVOSIB", "Novosibirsk", "Asia/Novosibirsk", 1000000},
        {"Kolkata", "Kolkata", "Asia/Kolkata", 4000000},
        // The later word of its own name before other places' aliases.
        {"Петербург", "Санкт-Петербург", "Europe/Moscow", 4000000},
        {"Saint P", "Saint Petersburg", "Europe/Moscow", 4000000},
    };
    for (const auto& c : cases) {
        const std::vector<PlaceMatch> found = index.Find(QString::fromUtf8(c.typed), 10);
        // Must be an ASSERT: the lines after it call front(), which is undefined on an empty
        // vector. It leaves the whole test, so the rows after a failing one don't run.
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(found.front().name.toStdString(), c.name) << c.typed;
        EXPECT_EQ(found.front().place->zoneId.toByteArray().toStdString(), c.zone) << c.typed;
        EXPECT_GE(found.front().place->population, c.minimumPopulation) << c.typed;
        EXPECT_LE(found.size(), 10u);
    }
    // ё and е alike: both spellings reach Oryol, and it shows with its ё.
    const std::vector<PlaceMatch> withYo = index.Find(u"Орёл", 5);
    const std::vector<PlaceMatch> withE = index.Find(u"Орел", 5);
    ASSERT_FALSE(withYo.empty());
    ASSERT_FALSE(withE.empty());
    // Both matches come from the same index, so equal pointers mean the same record, not just two
    // places of the same name. The latitude then tells which place of that name it is.
    EXPECT_EQ(withYo.front().place, withE.front().place);
    EXPECT_NEAR(withE.front().place->latitude, 52.97, 0.05);
    EXPECT_TRUE(index.Find(u"Жжжжжжж", 5).empty());
    // Blank input finds nothing, although an empty prefix would fit any name.
    EXPECT_TRUE(index.Find(u"   ", 5).empty());
    EXPECT_EQ(FirstZone("Kathmandu"), "Asia/Kathmandu");
}

TEST(PlaceIndexTest, ExactNamesFirstThenPrefixesThenWordsEachByPopulation) {
    // C lines hold a country's code, Russian name and English name; R lines a region's key, ISO
    // code and the same two names. City lines start with population, latitude, longitude, country,
    // zone and region key, and end with the names. "broken line" fits none of these and is
    // dropped, so five places remain.
    const QByteArray text =
        "C\tAA\tСтрана\tLand\n"
        "R\tAA.01\tAA-X\tОбласть\tShire\n"
        "900\t1\t2\tAA\tZone/Big\tAA.01\t\t\t1\tNew Town\tNeu Stadt\n"
        "500\t3\t4\tAA\tZone/Mid\t\t\t\t1\tTownsend\n"
        "300\t5\t6\tAA\tZone/Small\tAA.09\t1\t\t1\tTown\tТаун\n"
        "broken line\n"
        "100\t7\t8\tZZ\tZone/Tiny\t\t\t\t1\tOld Town\n"
        "50\t9\t9\tAA\tZone/Tiny\t\t\t\t1\tTownly\tTown\n";
    const PlaceIndex index = PlaceIndex::FromText(text);
    ASSERT_EQ(index.Size(), 5u);
    std::vector<std::string> order;
    // For "town" the exact name comes first (Town, 300), then names that begin with it (Townsend
    // 500, Townly 50), then names with it as a later word (New Town 900, Old Town 100). Population
    // decides only within a group, which is why the largest place comes fourth.
    for (const PlaceMatch& m : index.Find(u"town", 10))
        order.push_back(PlaceName(*m.place, PlaceLanguage::English).toStdString());
    // Townly's own name begins with it: that goes before its alias "Town".
    EXPECT_EQ(order,
              (std::vector<std::string>{"Town", "Townsend", "Townly", "New Town", "Old Town"}));
    EXPECT_EQ(index.Find(u"town", 3).size(), 3u);
    // The limit cuts the list after ranking. If it cut earlier, a limit of 1 could return New Town
    // with its 900 people instead of the exact match with 300.
    EXPECT_EQ(index.Find(u"town", 1).front().place->population, 300);
    EXPECT_EQ(index.Find(u"stadt", 10).front().name.toStdString(), "Neu Stadt");

    // Areas: known ones by name, an unknown region left out, an unknown
    // country by its code.
    const auto entry = [&index](const char16_t* typed, PlaceLanguage language) {
        return PlaceEntryText(index.Find(typed, 1).front(), language).toStdString();
    };
    // New Town gives no Russian name, so its main name is shown even in the Russian entry, while
    // region and country still appear in Russian.
    EXPECT_EQ(entry(u"new", PlaceLanguage::Russian),
              "New Town — Область, Страна, 1°00′ с. ш., 2°00′ в. д.");
    // The spelling that matched goes in brackets when it differs from the name shown: "neu" hit
    // the alias Neu Stadt, but the entry leads with New Town.
    EXPECT_EQ(entry(u"neu", PlaceLanguage::English),
              "New Town (Neu Stadt) — Shire, Land, 1°00′ N, 2°00′ E");
    EXPECT_EQ(entry(u"town", PlaceLanguage::Russian),
              "Таун (Town) — Страна, 5°00′ с. ш., 6°00′ в. д.");
    EXPECT_EQ(entry(u"таун", PlaceLanguage::English), "Town (Таун) — Land, 5°00′ N, 6°00′ E");
    EXPECT_EQ(entry(u"old", PlaceLanguage::Russian), "Old Town — ZZ, 7°00′ с. ш., 8°00′ в. д.");
    EXPECT_EQ(index.Find(u"town", 1).front().place->region, nullptr);
}

// A match through a place's own names (GeoNames' main and ASCII names, the
// Russian and the English one) goes before any match through an alias,
// however populous the place of the alias.
TEST(PlaceIndexTest, OwnNamesBeforeAliases) {
    // The three fields before the names say which names are the place's own: the position of the
    // Russian name, that of the English name, both counted from 0, and how many leading names are
    // main ones. For Kiev, "2, 3, 2" picks Киев as Russian, Kyiv as English, and Kiev and Kyjiw as
    // main names. An empty position falls back to the main name, and names outside these are
    // aliases.
    const QByteArray text =
        "C\tAA\tСтрана\tLand\n"
        "1000\t1\t1\tAA\tZone/A\t\t\t\t1\tCity of Lon\tЛондонське Сіті\tLondon\n"
        "1000\t2\t2\tAA\tZone/A\t\t1\t\t1\tLondon\tЛондон\n"
        "900\t3\t3\tAA\tZone/A\t\t1\t\t1\tAlma\tАльма\tАлма\n"
        "800\t4\t4\tAA\tZone/A\t\t1\t\t1\tAlmaty\tАлматы\tАлма-Ата\n"
        "700\t5\t5\tAA\tZone/A\t\t2\t3\t2\tKiev\tKyjiw\tКиев\tKyiv\n"
        "600\t6\t6\tAA\tZone/A\t\t\t\t1\tKyivka\tKyjiw\n";
    const PlaceIndex index = PlaceIndex::FromText(text);
    const auto first = [&index](const char16_t* typed, PlaceLanguage language) {
        const std::vector<PlaceMatch> found = index.Find(typed, 10);
        return found.empty() ? std::string()
                             : PlaceEntryText(found.front(), language).toStdString();
    };
    // City of Lon has the same population as London and stands before it in the text, so neither
    // size nor input order can put London first. For "Лон" it matches through an alias; for "Lon"
    // its own name matches too, but only at a later word, which ranks below London's beginning.
    const struct {
        const char16_t* typed;
        PlaceLanguage language;
        const char* entry;
    } cases[] = {
        {u"Лон", PlaceLanguage::Russian, "Лондон — Страна, 2°00′ с. ш., 2°00′ в. д."},
        {u"Lon", PlaceLanguage::Russian, "Лондон (London) — Страна, 2°00′ с. ш., 2°00′ в. д."},
        {u"London", PlaceLanguage::English, "London — Land, 2°00′ N, 2°00′ E"},
        // A beginning of its own name outranks another place's exact alias.
        {u"Алма", PlaceLanguage::Russian, "Алматы — Страна, 4°00′ с. ш., 4°00′ в. д."},
        // The English name and the ASCII one are the place's own.
        {u"Kyiv", PlaceLanguage::English, "Kyiv — Land, 5°00′ N, 5°00′ E"},
        {u"Kyjiw", PlaceLanguage::English, "Kyiv (Kyjiw) — Land, 5°00′ N, 5°00′ E"},
        {u"Kiev", PlaceLanguage::Russian, "Киев (Kiev) — Страна, 5°00′ с. ш., 5°00′ в. д."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(first(c.typed, c.language), c.entry) << QString::fromUtf16(c.typed).toStdString();
    // The alias match still follows, its Ukrainian spelling not shown.
    const std::vector<PlaceMatch> lon = index.Find(u"Лон", 10);
    // Ranking aliases lower must not drop them: both places have to be in the list.
    ASSERT_EQ(lon.size(), 2u);
    EXPECT_EQ(PlaceEntryText(lon[1], PlaceLanguage::Russian).toStdString(),
              "City of Lon — Страна, 1°00′ с. ш., 1°00′ в. д.");
    EXPECT_EQ(PlaceFieldName(*index.Find(u"Kyiv", 1).front().place, PlaceLanguage::English)
                  .toStdString(),
              "Kyiv");
}

// Alike entries are told apart by their coordinates to the second.
TEST(PlaceIndexTest, EntriesThatReadAlikeShowSeconds) {
    const QByteArray text =
        "C\tAA\tСтрана\tLand\n"
        "900\t10.0001\t20\tAA\tZone/A\t\t\t\t1\tTwin\n"
        "800\t10.0049\t20\tAA\tZone/A\t\t\t\t1\tTwin\n"
        "700\t11\t20\tAA\tZone/A\t\t\t\t1\tTwin\n";
    const PlaceIndex index = PlaceIndex::FromText(text);
    // The whole list goes in at once, because whether an entry needs seconds depends on the
    // others. To the minute, 10.0001 and 10.0049 both read 10°00′; in seconds they round to 36000
    // and 36018, so they differ as 00″ and 18″. The third already differs at 11°00′ and keeps the
    // short form.
    const QStringList entries = PlaceEntryTexts(index.Find(u"twin", 10), PlaceLanguage::Russian);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].toStdString(), "Twin — Страна, 10°00′00″ с. ш., 20°00′00″ в. д.");
    EXPECT_EQ(entries[1].toStdString(), "Twin — Страна, 10°00′18″ с. ш., 20°00′00″ в. д.");
    EXPECT_EQ(entries[2].toStdString(), "Twin — Страна, 11°00′ с. ш., 20°00′ в. д.");
}

// The compiled-in index: Russian names down to the region, the place's own
// name rather than an alias of another language or time.
TEST(PlaceIndexTest, BuiltinPlacesReadInTheirLanguage) {
    const PlaceIndex& index = PlaceIndex::Builtin();
    const struct {
        const char16_t* typed;
        PlaceLanguage language;
        const char* entry;  // the first entry's start
        const char* field;  // what choosing it writes
    } cases[] = {
        {u"Новосиб", PlaceLanguage::Russian,
         "Новосибирск — Новосибирская область, Россия, 55°02′ с. ш., 82°56′ в. д.", "Новосибирск"},
        {u"Novosib", PlaceLanguage::English, "Novosibirsk — Russian Federation, 55°02′ N, 82°56′ E",
         "Novosibirsk"},
        {u"London", PlaceLanguage::Russian, "Лондон (London) — England, Великобритания, 51°31′",
         "Лондон"},
        {u"London", PlaceLanguage::English, "London — England, United Kingdom, 51°31′ N, 0°08′ W",
         "London"},
        {u"Лондан", PlaceLanguage::Russian, "Лондон (Лондан) — ", "Лондон"},
        // Found through a Ukrainian alias, which is not shown.
        {u"Лондонське", PlaceLanguage::Russian,
         "City of London — England, Великобритания, 51°31′ с. ш., 0°06′ з. д.", "City of London"},
        {u"Asumumbay", PlaceLanguage::Russian, "Мумбаи (Asumumbay) — ", "Мумбаи"},
        {u"Екатеринослав", PlaceLanguage::Russian,
         "Днепропетровск (Екатеринослав) — "
         "Днепропетровская область, Украина",
         "Днепропетровск"},
        {u"Istanbul", PlaceLanguage::Russian, "Стамбул (İstanbul) — Турция, 41°01′", "Стамбул"},
        {u"Istanbul", PlaceLanguage::English, "İstanbul — ", "Istanbul"},
        {u"Tromsø", PlaceLanguage::English, "Tromsø — ", "Tromso"},
        {u"São Paulo", PlaceLanguage::Russian, "Сан-Паулу (São Paulo) — ", "Сан-Паулу"},
        {u"São Paulo", PlaceLanguage::English, "São Paulo — ", "Sao Paulo"},
        {u"Москва", PlaceLanguage::Russian, "Москва — Россия, 55°45′", "Москва"},
        {u"Алматы", PlaceLanguage::Russian, "Алматы — Алма-Ата, Казахстан", "Алматы"},
        {u"Алма", PlaceLanguage::Russian, "Алматы — Алма-Ата, Казахстан", "Алматы"},
        {u"Лон", PlaceLanguage::Russian, "Лондон — England, Великобритания", "Лондон"},
        {u"Lon", PlaceLanguage::Russian, "Лондон (London) — England", "Лондон"},
        // CLDR's zone cities under the zone's newer id.
        {u"Kolkata", PlaceLanguage::Russian, "Калькутта (Kolkata) — ", "Калькутта"},
        {u"Ho Chi", PlaceLanguage::Russian, "Хошимин (Ho Chi Minh City) — ", "Хошимин"},
        {u"Kyiv", PlaceLanguage::Russian, "Киев (Kyiv) — ", "Киев"},
        // The weather locations' Russian and English names.
        {u"Beijing", PlaceLanguage::Russian, "Пекин (Beijing) — ", "Пекин"},
        {u"New Delhi", PlaceLanguage::Russian, "Нью-Дели (New Delhi) — ", "Нью-Дели"},
        {u"New York", PlaceLanguage::Russian, "Нью-Йорк (New York) — New York, США", "Нью-Йорк"},
        {u"Montr", PlaceLanguage::Russian, "Монреаль (Montréal) — ", "Монреаль"},
        {u"Belo Horiz", PlaceLanguage::Russian, "Белу-Оризонте (Belo Horizonte) — ",
         "Белу-Оризонте"},
        {u"Osaka", PlaceLanguage::Russian, "Осака (Osaka) — Ōsaka, Япония", "Осака"},
        {u"Kiev", PlaceLanguage::English, "Kyiv (Kiev) — ", "Kyiv"},
        {u"New York", PlaceLanguage::English, "New York — United States", "New York"},
    };
    for (const auto& c : cases) {
        const std::vector<PlaceMatch> found = index.Find(c.typed, 12);
        ASSERT_FALSE(found.empty()) << c.entry;
        // Built from all the matches, as the list would be, and not from the first alone: a
        // neighbour that reads the same would add seconds, and the rows that spell out coordinates
        // would fail. Only the start is compared, so a row can stop before details it doesn't care
        // about.
        const QString entry = PlaceEntryTexts(found, c.language).front();
        EXPECT_TRUE(entry.startsWith(QString::fromUtf8(c.entry))) << entry.toStdString();
        const QString field = PlaceFieldName(*found.front().place, c.language);
        EXPECT_EQ(field.toStdString(), c.field) << c.entry;
        // The field text has to fit Windows-1251, while the entry may use any letter. That is why
        // Tromsø, São Paulo and İstanbul keep their letters in the entry but are written as
        // Tromso, Sao Paulo and Istanbul.
        EXPECT_TRUE(FirstCharOutsideCp1251(field).isEmpty()) << c.entry;
    }
    // No two lines of a list read the same.
    for (const char16_t* typed : {u"Октябрьский", u"Кировск", u"Springfield", u"San"}) {
        const QStringList entries = PlaceEntryTexts(index.Find(typed, 12), PlaceLanguage::Russian);
        // An empty list would pass the next check without testing anything. There, the set drops
        // repeated lines, so equal sizes mean that no two are the same.
        EXPECT_FALSE(entries.isEmpty());
        EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
    }
}

// Russia and the other countries of the former USSR: every admin1 code a
// place of theirs uses maps to exactly one ISO 3166-2 subdivision, and the
// index names it in Russian.
TEST(PlaceIndexTest, FormerUssrRegionsMapToOneSubdivisionEach) {
    // QStringLiteral works only on a string literal, so this macro and the cities path below must
    // expand to quoted text.
    QFile mapping(QStringLiteral(ADMIN1_SUBDIVISIONS_PATH));
    ASSERT_TRUE(mapping.open(QIODevice::ReadOnly));
    // Counts mapping lines per key, the first column. A key that occurs twice ends up at 2 instead
    // of silently replacing the earlier line.
    std::map<QByteArray, int> lines;
    for (const QByteArray& line : mapping.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            ++lines[line.split('\t').front()];
    }
    const std::set<QByteArray> countries = {"RU", "UA", "BY", "KZ", "UZ", "KG", "TJ", "TM",
                                            "AZ", "AM", "GE", "MD", "LT", "LV", "EE"};
    QFile cities(QStringLiteral(GEONAMES_CITIES_PATH));
    ASSERT_TRUE(cities.open(QIODevice::ReadOnly));
    std::set<QByteArray> used;
    while (!cities.atEnd()) {
        const QList<QByteArray> f = cities.readLine().split('\t');
        // Counted from 0, column 8 of a GeoNames line is the country and column 10 the admin1
        // code; the size check keeps both reads in range. Joined with a dot, as in "RU.48", they
        // form the key used in the mapping file.
        if (f.size() > 10 && countries.count(f[8]))
            used.insert(f[8] + '.' + f[10]);
    }
    // Guards the loop below, which would pass without checking anything if the file were empty or
    // its columns had moved.
    EXPECT_GT(used.size(), 250u);
    for (const QByteArray& key : used)
        EXPECT_EQ(lines[key], 1) << key.toStdString();

    std::size_t places = 0;
    for (const PlaceRecord& place : PlaceIndex::Builtin().Places()) {
        if (!countries.count(place.countryCode.toByteArray()))
            continue;
        ++places;
        // The checks below read through the region pointer, so a null must end the test here. In
        // general a place may have no region, but not in these countries.
        ASSERT_NE(place.region, nullptr) << place.Name(0).toStdString();
        // Catches a code mapped to another country's subdivision: a place in RU needs an ISO code
        // that starts with "RU-".
        EXPECT_TRUE(place.region->iso.startsWith(QString::fromLatin1(place.countryCode) + u'-'))
            << place.Name(0).toStdString();
        // Looks at the first letter only, enough to notice a Latin name left where the Russian one
        // belongs. The name must not be empty, since front() needs a character.
        EXPECT_EQ(place.region->russian.front().script(), QChar::Script_Cyrillic)
            << place.region->iso.toStdString();
    }
    EXPECT_GT(places, 1500u);
}

// Folding drops case and accents, even several on one letter as in "Thượng", and turns a hyphen
// into a space. The last matches the search above, where "Петербург" is found as a later word of
// Санкт-Петербург.
TEST(PlaceIndexTest, NamesFoldToOneForm) {
    EXPECT_EQ(FoldPlaceName(u"Орёл"), FoldPlaceName(u"орел"));
    EXPECT_EQ(FoldPlaceName(u"Malmö"), QStringLiteral("malmo"));
    EXPECT_EQ(FoldPlaceName(u"Thượng Hải"), QStringLiteral("thuong hai"));
    EXPECT_EQ(FoldPlaceName(u"Санкт-Петербург"), QStringLiteral("санкт петербург"));
    // Й is a letter of its own, not И with an accent.
    EXPECT_NE(FoldPlaceName(u"Йошкар-Ола"), FoldPlaceName(u"Иошкар-Ола"));
}

TEST(PlaceIndexTest, AnglesAndEntriesReadAsTheFieldsWant) {
    // Degrees are rounded to whole seconds before they are split, so a carry reaches the degrees:
    // 59.999999 is 215999.9964 seconds, rounds to 216000 and gives "60 00 00", not 60 in the
    // seconds place. The minus must stay in front of a zero degree, or -0.5 would read as its
    // opposite.
    const struct {
        double degrees;
        const char* text;
    } cases[] = {
        {55.75222, "55 45 08"}, {-33.86785, "-33 52 04"}, {82.9346, "82 56 05"},  {0.0, "0 00 00"},
        {-0.5, "-0 30 00"},     {59.999999, "60 00 00"},  {-180.0, "-180 00 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AngleFieldText(c.degrees).toStdString(), c.text) << c.degrees;

    // The calculator reads each field back on its side, within a degree of
    // 0 too (London's longitude, Quito's latitude).
    for (const double degrees :
         {55.75222, -33.86785, -0.12574, -0.22985, 0.5, -0.5, -0.0001, -179.99, 89.5, -90.0}) {
        // Each value is tried as both coordinates, except that -179.99 can only be a longitude.
        for (const bool latitude : {true, false}) {
            if (latitude && std::fabs(degrees) > 90.0)
                continue;
            // A fresh place each time, so a value left by an earlier parse can't satisfy the
            // comparison.
            mirzel::Place place;
            ASSERT_EQ(mirzel::ParseAngle(AngleFieldText(degrees).toStdString(), latitude, place),
                      mirzel::ParseCode::Accepted)
                << degrees;
            // The parser stores whole arc seconds. For -0.12574 that is -452.664, rounded to -453,
            // which the field writes as "-0 07 33"; without the sign it would come back as 453,
            // east instead of west. -0.0001 rounds to 0, where the side no longer matters.
            EXPECT_EQ(latitude ? place.latitude : place.longitude, std::lround(degrees * 3600.0))
                << degrees;
        }
    }

    const PlaceIndex index = PlaceIndex::FromText(
        "C\tRU\tРоссия\tRussia\n"
        "1\t-55.0415\t-82.9346\tRU\tZone/A\t\t1\t\t1\tNovosibirsk\tНовосибирск\n");
    ASSERT_EQ(index.Size(), 1u);
    const PlaceRecord& place = index.Places().front();
    // The match is put together by hand from a record and a spelling, so the wording is tested
    // apart from the search. Negative angles show as a side of the world instead of a minus:
    // 55.0415 degrees is 3302.49 minutes, rounded to 55°02′ south. The same spelling is bracketed
    // only in English, where the name shown differs from it.
    EXPECT_EQ(PlaceEntryText({&place, QStringLiteral("Новосибирск")}, PlaceLanguage::Russian),
              QStringLiteral("Новосибирск — Россия, 55°02′ ю. ш., 82°56′ з. д."));
    EXPECT_EQ(PlaceEntryText({&place, QStringLiteral("Новосибирск")}, PlaceLanguage::English),
              QStringLiteral("Novosibirsk (Новосибирск) — Russia, 55°02′ S, 82°56′ W"));
}

// The limit is 66 degrees inclusive, on either side of the equator, with minutes and seconds
// counted: "66 00 00" is polar and "65 59 59" is not. Empty or unreadable text counts as not
// polar.
TEST(PlaceIndexTest, PolarLatitudesFromSixtySixDegrees) {
    const std::pair<const char*, bool> cases[] = {
        {"66", true}, {"66 00 00", true},  {"-66 30", true},  {"68 58", true},
        {"90", true}, {"65 59 59", false}, {"-65 59", false}, {"55 45", false},
        {"", false},  {"abc", false},      {"0", false},
    };
    for (const auto& [text, polar] : cases)
        EXPECT_EQ(IsPolarLatitude(QString::fromUtf8(text)), polar) << text;
}

}  // namespace

}  // namespace vestrel
