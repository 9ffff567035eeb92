/*
 * Tests a calculation run step by step and then as a whole. The pure text steps (parameter text,
 * dotted table, decoded result) are checked from tables of cases. The steps that touch files or
 * start a program run in a temporary folder, with a shell script or the built calculator installed
 * there as "mirzel". Messages go to a recording reporter, so a test can check that exactly one was
 * shown, or none.
 */
#include "model/calculation.h"

#include <csignal>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "model/test_support.h"
#include "model/text_codec.h"

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

#ifndef MIRZEL_PATH
#error "MIRZEL_PATH must name the calculator built by the project"
#endif

namespace {

// Ends in the calculatorName that RunFolder::Setup passes, not in the path of the program started.
const QString StartFailure = QStringLiteral("Не удалось запустить:\nmirzel");
const QString ErrorCaption = QStringLiteral("ОШИБКА!!!");
const QByteArray ReadErrorText = EncodeCp1251(QStringLiteral("ОШИБКА при чтении файла temp.out"));

// Values that the real calculator accepts; a test that needs a refusal spoils one field of a copy.
Project Moscow()
{
    return {QStringLiteral("Sample"), QStringLiteral("12 03 1975"), QStringLiteral("14 30"),
            QStringLiteral("3"), QStringLiteral("Moscow"), QStringLiteral("55 45"),
            QStringLiteral("37 37"), QStringLiteral("1"), false, {}};
}

// Splits at LF only, so a line from a CR LF file keeps its "\r". An index past the end gives an
// empty array.
QByteArray Line(const QByteArray& text, int index) { return text.split('\n').value(index); }

TEST(ParameterText, HoldsTenLinesExactlyAsTheFieldsHoldThem)
{
    struct Case {
        const char* what;
        Project project;
        QByteArray text;
    };
    Project ticked;
    ticked.progressii = true;
    // The blanks around the name must come through: the fields are written untrimmed.
    Project blanks = StartProject();
    blanks.nick = QStringLiteral(" Иван ");
    blanks.city = QStringLiteral("Москва");
    const Case cases[] = {
        {"empty fields", Project(), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\na\r\ntemp.out\r\n"},
        {"start values", StartProject(), "\r\n\r\n\r\n3\r\n\r\n\r\n\r\n3\r\na\r\ntemp.out\r\n"},
        {"progressions", ticked, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\np\r\ntemp.out\r\n"},
        {"blanks and code page", blanks,
         " \xC8\xE2\xE0\xED \r\n\r\n\r\n3\r\n\xCC\xEE\xF1\xEA\xE2\xE0\r\n\r\n\r\n3\r\na\r\ntemp.out\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildParameterText(c.project), c.text) << c.what;
    // Eight empty fields give 8 * 2 = 16 bytes, "a" and its line end 3, "temp.out" and its line
    // end 10: 29 in all. The start values add two digits.
    EXPECT_EQ(BuildParameterText(Project()).size(), 29);
    EXPECT_EQ(BuildParameterText(StartProject()).size(), 31);
}

TEST(DotTableSpaces, TurnsBlanksIntoFullStopsFromTheThirdLineOn)
{
    struct Case {
        QByteArray text;
        QByteArray dotted;
    };
    // Dots begin right after the second line feed, so an empty second line counts as a heading
    // line too. Each replacement is one byte for one byte and leaves the length alone.
    const Case cases[] = {
        {"", ""},
        {"a b c", "a b c"},
        {"a b\r\nc d", "a b\r\nc d"},
        {"a b\r\nc d\r\n", "a b\r\nc d\r\n"},
        {"  a\r\n  b\r\n  Date  Time\r\n x y \r\n", "  a\r\n  b\r\n..Date..Time\r\n.x.y.\r\n"},
        {"\n\n  ", "\n\n.."},
        {"a b\rc d\re f", "a b\rc d\re f"},  // carriage returns do not count
        {"a\n\nb c\t\xA0", "a\n\nb.c\t\xA0"},  // only the blank itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(DotTableSpaces(c.text), c.dotted) << c.text.constData();
}

TEST(ResultText, ShowsTheDegreeByteOnlyBetweenDigits)
{
    struct Case {
        QByteArray bytes;
        QString text;
    };
    // Byte F8 is the letter "ш" in code page 1251 and turns into a degree sign only with a digit
    // on both sides, so never at either end of the text. The literals are split after \xF8 because
    // a hex escape would swallow the digits that follow.
    const Case cases[] = {
        {"55\xF8" "45'", QStringLiteral("55°45'")},
        {"..5\xF8" "00'/37\xF8" "37'", QStringLiteral("..5°00'/37°37'")},
        {"\xF8", QStringLiteral("ш")},
        {"5\xF8", QStringLiteral("5ш")},
        {"\xF8" "5", QStringLiteral("ш5")},
        {"5\xF8x", QStringLiteral("5шx")},
        {"5 \xF8" "5", QStringLiteral("5 ш5")},
        {"\xC8\xE2\xE0\xED\r\n", QStringLiteral("Иван\r\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeResultText(c.bytes), c.text) << c.bytes.toHex().constData();
}

// Gives each test its own folder, deleted with the fixture, and its own empty reporter, so no file
// or message is carried from one test to the next.
class RunFolder : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }

    RunSetup Setup(const QString& program = QStringLiteral("./mirzel")) const
    {
        return {folder.path(), program, QStringLiteral("mirzel")};
    }

    // The ASSERT leaves only this helper; the calling test goes on after a failed copy.
    void InstallRealCalculator() const
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(MIRZEL_PATH), Path(QStringLiteral("mirzel"))));
    }

    // A stand-in calculator: a shell script doing what the case needs.
    void InstallScript(const QByteArray& body) const
    {
        const QString path = Path(QStringLiteral("mirzel"));
        ASSERT_TRUE(WriteFileBytes(path, "#!/bin/sh\n" + body));
        // Without the execute bit the script could not be started, and the outcome would look like
        // that of a missing program.
        ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner));
    }

    void ExpectOnlyReport(const QString& text, const QString& caption)
    {
        // Must stop here when nothing was reported, since shown[0] would not exist.
        ASSERT_EQ(reporter.shown.size(), 1u);
        EXPECT_EQ(reporter.shown[0].text, text);
        EXPECT_EQ(reporter.shown[0].caption, caption);
        EXPECT_EQ(reporter.shown[0].icon, MessageIcon::Error);
        EXPECT_EQ(reporter.shown[0].buttons, MessageButtons::Ok);
    }

    QTemporaryDir folder;
    RecordingReporter reporter;
};

TEST_F(RunFolder, ResultFileIsReadWholeUpToAZeroByte)
{
    struct Case {
        QByteArray bytes;
        QByteArray text;
    };
    // Bytes that hold a zero are given with their length, because the constructor taking a plain
    // literal stops at the first zero.
    const Case cases[] = {{"", ""}, {"ab\r\ncd", "ab\r\ncd"}, {QByteArray("ab\0cd", 5), "ab"},
                          {QByteArray("\0x", 2), ""}};
    const QString path = Path(QStringLiteral("temp.out"));
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        EXPECT_EQ(ReadResultFile(path, QStringLiteral("temp.out"), reporter), c.text);
    }
    // An empty file is a valid result, not a read error.
    EXPECT_TRUE(reporter.shown.empty());
}

TEST_F(RunFolder, UnreadableResultFileIsReportedAndShownAsOneLine)
{
    const QString missing = Path(QStringLiteral("temp.out"));
    EXPECT_EQ(ReadResultFile(missing, QStringLiteral("temp.out"), reporter), ReadErrorText);
    ExpectOnlyReport(QStringLiteral("Ошибка чтения файла"), QStringLiteral("temp.out"));
    // One byte per character in code page 1251: 24 for the message with its last blank and 8 for
    // "temp.out".
    EXPECT_EQ(ReadErrorText.size(), 32);
}

TEST_F(RunFolder, ParameterFileIsReplacedWhole)
{
    const QString path = Path(QStringLiteral("temp.in"));
    // Longer than the new text, so that a missing truncation would leave old bytes behind it.
    ASSERT_TRUE(WriteFileBytes(path, QByteArray(100, 'x')));
    EXPECT_TRUE(WriteParameterFile(path, "short\r\n"));
    EXPECT_EQ(FileBytes(path), QByteArray("short\r\n"));
    EXPECT_FALSE(WriteParameterFile(Path(QStringLiteral("no/such/folder/temp.in")), "x"));
}

#if defined(Q_OS_UNIX)
// The text reaches the disk only when the file is flushed: a write that
// fails there (here at a file size limit, as on a full disk) must count.
TEST_F(RunFolder, ParameterFileThatCannotBeWrittenWhole)
{
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered; the hard limit stays, so the old value can be put back. Ten
    // bytes end inside the second line of the parameter text.
    rlimit small = saved;
    small.rlim_cur = 10;
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // WriteParameterFile can return.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteParameterFile(Path(QStringLiteral("temp.in")), BuildParameterText(Moscow()));
    // Limit and handler apply to the whole process, so both are restored before the check and
    // before any later test writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
}
#endif

#if defined(Q_OS_UNIX)
TEST_F(RunFolder, CalculatorRunsInTheWorkFolderOnTempIn)
{
    struct Case {
        const char* what;
        QByteArray script;
        int exitCode;
        QStringList messages;
    };
    // The script prints its folder with links resolved (pwd -P), so the expected path must be
    // resolved too.
    const QString where = QStringLiteral("folder: ") + QDir(folder.path()).canonicalPath();
    // The key wait of a fatal stop must find its input at an end, not wait forever.
    const QByteArray talk =
        "printf 'args: %s\\r\\n' \"$*\"\n"
        "printf 'folder: %s\\r\\n' \"$(pwd -P)\"\n"
        "printf '\\rDay 1    \\rDay 2    \\r\\n'\n"
        "printf 'Bad JDay\\r\\n' >&2\n"
        "read key\n";
    // The "Day" pieces between carriage returns are dropped, and the line sent to stderr arrives
    // with the others because the channels are merged. A crash keeps exit code -1 but not at the
    // cost of the messages printed before it.
    const Case cases[] = {
        {"failure", talk + "exit 7\n", 7, {QStringLiteral("args: temp.in"), where, QStringLiteral("Bad JDay")}},
        {"success", talk + "exit 0\n", 0, {QStringLiteral("args: temp.in"), where, QStringLiteral("Bad JDay")}},
        {"silent", "exit 100\n", 100, {}},
        {"crash", "printf 'Cyrillic \\317\\360\\350\\342\\345\\362\\n'\nkill -SEGV $$\n", -1,
         {QStringLiteral("Cyrillic Привет")}},
    };
    for (const Case& c : cases) {
        InstallScript(c.script);
        const CalculatorOutcome outcome = StartCalculator(Setup());
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.what;
        EXPECT_EQ(outcome.messages, c.messages) << c.what << ": " << outcome.messages.join('|').toStdString();
    }
}

TEST_F(RunFolder, CalculatorIsNeverLookedForAlongThePath)
{
    // "sh" lies on every search path; a bare name still means the work folder.
    for (const QString& program : {QStringLiteral("sh"), QStringLiteral("./sh"), Path(QStringLiteral("none"))}) {
        // All three resolve to files that do not exist: a relative name is joined to the work
        // folder, an absolute path is taken as it stands.
        const CalculatorOutcome outcome = StartCalculator(Setup(program));
        EXPECT_EQ(outcome.exitCode, -1) << program.toStdString();
        EXPECT_TRUE(outcome.messages.isEmpty());
    }
}

TEST_F(RunFolder, ResultFileThatCannotBeReadAfterASuccessfulRun)
{
    InstallScript("exit 0\n");
    // A folder under the result file's name cannot be opened for reading, even though the script
    // succeeds.
    ASSERT_TRUE(QDir().mkdir(Path(QStringLiteral("temp.out"))));
    // A read failure still gives a value, not nullopt. The error text has no line feed, so its
    // blanks are not dotted.
    EXPECT_EQ(RunCalculation(Moscow(), Setup(), reporter), std::optional<QByteArray>(ReadErrorText));
    ExpectOnlyReport(QStringLiteral("Ошибка чтения файла"), QStringLiteral("temp.out"));
}
#endif

TEST_F(RunFolder, RealCalculatorWritesTheTable)
{
    InstallRealCalculator();
    const std::optional<QByteArray> result = RunCalculation(Moscow(), Setup(), reporter);
    EXPECT_TRUE(reporter.shown.empty());
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(FileBytes(Path(QStringLiteral("temp.in"))), BuildParameterText(Moscow()));

    const QByteArray file = FileBytes(Path(QStringLiteral("temp.out")));
    ASSERT_EQ(result->size(), file.size());
    EXPECT_EQ(Line(*result, 0), QByteArray("          Sample\r"));
    EXPECT_EQ(Line(*result, 0), Line(file, 0));
    EXPECT_EQ(Line(*result, 1), Line(file, 1));
    EXPECT_EQ(Line(*result, 2), QByteArray("....Date............Time.........Moon.day........Moon\r"));
    // Starts at the end of the title line: the earlier "Moon" is followed by ".day" and does not
    // match.
    const QByteArray table = result->sliced(result->indexOf("Moon\r\n"));
    EXPECT_FALSE(table.contains(' '));
    EXPECT_GE(table.count('\n'), 28) << "a lunar month has at least 28 lines";
    // The file may hold full stops of its own, so both sides are brought to blanks before they are
    // compared.
    EXPECT_EQ(QByteArray(*result).replace('.', ' '), QByteArray(file).replace('.', ' '));
}

TEST_F(RunFolder, CalculatorsVerdictIsPartOfTheStartFailureReport)
{
    InstallRealCalculator();
    const QByteArray earlier = "an earlier result\r\n";
    ASSERT_TRUE(WriteFileBytes(Path(QStringLiteral("temp.out")), earlier));
    Project project = Moscow();
    // The nonzero exit code ends the run before temp.out is read, so the earlier result is not
    // passed off as the new one.
    project.date = QStringLiteral("32 13 1975");
    EXPECT_FALSE(RunCalculation(project, Setup(), reporter).has_value());
    ExpectOnlyReport(StartFailure + QStringLiteral("\n\nError in file temp.in: bad DATE defined in line 2"),
                     ErrorCaption);
    EXPECT_EQ(FileBytes(Path(QStringLiteral("temp.out"))), earlier);
}

TEST_F(RunFolder, MissingCalculatorGivesTheStartFailureReport)
{
    EXPECT_FALSE(RunCalculation(Moscow(), Setup(), reporter).has_value());
    ExpectOnlyReport(StartFailure, ErrorCaption);
    // The parameter file is written before the start is tried, so it stays behind.
    EXPECT_EQ(FileBytes(Path(QStringLiteral("temp.in"))), BuildParameterText(Moscow()));
}

TEST_F(RunFolder, UnwritableParameterFileEndsTheRunBeforeTheStart)
{
    // With a working calculator in place, only the failed write can end the run.
    InstallRealCalculator();
    ASSERT_TRUE(QDir().mkdir(Path(QStringLiteral("temp.in"))));
    EXPECT_FALSE(RunCalculation(Moscow(), Setup(), reporter).has_value());
    ExpectOnlyReport(QStringLiteral("Не удалось записать файл:\ntemp.in"), ErrorCaption);
}

}  // namespace

// Replaces the stock gtest main so that a QCoreApplication lives through all tests, the ones that
// run a QProcess included.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
