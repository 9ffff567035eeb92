// The real calculator's tables read back: the same birth and place under
// zones of whole hours and of hours and minutes, in both heading forms, give
// the same new moon in universal time (11 February 1975, 05:17 UT) and the
// same lunar days, and each file is written back byte for byte.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "model/table/result_table.h"
#include "model/table/table_export.h"
#include "testing/model_support.h"

namespace vestrel {

namespace {

std::optional<ResultTable> Compute(const QTemporaryDir& folder, const QByteArray& zone,
                                   bool progressions) {
    const QByteArray parameters = "Z\r\n12 03 1975\r\n14 30\r\n" + zone +
                                  "\r\nDelhi\r\n28 36\r\n77 12\r\n1\r\n" +
                                  (progressions ? "p" : "a") + "\r\nz.out\r\n";
    EXPECT_TRUE(WriteFileBytes(folder.filePath(QStringLiteral("z.in")), parameters));
    const CalculatorOutcome run =
        RunCalculatorIn(folder.path(), QStringLiteral(MIRZEL_PATH), QStringLiteral("z.in"));
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    const QByteArray bytes = FileBytes(folder.filePath(QStringLiteral("z.out")));
    QString problem;
    std::optional<ResultTable> table = ReadResultTable(bytes, &problem);
    EXPECT_TRUE(table) << problem.toStdString();
    if (table) {
        EXPECT_EQ(WriteResultTable(*table), bytes);
    }
    return table;
}

TEST(ResultTableOfTheCalculator, EveryZoneGivesTheSameUniversalTimes) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::optional<ResultTable> reference = Compute(folder, "0", true);
    ASSERT_TRUE(reference);
    ASSERT_GE(reference->rows.size(), 29u);
    EXPECT_EQ(IsoUniversalTime(reference->rows[0].universalSeconds).left(16),
              QStringLiteral("1975-02-11T05:17"));

    const struct {
        const char* zone;
        int minutes;
    } zones[] = {{"3", 180},      {"-5", -300},  {"5:30", 330},
                 {"-3:30", -210}, {"5:45", 345}, {"-0:30", -30}};
    for (const auto& z : zones) {
        for (bool progressions : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << z.zone << (progressions ? " with" : " without") << " progressions");
            const std::optional<ResultTable> table = Compute(folder, z.zone, progressions);
            ASSERT_TRUE(table);
            EXPECT_EQ(table->zoneMinutes, z.minutes);
            EXPECT_EQ(table->progressions, progressions);
            ASSERT_EQ(table->rows.size(), reference->rows.size());
            for (std::size_t i = 0; i < table->rows.size(); ++i) {
                EXPECT_EQ(table->rows[i].lunarDay, reference->rows[i].lunarDay) << i;
                // The searches stop within seconds of the event, wherever they start.
                EXPECT_NEAR(double(table->rows[i].universalSeconds),
                            double(reference->rows[i].universalSeconds), 10)
                    << i;
            }
        }
    }
}

// Zones far from Greenwich move the birth into another lunar month, so only
// their headings are looked at: the calculator writes whole hours past 12 as
// "13:00" and the table must read back and write out the same bytes.
TEST(ResultTableOfTheCalculator, FarZonesReadBackByteForByte) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const struct {
        const char* zone;
        int minutes;
    } zones[] = {{"13:00", 780},   {"14", 840},    {"-13", -780},
                 {"-15:56", -956}, {"15:02", 902}, {"16:00", 960}};
    for (const auto& z : zones) {
        for (bool progressions : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << z.zone << (progressions ? " with" : " without") << " progressions");
            const std::optional<ResultTable> table = Compute(folder, z.zone, progressions);
            ASSERT_TRUE(table);
            EXPECT_EQ(table->zoneMinutes, z.minutes);
            EXPECT_GE(table->rows.size(), 29u);
        }
    }
}

}  // namespace

}  // namespace vestrel
