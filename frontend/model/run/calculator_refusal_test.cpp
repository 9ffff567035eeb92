/*
 * Checks the explanation of calculator messages from two sides. Table tests feed handwritten
 * messages and compare the field and the text, including messages that must stay unexplained and a
 * value that must be cut. The last test writes real parameter files, runs the built calculator on
 * them and passes its console line to the same function, which ties the handwritten messages to
 * what the program prints.
 */
#include "model/run/calculator_refusal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "model/run/calculation.h"
#include "testing/model_support.h"

namespace vestrel {

#ifndef MIRZEL_PATH
#error "MIRZEL_PATH must name the calculator built by the project"
#endif

namespace {

// Values that the table's expected first lines quote word for word, such as «32 13 1975» for the
// date; a change here needs the same change in those rows. Rows about a missing value clear one of
// these fields in their own copy.
Project Typed() {
    Project project;
    project.nick = QStringLiteral("Лунатик");
    project.date = QStringLiteral("32 13 1975");
    project.time = QStringLiteral("25 00");
    project.timezone = QStringLiteral("17");
    project.city = QStringLiteral("Москва");
    project.shirota = QStringLiteral("91");
    project.dolgota = QStringLiteral("181 00");
    project.months = QStringLiteral("121");
    return project;
}

}  // namespace

// One row per line message of the calculator's parameter check, each with the
// value it refuses; an empty value where the calculator refuses a missing one.
TEST(CalculatorRefusal, EveryLineMessageNamesItsField) {
    struct Row {
        // Holds only the part after the file name; the loop puts "Error in file temp.in" before
        // it.
        const char* message;
        // A pointer to a member, so that a row can name the field and the loop can clear it in any
        // project.
        QString Project::*emptied;  // a field left empty for this row, or none
        std::optional<ProjectField> field;
        const char* first;  // the first line of the text
        // Needs only to occur somewhere in the second line, while the first line is compared
        // whole.
        const char* expected;
    };
    // Some messages stand twice, with and without an emptied field: the calculator's words are the
    // same, and the project's value alone must switch the text from wrong to missing.
    const Row rows[] = {
        {": NAME must be defined in line 1", &Project::nick, ProjectField::Nick,
         "Ваш псевдоним: псевдоним не задан.", "Впишите любое имя или псевдоним."},
        {": bad DATE defined in line 2", nullptr, ProjectField::Date,
         "Дата (дд мм гггг): неверная дата «32 13 1975».",
         "Ожидаются день, месяц и год, например 12\u00A003\u00A01975."},
        {": bad TIME defined in line 3", nullptr, ProjectField::Time,
         "Время (чч мм сс): неверное время «25 00».", "например 14\u00A030\u00A000"},
        {": bad TIME defined in line 3", &Project::time, ProjectField::Time,
         "Время (чч мм сс): время не задано.", "при заданной дате время нужно"},
        {": bad TIME_ZONE defined in line 4", nullptr, ProjectField::Timezone,
         "Часовой пояс: неверный часовой пояс «17».",
         "Ожидаются целые часы от -16 до 16 или часы с минутами от -16:00 до +16:00, например "
         "3, -5, 5:30 или -3:30"},
        {": bad LATITUDE defined in line 6", nullptr, ProjectField::Shirota,
         "Широта (гр мин сек): неверная широта «91».", "от -90 до 90"},
        {": bad LATITUDE defined in line 6", &Project::shirota, ProjectField::Shirota,
         "Широта (гр мин сек): широта не задана.", "южная широта — со знаком минус"},
        {": bad LONGITUDE defined in line 7", nullptr, ProjectField::Dolgota,
         "Долгота (гр мин сек): неверная долгота «181 00».", "от -180 до 180"},
        {": bad LONGITUDE defined in line 7", &Project::dolgota, ProjectField::Dolgota,
         "Долгота (гр мин сек): долгота не задана.", "западная долгота — со знаком минус"},
        {": bad NUMBER_OF_MONTH defined in line 8", nullptr, ProjectField::Months,
         "Число месяцев, на которые производить расчёт: неверное число месяцев «121».",
         "Ожидается целое число от 1 до 120."},
        {": bad NUMBER_OF_MONTH defined in line 8", &Project::months, ProjectField::Months,
         "Число месяцев, на которые производить расчёт: число месяцев не задано.", "от 1 до 120"},
        {": bad PROGR_FLAG defined in line 9", nullptr, ProjectField::Progressii,
         "Также вычислить прогрессии: неверный признак прогрессий.", "«p»"},
        {": OUT_FILE_NAME must be defined in line 10", nullptr, std::nullopt,
         "Файл результата: имя файла не задано.", "строке 10"},
        {": bad RULE defined in line 11", nullptr, std::nullopt,
         "Правило лунных дней: неверное правило «RULE=SKY».", "RULE=ASCENDANT"},
    };
    for (const Row& row : rows) {
        // A fresh copy for each row keeps a cleared field from reaching the next one.
        Project project = Typed();
        project.rule = DayRule::Sky;
        if (row.emptied)
            (project.*row.emptied).clear();
        const QString message =
            QStringLiteral("Error in file temp.in") + QString::fromUtf8(row.message);
        const std::optional<CalculatorRefusal> refusal = ExplainCalculatorMessage(message, project);
        // Stops the test here, as the checks below read through the optional.
        ASSERT_TRUE(refusal) << row.message;
        EXPECT_EQ(refusal->field, row.field) << row.message;
        const QStringList lines = refusal->text.split(u'\n');
        // The count must be right before the lines are read by index.
        ASSERT_EQ(lines.size(), 4) << row.message;
        EXPECT_EQ(lines[0], QString::fromUtf8(row.first)) << row.message;
        EXPECT_TRUE(lines[1].contains(QString::fromUtf8(row.expected))) << lines[1].toStdString();
        // The calculator's own line stays below, after a blank line.
        EXPECT_EQ(lines[2], QString());
        EXPECT_EQ(lines[3], message);
        // The text must begin with the label that ProjectFieldLabel gives; the result file's line
        // has no field to ask for.
        if (row.field) {
            EXPECT_TRUE(lines[0].startsWith(ProjectFieldLabel(*row.field) + u':')) << row.message;
        }
    }
}

TEST(CalculatorRefusal, OtherMessagesAreNotLineMessages) {
    for (const char* message : {
             "File temp.in not found.",
             "Can not open file temp.in. Error code = 13",
             "Error read file temp.in. Error code = 5",
             "Bad JDay",
             "Load parameters from file temp.in - OK",
             "Error in file temp.in: bad DATE defined in line 3",  // keyword and line disagree
             "Error in file temp.in: bad CITY defined in line 5",
             "Error in file temp.in: bad DATE defined in line 2 and more",
             "",
         })
        EXPECT_FALSE(ExplainCalculatorMessage(QString::fromUtf8(message), Typed())) << message;
}

// The file name "a: b.in" holds the same colon and blank that end the name in the pattern, so the
// match must run on to the last one. The 60 nines must come out as 40 and an ellipsis, still
// inside the quotes.
TEST(CalculatorRefusal, FileNameMayHoldAnythingAndLongValuesAreCut) {
    Project project = Typed();
    project.date = QString(60, u'9');
    const std::optional<CalculatorRefusal> refusal = ExplainCalculatorMessage(
        QStringLiteral("Error in file a: b.in: bad DATE defined in line 2"), project);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, ProjectField::Date);
    EXPECT_EQ(refusal->text.section(u'\n', 0, 0),
              QStringLiteral("Дата (дд мм гггг): неверная дата «") + QString(40, u'9') +
                  QStringLiteral("…»."));
}

