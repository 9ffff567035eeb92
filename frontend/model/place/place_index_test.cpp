/*
 * Tests the city search on two sources: the compiled-in index, where well-known cities must come
 * up first, and a small text made here, where the exact order can be foretold. The remaining tests
 * cover name folding, the angle and list texts, and the polar check without any search.
 * Expectations on the compiled-in data are loose, with lower bounds and tolerances, because its
 * figures depend on the dump it was built from.
 */
#include "model/place/place_index.h"

#include <gtest/gtest.h>

#include "model/place/place_names.h"

namespace vestrel {

namespace {

// An empty string stands for no match, so a comparison with a zone id fails cleanly instead of
// calling front() on an empty vector.
std::string FirstZone(const char* typed) {
    const std::vector<PlaceMatch> found = PlaceIndex::Builtin().Find(QString::fromUtf8(typed), 10);
    return found.empty() ? std::string() : found.front().place->zoneId.toStdString();
}

// The compiled-in GeoNames index.
TEST(PlaceIndexTest, TypedPrefixesFindTheirPlacesFirst) {
    const PlaceIndex& index = PlaceIndex::Builtin();
    // An index that failed to load is empty; stopping here shows that cause rather than a failure
    // for each city.
    ASSERT_GT(index.Size(), 20000u);
    // The name column is the spelling that matched, not the place's main name: one city answers as
    // "Санкт-Петербург", "Sankt-Peterburg", "Петербург" or "Saint Petersburg". The population
    // bound makes sure that it is the large city and not a smaller namesake.
    const struct {
        const char* typed;
        const char* name;
        const char* zone;
        qint64 minimumPopulation;
    } cases[] = {
        {"Моск", "Москва", "Europe/Moscow", 10000000},
        {"моск", "Москва", "Europe/Moscow", 10000000},
        {"Санкт", "Санкт-Петербург", "Europe/Moscow", 4000000},
        {"Sankt", "Sankt-Peterburg", "Europe/Moscow", 4000000},
        {"Новосиб", "Новосибирск", "Asia/Novosibirsk", 1000000},
        {"  NOVOSIB", "Novosibirsk", "Asia/Novosibirsk", 1000000},
        {"Kolkata", "Kolkata", "Asia/Kolkata", 4000000},
        {"Петербург", "Петербург", "Europe/Moscow", 4000000},
        {"Saint P", "Saint Petersburg", "Europe/Moscow", 4000000},
    };
    for (const auto& c : cases) {
        const std::vector<PlaceMatch> found = index.Find(QString::fromUtf8(c.typed), 10);
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(found.front().name.toStdString(), c.name) << c.typed;
        EXPECT_EQ(found.front().place->zoneId.toStdString(), c.zone) << c.typed;
        EXPECT_GE(found.front().place->population, c.minimumPopulation) << c.typed;
        EXPECT_LE(found.size(), 10u);
    }
    // ё and е alike: both spellings reach Oryol, and it shows with its ё.
    const std::vector<PlaceMatch> withYo = index.Find(u"Орёл", 5);
    const std::vector<PlaceMatch> withE = index.Find(u"Орел", 5);
    ASSERT_FALSE(withYo.empty());
    ASSERT_FALSE(withE.empty());
    // Equal addresses mean the same record, since both results point into one index.
    EXPECT_EQ(withYo.front().place, withE.front().place);
    // The latitude tells this Oryol from other places whose names begin alike.
    EXPECT_NEAR(withE.front().place->latitude, 52.97, 0.05);
    EXPECT_TRUE(index.Find(u"Жжжжжжж", 5).empty());
    // Blanks are trimmed to an empty key, which finds nothing rather than everything.
    EXPECT_TRUE(index.Find(u"   ", 5).empty());
    EXPECT_EQ(FirstZone("Kathmandu"), "Asia/Kathmandu");
}

TEST(PlaceIndexTest, PrefixMatchesComeFirstThenWordsEachByPopulation) {
    // "broken line" has no tabs, so it is one field and is skipped, which leaves four places. The
    // lines stand in falling population because FromText does not sort.
    const QByteArray text =
        "900\t1\t2\tA\tZone/Big\tNew Town\tNeu Stadt\n"
        "500\t3\t4\tB\tZone/Mid\tTownsend\n"
        "300\t5\t6\tC\tZone/Small\tTown\n"
        "broken line\n"
        "100\t7\t8\tD\tZone/Tiny\tOld Town\n";
    const PlaceIndex index = PlaceIndex::FromText(text);
    ASSERT_EQ(index.Size(), 4u);
    std::vector<std::string> order;
    for (const PlaceMatch& m : index.Find(u"town", 10))
        order.push_back(m.name.toStdString());
    // "New Town" has the most people, 900, yet comes third: its match is a later word, so Townsend
    // (500) and Town (300) go first. Within each group the order of the lines holds.
    EXPECT_EQ(order, (std::vector<std::string>{"Townsend", "Town", "New Town", "Old Town"}));
    // Two prefix matches leave room for one of the two later-word matches.
    EXPECT_EQ(index.Find(u"town", 3).size(), 3u);
    // The hit is in the second name, and that name is returned instead of "New Town".
    EXPECT_EQ(index.Find(u"stadt", 10).front().name.toStdString(), "Neu Stadt");
}

TEST(PlaceIndexTest, NamesFoldToOneForm) {
    EXPECT_EQ(FoldPlaceName(u"Орёл"), FoldPlaceName(u"орел"));
    EXPECT_EQ(FoldPlaceName(u"Malmö"), QStringLiteral("malmo"));
    EXPECT_EQ(FoldPlaceName(u"Thượng Hải"), QStringLiteral("thuong hai"));
    // The hyphen folds to a blank, which is what lets the search find "петербург" as a later word.
    EXPECT_EQ(FoldPlaceName(u"Санкт-Петербург"), QStringLiteral("санкт петербург"));
    // Й is a letter of its own, not И with an accent.
    EXPECT_NE(FoldPlaceName(u"Йошкар-Ола"), FoldPlaceName(u"Иошкар-Ола"));
}

TEST(PlaceIndexTest, AnglesAndEntriesReadAsTheFieldsWant) {
    // 59.999999 must carry through seconds and minutes into 60 degrees. -0.5 keeps its minus in
    // the text, the very form that LosesItsSign warns about.
    const struct {
        double degrees;
        const char* text;
    } cases[] = {
        {55.75222, "55 45 08"}, {-33.86785, "-33 52 04"}, {82.9346, "82 56 05"},  {0.0, "0 00 00"},
        {-0.5, "-0 30 00"},     {59.999999, "60 00 00"},  {-180.0, "-180 00 00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AngleFieldText(c.degrees).toStdString(), c.text) << c.degrees;

    // London's longitude: less than a degree west.
    EXPECT_TRUE(LosesItsSign(-0.12574));
    // Exactly one degree is 3600 seconds, the first size whose degrees number is not 0 and can
    // carry the sign.
    EXPECT_FALSE(LosesItsSign(-1.0));
    EXPECT_FALSE(LosesItsSign(0.5));
    EXPECT_FALSE(LosesItsSign(-0.0001));  // rounds to 0 00 00

    // The names stay empty because the entry takes its name from the match. The longitude is made
    // negative to get the western wording; 55.0415 * 60 rounds to 3302 minutes, hence 55°02′.
    PlaceRecord place;
    place.country = QStringLiteral("Russia");
    place.zoneId = "Asia/Novosibirsk";
    place.latitude = 55.0415;
    place.longitude = -82.9346;
    EXPECT_EQ(PlaceEntryText({&place, QStringLiteral("Новосибирск")}),
              QStringLiteral("Новосибирск — Russia, 55°02′ с. ш., 82°56′ з. д., Asia/Novosibirsk"));
}

TEST(PlaceIndexTest, PolarLatitudesFromSixtySixDegrees) {
    // The pair 66 and 65 59 59 marks the edge, on whole degrees. Southern values count by size
    // alone, and a field without digits is not polar.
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
