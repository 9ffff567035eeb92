/*
 * Checks both console readers on literal byte strings, with the progress pieces laid out as the
 * calculator overwrites them.
 */
#include "model/run/console_output.h"

#include <gtest/gtest.h>

#include "testing/model_support.h"

namespace vestrel {

namespace {

TEST(ConsoleOutput, ProgressIsTheLastCompleteDayNumber) {
    struct Case {
        QByteArray output;
        std::optional<int> day;
    };
    // An unfinished or malformed number must fall back to an earlier complete one, or to nothing
    // if there is none; a line end closes a number as well as a blank does.
    const Case cases[] = {
        {"", std::nullopt},
        {"Load parameters from file temp.in - OK\r\n", std::nullopt},
        {"OK\r\n\rDay 1           ", 1},
        {"\rDay 1           \rDay 12          \rDay 13", 12},  // 13 may still grow
        {"\rDay 219           \r\nAll done OK\r\n", 219},
        {"\rDay 7\r\n", 7},
        {"\rDay x  ", std::nullopt},
        {"Bad Day 5 \r\n", std::nullopt},  // not at the start of a piece
    };
    for (const Case& c : cases)
        EXPECT_EQ(LastProgressDay(c.output), c.day) << c.output.constData();
}

TEST(ConsoleOutput, MessagesAreTheLinesWithoutProgress) {
    // The escaped bytes are «Привет» in code page 1251, so the test fails if the output is read as
    // UTF-8 or Latin-1. The doubled breaks around the progress must leave no empty messages.
    const QByteArray output =
        "Load parameters from file temp.in - OK\r\n\rDay 1    \rDay 2    \r\n"
        "Bad JDay\r\n\xCF\xF0\xE8\xE2\xE5\xF2\n";
    EXPECT_EQ(ConsoleMessages(output),
              QStringList({QStringLiteral("Load parameters from file temp.in - OK"),
                           QStringLiteral("Bad JDay"), QStringLiteral("Привет")}));
}

}  // namespace

}  // namespace vestrel
