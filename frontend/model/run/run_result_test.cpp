#include "model/run/run_result.h"

#include <gtest/gtest.h>

#include <QFile>

#include "model/run/calculation.h"

namespace vestrel {

namespace {

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(FIXTURES_DIR "/") + QLatin1String(name) +
               QStringLiteral("/expected.out"));
    return file.open(QIODevice::ReadOnly) ? DotTableSpaces(file.readAll()) : QByteArray();
}

Project Born(const char* date) {
    Project project = StartProject();
    project.date = QLatin1String(date);
    return project;
}

}  // namespace

// The birth comes from the heading where it shows one, else from the date
// the run was started with; the text stays byte for byte.
TEST(MakeRunResult, TakesTheBirthFromTheHeadingElseFromTheRun) {
    struct Case {
        const char* fixture;
        const char* date;
        std::optional<CivilDate> birth;
    };
    const Case cases[] = {
        // With progressions the heading shows 1.07.2000, a Saturday.
        {"months_with_progressions", "5 5 1999", CivilDate{1, 7, 2000, 7}},
        // 16.01.2000 was a Sunday.
        {"ten_days_after_new_moon", "16 01 2000", CivilDate{16, 1, 2000, 1}},
        // Before our era, Julian: "-1" is 1 BC, which the table writes as
        // year 0; 1 January AD 1 was a Saturday and year 0 was a leap year,
        // so its 1 January was a Thursday.
        {"ten_days_after_new_moon", "1 1 -1", CivilDate{1, 1, 0, 5}},
        {"ten_days_after_new_moon", "no date", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.date);
        const QByteArray text = Fixture(c.fixture);
        ASSERT_FALSE(text.isEmpty());
        const RunResult result = MakeRunResult(text, Born(c.date));
        EXPECT_EQ(result.text, text);
        ASSERT_TRUE(result.table);
        EXPECT_TRUE(result.problem.isEmpty());
        EXPECT_EQ(result.table->birthDate, c.birth);
        std::optional<ResultTable> read = ReadResultTable(text);
        read->birthDate = c.birth;
        EXPECT_EQ(*result.table, *read);  // the heading's facts as the reader gives them
    }
}

TEST(MakeRunResult, TextThatIsNoTableKeepsItsBytesAndSaysWhy) {
    const QByteArray text = DotTableSpaces(ReadErrorText(ResultFileName()));
    const RunResult result = MakeRunResult(text, Born("16 01 2000"));
    EXPECT_EQ(result.text, text);
    EXPECT_FALSE(result.table);
    EXPECT_FALSE(result.problem.isEmpty());
}

}  // namespace vestrel