// The real calculator's refusals of values typed into the fields reach the
// field they came from: the table above holds the calculator's own words.
TEST(CalculatorRefusal, RealCalculatorsRefusalsNameTheirFields) {
    struct Row {
        QString Project::*value;
        const char* typed;
        // Also sets the exit code the run must give: 100 with a field, 0 without.
        std::optional<ProjectField> field;  // none: the calculator takes it
    };
    const Row rows[] = {
        {&Project::nick, "", ProjectField::Nick},
        {&Project::date, "32 13 1975", ProjectField::Date},
        {&Project::time, "", ProjectField::Time},
        {&Project::timezone, "13", std::nullopt},  // 13:00
        {&Project::timezone, "-15:56", std::nullopt},
        {&Project::timezone, "17", ProjectField::Timezone},
        {&Project::timezone, "-16:01", ProjectField::Timezone},
        {&Project::shirota, "", ProjectField::Shirota},
        {&Project::dolgota, "-1800", ProjectField::Dolgota},
        {&Project::months, "0", ProjectField::Months},
    };
    // The folder and its files are removed when the test ends, also when an ASSERT leaves it
    // early.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Row& row : rows) {
        // Only one field differs from the sample, so a refusal can be put down to that value.
        Project project = SampleProject();
        project.*row.value = QString::fromUtf8(row.typed);
        ASSERT_TRUE(WriteFileBytes(folder.filePath(QStringLiteral("temp.in")),
                                   BuildParameterText(project)));
        const CalculatorOutcome run =
            RunCalculatorIn(folder.path(), QStringLiteral(MIRZEL_PATH), QStringLiteral("temp.in"));
        // An exit code means something only for a run that came to its end.
        ASSERT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, row.field ? 100 : 0) << row.typed;
        // An accepted value leaves no refusal to explain.
        if (!row.field)
            continue;
        // The pattern is anchored at both ends, so the line end must go first, and the console
        // must hold nothing but the refusal. The expected words are plain ASCII, which Latin-1
        // keeps as it is.
        const QString line = QString::fromLatin1(run.console).trimmed();
        const std::optional<CalculatorRefusal> refusal = ExplainCalculatorMessage(line, project);
        ASSERT_TRUE(refusal) << line.toStdString();
        EXPECT_EQ(refusal->field, row.field) << line.toStdString();
    }
}

}  // namespace vestrel
