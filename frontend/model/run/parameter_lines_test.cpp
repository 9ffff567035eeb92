// Every consumer of the parameter lines' table against the table itself: the
// project's keys and their order in a saved file, the lines of the run's
// parameter file, the refusal texts and, through the real calculator, the
// loader's messages reaching the field that filled the line.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/project/ini_file.h"
#include "model/run/calculation.h"
#include "model/run/calculator_refusal.h"
#include "testing/model_support.h"
#include "textfields/parameter_lines.h"

namespace vestrel {

#ifndef MIRZEL_PATH
#error "MIRZEL_PATH must name the calculator built by the project"
#endif

namespace {

using mirzel::ParameterLine;
using mirzel::ParameterLineRow;
using mirzel::ParameterLineRows;

QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), qsizetype(text.size()));
}

// A project whose every text is its own line number, "L1" .. "L8".
Project Marked() {
    Project project;
    for (const ParameterLineRow& row : ParameterLineRows) {
        if (QString* text = ProjectText(project, row.id))
            *text = QStringLiteral("L%1").arg(row.number);
    }
    project.progressii = true;
    project.zoneId = QStringLiteral("Europe/Moscow");
    project.rule = DayRule::Sky;
    project.voidRule = mirzel::events::VoidRule::Modern;
    return project;
}

// What the line holds for Marked(), in the parameter file and in the .lun.
QByteArray LineValue(const ParameterLineRow& row) {
    switch (row.id) {
    case ParameterLine::Progressions:
        return "p";
    case ParameterLine::ResultFile:
        return "temp.out";
    case ParameterLine::Rule:
        return "RULE=SKY";
    case ParameterLine::Events:
        return "EVENTS=temp.events";
    case ParameterLine::Void:
        return "VOID=MODERN";
    default:
        return "L" + QByteArray::number(row.number);
    }
}

QByteArray KeyValue(const ParameterLineRow& row) {
    switch (row.id) {
    case ParameterLine::Progressions:
        return "1";
    case ParameterLine::Rule:
        return "SKY";
    case ParameterLine::Void:
        return "MODERN";
    default:
        return LineValue(row);
    }
}

TEST(ParameterLines, TheProjectFileHoldsEachKeyOfTheTableInItsOrder) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("marked.lun"));
    RecordingReporter reporter;
    ASSERT_TRUE(SaveProject(path, Marked(), reporter));
    const QByteArray bytes = FileBytes(path);
    const std::vector<IniSection> sections = ParseIniText(bytes);
    ASSERT_EQ(sections.size(), 1u);
    // The keys of the lines in line order, the zone id after the required
    // lines' keys and before the optional ones'.
    QList<QByteArray> keys;
    for (const IniEntry& entry : sections[0].entries)
        keys.append(entry.key);
    QList<QByteArray> expected;
    for (const ParameterLineRow& row : ParameterLineRows) {
        if (row.optional && !expected.contains("poyas"))
            expected.append("poyas");
        if (!row.projectKey.empty()) {
            expected.append(Bytes(row.projectKey));
            EXPECT_EQ(FindIniValue(sections, "data", Bytes(row.projectKey)), KeyValue(row))
                << row.keyword;
        }
    }
    EXPECT_EQ(keys, expected);

    Project loaded;
    ASSERT_TRUE(LoadProject(path, loaded, reporter));
    EXPECT_EQ(loaded, Marked());
}

TEST(ParameterLines, TheRunsParameterFileHoldsEachLineInItsPlace) {
    // Every run asks for the events file: each line of the table is written.
    const QList<QByteArray> lines = BuildParameterText(Marked()).split('\n');
    ASSERT_EQ(lines.size(), qsizetype(ParameterLineRows.size()) + 1);  // and the last CR LF's
    for (const ParameterLineRow& row : ParameterLineRows)
        EXPECT_EQ(lines[row.number - 1], LineValue(row) + '\r') << row.keyword;
    // The defaults written out, not left to the calculator.
    Project defaults = Marked();
    defaults.rule = DayRule::Ascendant;
    defaults.voidRule = mirzel::events::VoidRule::Traditional;
    const QList<QByteArray> written = BuildParameterText(defaults).split('\n');
    EXPECT_EQ(written.value(mirzel::RowOf(ParameterLine::Rule).number - 1), "RULE=ASCENDANT\r");
    EXPECT_EQ(written.value(mirzel::RowOf(ParameterLine::Void).number - 1), "VOID=TRADITIONAL\r");
}

TEST(ParameterLines, EveryRefusalOfTheTableIsExplained) {
    for (const ParameterLineRow& row : ParameterLineRows) {
        if (row.suffix.empty())
            continue;
        const QString message =
            QStringLiteral("Error in file temp.in") + QString::fromLatin1(Bytes(row.suffix));
        const std::optional<CalculatorRefusal> refusal =
            ExplainCalculatorMessage(message, Marked());
        ASSERT_TRUE(refusal) << row.keyword;
        EXPECT_TRUE(refusal->text.endsWith(QStringLiteral("\n\n") + message)) << row.keyword;
        // The value typed is repeated (the flag and the run's own file name are not).
        if (row.id != ParameterLine::Progressions && row.id != ParameterLine::ResultFile &&
            row.id != ParameterLine::Events) {
            EXPECT_TRUE(
                refusal->text.section(u'\n', 0, 0).contains(QString::fromLatin1(LineValue(row))))
                << row.keyword;
        }
        if (refusal->field) {
            EXPECT_TRUE(refusal->text.startsWith(ProjectFieldLabel(*refusal->field) + u':'))
                << row.keyword;
        }
    }
}

// A bad value in each field that fills a line: the real calculator refuses
// that line, and the refusal leads back to the field.
TEST(ParameterLines, TheCalculatorsRefusalOfEachFieldLeadsBackToIt) {
    const struct {
        ParameterLine line;
        const char* bad;
        ProjectField field;
    } cases[] = {
        {ParameterLine::Name, "", ProjectField::Nick},
        {ParameterLine::Date, "31 02 1975", ProjectField::Date},
        {ParameterLine::Time, "24 00", ProjectField::Time},
        {ParameterLine::TimeZone, "17", ProjectField::Timezone},
        {ParameterLine::Latitude, "91", ProjectField::Shirota},
        {ParameterLine::Longitude, "181", ProjectField::Dolgota},
        {ParameterLine::MonthCount, "121", ProjectField::Months},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& c : cases) {
        Project project = StartProject();
        project.nick = QStringLiteral("N");
        project.date = QStringLiteral("12 03 1975");
        project.time = QStringLiteral("14 30");
        project.shirota = QStringLiteral("55 45");
        project.dolgota = QStringLiteral("37 37");
        *ProjectText(project, c.line) = QString::fromLatin1(c.bad);
        ASSERT_TRUE(WriteFileBytes(folder.filePath(QStringLiteral("temp.in")),
                                   BuildParameterText(project)));
        const CalculatorOutcome run =
            RunCalculatorIn(folder.path(), QStringLiteral(MIRZEL_PATH), QStringLiteral("temp.in"));
        ASSERT_TRUE(run.finished);
        const QString said = QString::fromLatin1(run.console).trimmed();
        EXPECT_EQ(said, QStringLiteral("Error in file temp.in") +
                            QString::fromLatin1(Bytes(mirzel::RowOf(c.line).suffix)));
        const std::optional<CalculatorRefusal> refusal = ExplainCalculatorMessage(said, project);
        ASSERT_TRUE(refusal) << said.toStdString();
        EXPECT_EQ(refusal->field, c.field) << said.toStdString();
    }
}

}  // namespace

}  // namespace vestrel
