/*
 * Checks a calculation on its whole way from the fields of a project to the table the user gets.
 * The plain tests take the pieces alone: the parameter text, the dots put in place of blanks, the
 * decoding of result bytes, the faults of a result file and the wording of failures. The RunFolder
 * tests run a calculation in a temporary work folder, with the built calculator or a shell script
 * in its place. They go through RunCalculation, which returns the bytes, or through
 * CalculationRun, which tells a listener while the event loop turns. Scripts leave their evidence
 * one folder up, because the run's own folder is gone at the end.
 */
#include "model/run/calculation.h"

#include <csignal>

#include <QProcess>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "model/run/calculation_run.h"
#include "model/text/text_codec.h"
#include "testing/model_support.h"
#include "testing/process_support.h"

#if defined(Q_OS_UNIX)
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace vestrel {

#ifndef MIRZEL_PATH
#error "MIRZEL_PATH must name the calculator built by the project"
#endif

namespace {

// The report names mirzel whatever path the setup holds: a run of "sh" or "./sh" that does not
// start gives this same text.
const QString StartFailure = QStringLiteral("Не удалось запустить:\nmirzel");
const QString ErrorCaption = QStringLiteral("ОШИБКА!!!");
const QString WriteFailure = QStringLiteral("Не удалось записать файл:\ntemp.in");
// Kept as code page bytes, not as a QString, because it stands in for the table itself when the
// result file cannot be read.
const QByteArray ShownReadError = EncodeCp1251(QStringLiteral("ОШИБКА при чтении файла temp.out"));

// Splitting at the line feed leaves the carriage return on the line, so expected lines end in
// "\r". An index past the last line gives an empty array, not a crash.
QByteArray Line(const QByteArray& text, int index) {
    return text.split('\n').value(index);
}

TEST(ParameterText, HoldsTenLinesExactlyAsTheFieldsHoldThemAndTheChoices) {
    struct Case {
        const char* what;
        Project project;
        QByteArray text;
    };
    Project ticked;
    ticked.progressii = true;
    Project blanks = StartProject();
    blanks.nick = QStringLiteral(" Иван ");
    blanks.city = QStringLiteral("Москва");
    // Values that no field holds still give ten lines.
    // Every run writes its choices out, the defaults too.
    const QByteArray Ascendant = "RULE=ASCENDANT\r\nEVENTS=temp.events\r\nVOID=TRADITIONAL\r\n";
    // Text that could break the line layout: the zero byte is dropped, and the nick ends at its
    // first line break. So "Bo", zero, "b\r\ndate=1" gives "Bob", and the rest cannot slip in as a
    // parameter line of its own. The Ctrl+Z after the date's "1" is dropped as well.
    Project controls = StartProject();
    controls.nick = QStringLiteral("Bo") + QChar(u'\0') + QStringLiteral("b\r\ndate=1");
    controls.date = QStringLiteral("1\x1A");
    Project sky = StartProject();
    sky.rule = DayRule::Sky;
    sky.voidRule = mirzel::events::VoidRule::Modern;
    const Case cases[] = {
        {"the sky's rule and the modern planets", sky,
         "\r\n\r\n\r\n3\r\n\r\n\r\n\r\n3\r\na\r\ntemp.out\r\nRULE=SKY\r\n"
         "EVENTS=temp.events\r\nVOID=MODERN\r\n"},
        {"empty fields", Project(),
         "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\na\r\ntemp.out\r\n" + Ascendant},
        {"start values", StartProject(),
         "\r\n\r\n\r\n3\r\n\r\n\r\n\r\n3\r\na\r\ntemp.out\r\n" + Ascendant},
        {"progressions", ticked, "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\np\r\ntemp.out\r\n" + Ascendant},
        {"blanks and code page", blanks,
         " \xC8\xE2\xE0\xED "
         "\r\n\r\n\r\n3\r\n\xCC\xEE\xF1\xEA\xE2\xE0\r\n\r\n\r\n3\r\na\r\ntemp.out\r\n" +
             Ascendant},
        {"line breaks, zero byte and Ctrl+Z", controls,
         "Bob\r\n1\r\n\r\n3\r\n\r\n\r\n\r\n3\r\na\r\ntemp.out\r\n" + Ascendant},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildParameterText(c.project), c.text) << c.what;
    // Eight empty lines take 16 bytes, "a" with its line end 3 and "temp.out" with its line end
    // 10, together 29. The start values add two digits, hence 31.
    EXPECT_EQ(BuildParameterText(Project()).size(), 29 + Ascendant.size());
    EXPECT_EQ(BuildParameterText(StartProject()).size(), 31 + Ascendant.size());
}

TEST(DotTableSpaces, TurnsBlanksIntoFullStopsFromTheThirdLineOn) {
    struct Case {
        QByteArray text;
        QByteArray dotted;
    };
    // A line is counted at its line feed, and the first two lines, the heading, keep their blanks.
    // In "\n\n  " two line feeds have passed, so both blanks become dots; in "a b\r\nc d" only one
    // has, so nothing changes. Each blank gives one dot, which keeps the length and the columns.
    const Case cases[] = {
        {"", ""},
        {"a b c", "a b c"},
        {"a b\r\nc d", "a b\r\nc d"},
        {"a b\r\nc d\r\n", "a b\r\nc d\r\n"},
        {"  a\r\n  b\r\n  Date  Time\r\n x y \r\n", "  a\r\n  b\r\n..Date..Time\r\n.x.y.\r\n"},
        {"\n\n  ", "\n\n.."},
        {"a b\rc d\re f", "a b\rc d\re f"},    // carriage returns do not count
        {"a\n\nb c\t\xA0", "a\n\nb.c\t\xA0"},  // only the blank itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(DotTableSpaces(c.text), c.dotted) << c.text.constData();
}

TEST(ResultText, ShowsTheDegreeByteOnlyBetweenDigits) {
    struct Case {
        QByteArray bytes;
        QString text;
    };
    // The byte F8 is "ш" in the Russian code page but also serves as the degree sign in the table,
    // so its neighbours decide. With a digit on both sides, as in 55, F8, 45, it is "°"; at either
    // end of the text, or beside a blank or a letter, it stays "ш". The literals are split after
    // \xF8 because a hex escape would swallow the digits that follow it.
    const Case cases[] = {
        {"55\xF8"
         "45'",
         QStringLiteral("55°45'")},
        {"..5\xF8"
         "00'/37\xF8"
         "37'",
         QStringLiteral("..5°00'/37°37'")},
        {"\xF8", QStringLiteral("ш")},
        {"5\xF8", QStringLiteral("5ш")},
        {"\xF8"
         "5",
         QStringLiteral("ш5")},
        {"5\xF8x", QStringLiteral("5шx")},
        {"5 \xF8"
         "5",
         QStringLiteral("5 ш5")},
        {"\xC8\xE2\xE0\xED\r\n", QStringLiteral("Иван\r\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeResultText(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST(ResultFile, IsATableOnlyWithWholeLinesAndNoZeroByte) {
    struct Case {
        QByteArray bytes;
        ResultFileFault fault;
    };
    // A whole line ends in "\r\n": a lone "\r" or a lone "\n" at the end counts as cut. An empty
    // file has no line to cut and passes. The single zero byte has no line end either, yet the
    // zero byte is the fault reported, so it takes precedence. The explicit lengths 10 and 1 are
    // needed because a plain literal would stop at its first zero.
    const Case cases[] = {
        {"", ResultFileFault::None},
        {"ab\r\ncd\r\n", ResultFileFault::None},
        {"ab\r\ncd", ResultFileFault::CutLine},
        {"ab\r\ncd\n", ResultFileFault::CutLine},
        {"ab\r", ResultFileFault::CutLine},
        {QByteArray("ab\r\n\0\0cd\r\n", 10), ResultFileFault::ZeroByte},
        {QByteArray("\0", 1), ResultFileFault::ZeroByte},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("temp.out"));
    // Each case is checked twice, on the bytes in memory and through a file, so that reading is
    // shown to change nothing. The text comes back even when a fault is found.
    for (const Case& c : cases) {
        EXPECT_EQ(FindResultTextFault(c.bytes), c.fault) << c.bytes.toHex().constData();
        ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        const ResultFileText read = ReadResultFile(path);
        EXPECT_EQ(read.text, c.bytes);
        EXPECT_EQ(read.fault, c.fault) << c.bytes.toHex().constData();
    }
    EXPECT_EQ(ReadResultFile(folder.filePath(QStringLiteral("none"))).fault,
              ResultFileFault::Unreadable);
    EXPECT_EQ(ReadErrorText(QStringLiteral("temp.out")), ShownReadError);
    // The code page takes one byte for each letter, so the 32 characters are 32 bytes; UTF-8 would
    // need two for each Russian letter.
    EXPECT_EQ(ShownReadError.size(), 32);
}

TEST(RunFailure, EachKindHasItsReport) {
    struct Case {
        RunFailure failure;
        QString text;
    };
    const QStringList said = {QStringLiteral("Bad JDay")};
    // The fields after the kind are the program, the lines it said, the exit code, the fault of
    // the result file, the time limit and the refusal. Lines the program said follow after an
    // empty line. With a refusal present, as for exit code 100, its text replaces the whole
    // report, and neither the code nor "Bad JDay" is shown.
    const Case cases[] = {
        {{RunFailureKind::ParameterFileUnwritable, QStringLiteral("mirzel"), {}}, WriteFailure},
        {{RunFailureKind::NotStarted, QStringLiteral("mirzel"), {}}, StartFailure},
        {{RunFailureKind::ExitStatus, QStringLiteral("mirzel"), said, 255},
         QStringLiteral("Расчёт не выполнен:\nmirzel завершился с кодом 255.\n\nBad JDay")},
        {{RunFailureKind::ExitStatus, QStringLiteral("mirzel"), said, 100, ResultFileFault::None,
          std::chrono::seconds(0),
          CalculatorRefusal{ProjectField::Date, QStringLiteral("Дата: …")}},
         QStringLiteral("Дата: …")},
        {{RunFailureKind::Crashed, QStringLiteral("mirzel"), said},
         QStringLiteral("Расчёт прерван:\nmirzel завершился аварийно.\n\nBad JDay")},
        {{RunFailureKind::Cancelled, QStringLiteral("mirzel"), {}},
         QStringLiteral("Расчёт прерван:\nmirzel остановлен по команде «Прервать».")},
        {{RunFailureKind::TimedOut,
          QStringLiteral("mirzel"),
          {},
          -1,
          ResultFileFault::None,
          std::chrono::seconds(60)},
         QStringLiteral("Расчёт прерван:\nmirzel не закончил работу за 60 с и остановлен.")},
        {{RunFailureKind::DamagedResult,
          QStringLiteral("mirzel"),
          {},
          0,
          ResultFileFault::ZeroByte},
         QStringLiteral("Файл результата повреждён:\ntemp.out\n\nВ нём есть нулевые байты.")},
        {{RunFailureKind::DamagedResult, QStringLiteral("mirzel"), {}, 0, ResultFileFault::CutLine},
         QStringLiteral(
             "Файл результата повреждён:\ntemp.out\n\nЕго последняя строка не закончена.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunFailureText(c.failure), c.text);
    EXPECT_EQ(RunFailureCaption(), ErrorCaption);
}

TEST(ParameterFile, IsWrittenWholeIntoANewFileOnly) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("temp.in"));
    EXPECT_TRUE(WriteParameterFile(path, "short\r\n"));
    EXPECT_EQ(FileBytes(path), QByteArray("short\r\n"));
    // A file already there is none of the run's: it is not written through.
    EXPECT_FALSE(WriteParameterFile(path, "other\r\n"));
    EXPECT_EQ(FileBytes(path), QByteArray("short\r\n"));
    // The folders on the way are not created: a missing one makes the write fail.
    EXPECT_FALSE(
        WriteParameterFile(folder.filePath(QStringLiteral("no/such/folder/temp.in")), "x"));
}

#if defined(Q_OS_UNIX)
// The text reaches the disk only when the file is flushed: a write that
// fails there (here at a file size limit, as on a full disk) must count.
TEST(ParameterFile, ThatCannotBeWrittenWholeIsAFailure) {
    QTemporaryDir folder;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered, because an ordinary process may raise that again up to the
    // hard limit, but could not get a lowered hard limit back.
    rlimit small = saved;
    small.rlim_cur = 10;
    // Going over the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error the code under test can see.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteParameterFile(folder.filePath(QStringLiteral("temp.in")),
                                            BuildParameterText(SampleProject()));
    // The limit and the signal belong to the whole test process, so both are put back before the
    // expectation, which would otherwise report under a 10 byte limit, and before later tests
    // write their files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
}
#endif

// Records what a run tells its window.
class RecordingListener final : public RunListener {
public:
    void RunProgress(int day) override { days.push_back(day); }
    void RunEnded(const std::optional<RunResult>& ran) override {
        // Counted, not just flagged, so that a test can tell no end at all from an end told twice.
        ++ended;
        // Holds the bytes alone for tests that look no further; it stays empty when the run failed
        // or was cancelled. The full result, with table and events, goes into whole.
        result = ran ? std::optional(ran->text) : std::nullopt;
        whole = ran;
    }

    std::vector<int> days;
    int ended = 0;
    std::optional<QByteArray> result;
    std::optional<RunResult> whole;
};

class RunFolder : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    // The default program is relative and means the calculator inside the work folder, so a test
    // must put one there first, with InstallRealCalculator or Script. Without one the run ends in
    // the start failure.
    RunSetup Setup(const QString& program = QStringLiteral("./mirzel")) const {
        return RunSetupIn(folder.path(), program);
    }
    void InstallRealCalculator() const {
        ASSERT_TRUE(QFile::copy(QStringLiteral(MIRZEL_PATH), Path(QStringLiteral("mirzel"))));
    }
    void Script(const QByteArray& body) const { InstallScript(folder.path(), body); }
    // The run folders left behind: none, once a run is over.
    QStringList RunFolders() const {
        // The wide filter makes leftovers of unusual kinds count too, such as broken links, which
        // a plain listing would leave out.
        return QDir(folder.path())
            .entryList({QStringLiteral("run-*")}, QDir::AllEntries | QDir::Hidden | QDir::System);
    }
    // Waits in the event loop, as the window does, until the listener hears the end.
    static bool WaitForEnd(const RecordingListener& listener, int count = 1) {
        QElapsedTimer clock;
        clock.start();
        // The loop gives up after 30 seconds, so a run that never reports fails its test instead
        // of hanging the suite. The events must be processed here, since the runs do their work on
        // this same thread.
        while (listener.ended < count && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // Equality fails on a timeout and also when more ends than expected were heard by now.
        return listener.ended == count;
    }

    // Googletest builds a new fixture for each test, so every test starts with an empty folder,
    // and its files vanish with the object.
    QTemporaryDir folder;
    RecordingReporter reporter;
};

#if defined(Q_OS_UNIX)
// Each script first writes down what it was given: its arguments, its folder, the folder's mode
// and a copy of temp.in. These go to "..", the work folder, where they outlive the run's folder.
// Then it ends in one of three ways.
TEST_F(RunFolder, CalculatorRunsInAPrivateFolderOfItsOwnOnTempIn) {
    struct Case {
        const char* what;
        QByteArray script;
        QString report;  // empty: a table
    };
    // The key wait of a fatal stop must find its input at an end, not wait forever.
    const QByteArray talk =
        "printf 'args: %s\\r\\n' \"$*\"\n"
        "pwd -P > ../where\n"
        "stat -c %a . > ../mode\n"
        "cp temp.in ../seen.in\n"
        "printf '\\rDay 1    \\rDay 2    \\r\\n'\n"
        "printf 'Bad JDay\\r\\n' >&2\n"
        "read key\n";
    // What the report quotes from the calculator: its standard output first, then its error
    // output. The day counters, written over each other with "\r", are progress and are left out.
    const QString said = QStringLiteral("\n\nargs: temp.in\nBad JDay");
    const Case cases[] = {
        {"failure", talk + "exit 7\n",
         QStringLiteral("Расчёт не выполнен:\nmirzel завершился с кодом 7.") + said},
        {"success", talk + "printf 'A\\r\\nB\\r\\nC D\\r\\n' > temp.out\nexit 0\n", QString()},
        {"crash", talk + "kill -SEGV $$\n",
         QStringLiteral("Расчёт прерван:\nmirzel завершился аварийно.") + said},
    };
    // The scripts overwrite the same evidence files on every round, so the checks at the end of
    // the body always concern the round just run.
    for (const Case& c : cases) {
        Script(c.script);
        const std::optional<QByteArray> result = RunCalculation(SampleProject(), Setup(), reporter);
        if (c.report.isEmpty()) {
            // The script writes "C D" on the third line and the run returns "C.D": the dots are
            // put in by the run itself, not by the calculator.
            EXPECT_EQ(result, std::optional<QByteArray>("A\r\nB\r\nC.D\r\n")) << c.what;
            EXPECT_TRUE(reporter.shown.empty()) << c.what;
        } else {
            EXPECT_FALSE(result.has_value()) << c.what;
            ExpectOnlyReport(reporter, c.report, ErrorCaption);
        }
        const QString where =
            QString::fromLocal8Bit(FileBytes(Path(QStringLiteral("where")))).trimmed();
        // The script's pwd -P resolves links, and the temporary folder may lie behind one, so both
        // sides are compared in canonical form.
        EXPECT_EQ(QFileInfo(where).dir().canonicalPath(), QDir(folder.path()).canonicalPath())
            << c.what;
        EXPECT_TRUE(QFileInfo(where).fileName().startsWith(QStringLiteral("run-"))) << c.what;
        // Mode 700 keeps the folder closed to other users, so they can neither read the birth data
        // in temp.in nor put files beside it.
        EXPECT_EQ(FileBytes(Path(QStringLiteral("mode"))), QByteArray("700\n")) << c.what;
        EXPECT_EQ(FileBytes(Path(QStringLiteral("seen.in"))), BuildParameterText(SampleProject()))
            << c.what;
        EXPECT_TRUE(RunFolders().isEmpty()) << c.what << ": the run's folder is removed";
    }
}

// A bare name, a relative path and an absolute path to nothing all end in the same start failure,
// and the run folder made beforehand is removed again.
TEST_F(RunFolder, CalculatorIsNeverLookedForAlongThePath) {
    // "sh" lies on every search path; a bare name still means the work folder.
    for (const QString& program :
         {QStringLiteral("sh"), QStringLiteral("./sh"), Path(QStringLiteral("none"))}) {
        EXPECT_FALSE(RunCalculation(SampleProject(), Setup(program), reporter).has_value())
            << program.toStdString();
        ExpectOnlyReport(reporter, StartFailure, ErrorCaption);
    }
    EXPECT_TRUE(RunFolders().isEmpty());
}

TEST_F(RunFolder, ResultFileThatCannotBeReadAfterASuccessfulRun) {
    // A folder named temp.out exists but cannot be read as a file, and exit code 0 still makes the
    // run a success. So the user gets a report and, in place of the table, the error line as the
    // result.
    Script("mkdir temp.out\nexit 0\n");
    EXPECT_EQ(RunCalculation(SampleProject(), Setup(), reporter),
              std::optional<QByteArray>(ShownReadError));
    ExpectOnlyReport(reporter, QStringLiteral("Ошибка чтения файла"), QStringLiteral("temp.out"));
    EXPECT_TRUE(RunFolders().isEmpty());
}

// What another run writes into the same file (zeros, then the tail of its
// table) or a stop in the middle of a line is no table.
TEST_F(RunFolder, DamagedResultFileIsAFailedRun) {
    struct Case {
        QByteArray script;
        QString reason;
    };
    // Both scripts end with exit code 0, so only the look at the bytes can turn the run into a
    // failure.
    const Case cases[] = {
        {"printf 'A\\r\\n\\000\\000B\\r\\n' > temp.out\n",
         QStringLiteral("В нём есть нулевые байты.")},
        {"printf 'A\\r\\nB' > temp.out\n", QStringLiteral("Его последняя строка не закончена.")},
    };
    for (const Case& c : cases) {
        Script(c.script);
        EXPECT_FALSE(RunCalculation(SampleProject(), Setup(), reporter).has_value());
        ExpectOnlyReport(reporter,
                         QStringLiteral("Файл результата повреждён:\ntemp.out\n\n") + c.reason,
                         ErrorCaption);
    }
}

TEST_F(RunFolder, ProgressIsToldAsTheCalculatorCounts) {
    // The pause splits the output into two pieces. Days 2 and 3 arrive together in the second, and
    // of one piece only the latest day is told, which gives 1 and 3. The "OK" lines around the
    // counters must not disturb the count.
    Script(
        "printf 'OK\\r\\n\\rDay 1    '\nsleep 0.2\nprintf '\\rDay 2    \\rDay 3    \\r\\nAll done "
        "OK\\r\\n'\n"
        "printf 'A\\r\\n' > temp.out\n");
    RecordingListener listener;
    CalculationRun run(reporter, listener);
    run.Start(SampleProject(), Setup());
    ASSERT_TRUE(WaitForEnd(listener));
    EXPECT_EQ(listener.days, (std::vector<int>{1, 3}));
    EXPECT_EQ(listener.result, std::optional<QByteArray>("A\r\n"));
}

// A calculator that never ends: interrupted by the user or by the time limit,
// killed either way, and the report says so (it did start).
TEST_F(RunFolder, HungCalculatorIsKilledOnCancelAndAtTheTimeLimit) {
    // The script writes its process number outside the run's folder, so that the test can still
    // ask about the process afterwards. The endless loop never exits by itself, so only a kill can
    // end it.
    Script("echo $$ > ../pid\nprintf '\\rDay 1    '\nwhile :; do :; done\n");
    // Shared by both halves of the test: the process must be gone and its folder removed,
    // whichever way the run was stopped.
    auto expectGone = [&](const char* what) {
        const pid_t pid = FileBytes(Path(QStringLiteral("pid"))).trimmed().toInt();
        ASSERT_GT(pid, 0) << what;
        EXPECT_FALSE(ProcessIsRunning(pid)) << what << ": the calculator is left running";
        EXPECT_TRUE(RunFolders().isEmpty()) << what;
    };
    {
        RecordingListener listener;
        CalculationRun run(reporter, listener);
        run.Start(SampleProject(), Setup());
        EXPECT_TRUE(run.IsRunning());
        QElapsedTimer clock;
        clock.start();
        // Cancelling only after the first day was heard makes sure the calculator is really
        // running; a cancel straight after Start could hit it before it had written its number.
        while (listener.days.empty() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_EQ(listener.days, std::vector<int>{1});
        run.Cancel();
        ASSERT_TRUE(WaitForEnd(listener));
        EXPECT_FALSE(listener.result.has_value());
        EXPECT_FALSE(run.IsRunning());
        ExpectOnlyReport(
            reporter, QStringLiteral("Расчёт прерван:\nmirzel остановлен по команде «Прервать»."),
            ErrorCaption);
        expectGone("cancelled");
    }
    // Without this, the second half could read the number left by the first run and pass on a
    // process that is long gone.
    ASSERT_TRUE(QFile::remove(Path(QStringLiteral("pid"))));
    EXPECT_FALSE(RunCalculation(SampleProject(), Setup(), reporter, std::chrono::milliseconds(1000))
                     .has_value());
    ExpectOnlyReport(
        reporter, QStringLiteral("Расчёт прерван:\nmirzel не закончил работу за 1 с и остановлен."),
        ErrorCaption);
    expectGone("timed out");
}

// The real calculator, stopped in the middle of a long table as if it hung:
// the time limit kills it.
TEST_F(RunFolder, RealCalculatorThatHangsIsKilledAtTheTimeLimit) {
    // The exec keeps the process number, so the number written first and the later STOP signal
    // both belong to the real calculator, not to the shell. Inside the brackets $$ still means the
    // outer shell. A stopped process does not act on a polite request to end; only SIGKILL removes
    // it.
    Script("echo $$ > ../pid\n(sleep 0.01; kill -STOP $$) &\nexec '" MIRZEL_PATH "' \"$@\"\n");
    Project project = SampleProject();
    // The longest run allowed, with progressions on top, gives the calculator enough work to still
    // be busy when the signal comes after 10 ms.
    project.months = QStringLiteral("120");
    project.progressii = true;
    EXPECT_FALSE(
        RunCalculation(project, Setup(), reporter, std::chrono::milliseconds(1500)).has_value());
    // How far it got before the stop depends on the machine's load.
    ASSERT_EQ(reporter.shown.size(), 1u);
    // The limit of 1500 ms is told as 2 seconds. Only the start of the text is compared, because
    // lines the calculator managed to print may follow.
    EXPECT_TRUE(reporter.shown[0].text.startsWith(
        QStringLiteral("Расчёт прерван:\nmirzel не закончил работу за 2 с и остановлен.")))
        << reporter.shown[0].text.toStdString();
    EXPECT_EQ(reporter.shown[0].caption, ErrorCaption);
    const pid_t pid = FileBytes(Path(QStringLiteral("pid"))).trimmed().toInt();
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(ProcessIsRunning(pid));
    EXPECT_TRUE(RunFolders().isEmpty());
}

TEST_F(RunFolder, RunThatEndsWithItsOwnerLeavesNoCalculatorBehind) {
    Script("echo $$ > ../pid\nwhile :; do :; done\n");
    RecordingListener listener;
    {
        CalculationRun run(reporter, listener);
        run.Start(SampleProject(), Setup());
        QElapsedTimer clock;
        clock.start();
        // A missing file has size 0, as an empty one does, so this waits until the number is
        // really written. The script prints no days that could be waited for instead.
        while (QFileInfo(Path(QStringLiteral("pid"))).size() == 0 && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The run has just been destroyed without Cancel. Its destructor must kill the process and
    // remove the folder without a word to the listener or the user, since the window that owned it
    // may be closing.
    const pid_t pid = FileBytes(Path(QStringLiteral("pid"))).trimmed().toInt();
    ASSERT_GT(pid, 0);
    EXPECT_FALSE(ProcessIsRunning(pid));
    EXPECT_EQ(listener.ended, 0);
    EXPECT_TRUE(reporter.shown.empty());
    EXPECT_TRUE(RunFolders().isEmpty());
}

// Links planted where the exchange files used to lie lead nowhere: the run
// writes and reads only inside its own new folder.
TEST_F(RunFolder, PlantedLinksAreNeverFollowed) {
    InstallRealCalculator();
    const QByteArray victim = "not yours\r\n";
    ASSERT_TRUE(WriteFileBytes(Path(QStringLiteral("victim")), victim));
    // The links bear the names of the exchange files but lie in the work folder itself. If the run
    // wrote temp.in or the calculator wrote temp.out there, the victim's text would change.
    for (const char* name : {"temp.in", "temp.out"})
        ASSERT_TRUE(QFile::link(Path(QStringLiteral("victim")), Path(QLatin1String(name))));
    EXPECT_TRUE(RunCalculation(SampleProject(), Setup(), reporter).has_value());
    EXPECT_TRUE(reporter.shown.empty());
    EXPECT_EQ(FileBytes(Path(QStringLiteral("victim"))), victim);
}
#endif

TEST_F(RunFolder, RealCalculatorWritesTheTable) {
    InstallRealCalculator();
    const std::optional<QByteArray> result = RunCalculation(SampleProject(), Setup(), reporter);
    EXPECT_TRUE(reporter.shown.empty());
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(RunFolders().isEmpty());

    // The same run by hand gives the file the result was made of.
    ASSERT_TRUE(
        WriteFileBytes(Path(QStringLiteral("temp.in")), BuildParameterText(SampleProject())));
    QProcess calculator;
    calculator.setWorkingDirectory(folder.path());
    calculator.start(Path(QStringLiteral("mirzel")), {QStringLiteral("temp.in")});
    ASSERT_TRUE(calculator.waitForFinished(30000));
    const QByteArray file = FileBytes(Path(QStringLiteral("temp.out")));

    // Dots replace blanks byte for byte, so the sizes must agree even though the contents differ.
    ASSERT_EQ(result->size(), file.size());
    EXPECT_EQ(Line(*result, 0), QByteArray("          Sample\r"));
    EXPECT_EQ(Line(*result, 0), Line(file, 0));
    EXPECT_EQ(Line(*result, 1), Line(file, 1));
    EXPECT_EQ(Line(*result, 2),
              QByteArray("....Date............Time.........Moon.day........Moon\r"));
    // "Moon\r\n" is found at the end of the column heading, not in "Moon.day", so the slice covers
    // the rows alone, and in those no blank may be left.
    const QByteArray table = result->sliced(result->indexOf("Moon\r\n"));
    EXPECT_FALSE(table.contains(' '));
    EXPECT_GE(table.count('\n'), 28) << "a lunar month has at least 28 lines";
    // The file has full stops of its own, so they are turned into blanks on both sides; what
    // remains must be equal.
    EXPECT_EQ(QByteArray(*result).replace('.', ' '), QByteArray(file).replace('.', ' '));
}

// The events file travels with the table: its lunar days are the table's
// rows at the same instants, beside the true new moons of the months (and
// the rest of the month's events). A
// calculator that leaves none still gives its table.
TEST_F(RunFolder, RunResultCarriesTheEventsOfTheRun) {
    InstallRealCalculator();
    Project sky = SampleProject();
    sky.rule = DayRule::Sky;
    sky.voidRule = mirzel::events::VoidRule::Modern;
    RecordingListener listener;
    CalculationRun run(reporter, listener);
    // The rule and the void rule are set away from their defaults, so that finding them in the
    // events shows they travelled through the parameter file and back.
    run.Start(sky, Setup());
    ASSERT_TRUE(WaitForEnd(listener));
    ASSERT_TRUE(listener.whole && listener.whole->table);
    const RunResult& result = *listener.whole;
    ASSERT_TRUE(result.events) << result.eventsProblem.toStdString();
    EXPECT_TRUE(result.events->skyRule);
    EXPECT_EQ(result.events->voidRule, mirzel::events::VoidRule::Modern);
    EXPECT_EQ(result.events->zoneMinutes, result.table->zoneMinutes);
    std::vector<qint64> lunarDays;
    std::vector<qint64> newMoons;
    for (const SkyEventRow& row : result.events->rows) {
        if (row.kind == SkyEventKind::NewMoon)
            newMoons.push_back(row.universalSeconds);
        else if (row.kind == SkyEventKind::LunarDay)
            lunarDays.push_back(row.universalSeconds);
    }
    std::vector<qint64> tableDays;
    std::vector<qint64> dayOnes;
    for (const TableRow& row : result.table->rows) {
        tableDays.push_back(row.universalSeconds);
        if (row.lunarDay == 1)
            dayOnes.push_back(row.universalSeconds);
    }
    // The lists are compared whole, so the instants must agree in number and order as well, down
    // to the second.
    EXPECT_EQ(lunarDays, tableDays);
    EXPECT_EQ(newMoons, dayOnes);  // the sky rule's day 1 is the true new moon
    ASSERT_FALSE(newMoons.empty());
    EXPECT_EQ(result.events->fromSeconds, newMoons.front());
    EXPECT_TRUE(RunFolders().isEmpty());

#if defined(Q_OS_UNIX)
    // This script writes a table but no events file. The run still succeeds and shows no report;
    // the reason is left in eventsProblem for whoever wants the events.
    Script("printf 'A\\r\\n' > temp.out\n");
    RecordingListener without;
    CalculationRun plain(reporter, without);
    plain.Start(SampleProject(), Setup());
    ASSERT_TRUE(WaitForEnd(without));
    ASSERT_TRUE(without.whole);
    EXPECT_EQ(without.whole->text, QByteArray("A\r\n"));
    EXPECT_FALSE(without.whole->events);
    EXPECT_FALSE(without.whole->eventsProblem.isEmpty());
    EXPECT_TRUE(reporter.shown.empty());
#endif
}

// Two windows that press "Вычислить" at the same moment each get their own table.
TEST_F(RunFolder, TwoRunsAtOnceEachGetTheirOwnTable) {
    InstallRealCalculator();
    Project first = SampleProject();
    first.nick = QStringLiteral("First");
    // A table of 120 months takes long enough for the two runs to overlap. Both are started before
    // either is waited for, and both use the same work folder.
    first.months = QStringLiteral("120");
    Project second = SampleProject();
    second.nick = QStringLiteral("Second");
    second.months = QStringLiteral("120");
    RecordingListener firstListener, secondListener;
    CalculationRun firstRun(reporter, firstListener), secondRun(reporter, secondListener);
    firstRun.Start(first, Setup());
    secondRun.Start(second, Setup());
    // While the first run is waited for, the event loop serves the second as well; if that one
    // ends early, its own wait returns at once.
    ASSERT_TRUE(WaitForEnd(firstListener));
    ASSERT_TRUE(WaitForEnd(secondListener));
    EXPECT_TRUE(reporter.shown.empty());
    ASSERT_TRUE(firstListener.result && secondListener.result);
    EXPECT_EQ(Line(*firstListener.result, 0), QByteArray("          First\r"));
    EXPECT_EQ(Line(*secondListener.result, 0), QByteArray("          Second\r"));
    // Same place and birth: the tables differ in the heading alone.
    EXPECT_EQ(firstListener.result->sliced(firstListener.result->indexOf('\n')),
              secondListener.result->sliced(secondListener.result->indexOf('\n')));
    // At least 28 lines for each of 120 months make 3360, so more than 3000 shows that neither
    // table was cut short.
    EXPECT_GT(firstListener.result->count('\n'), 3000);
    EXPECT_TRUE(RunFolders().isEmpty());
}

// The calculator did start: its refusal names the field, in the box of old.
TEST_F(RunFolder, CalculatorsRefusalNamesTheField) {
    InstallRealCalculator();
    Project project = SampleProject();
    // Neither day 32 nor month 13 exists, so the calculator refuses the date line.
    project.date = QStringLiteral("32 13 1975");
    EXPECT_FALSE(RunCalculation(project, Setup(), reporter).has_value());
    const QString line = QStringLiteral("Error in file temp.in: bad DATE defined in line 2");
    // The expected text is built by ExplainCalculatorMessage from the calculator's own line, and
    // the two checks after it pin down its start and end, so that an error shared by both sides
    // would still show.
    ExpectOnlyReport(reporter, ExplainCalculatorMessage(line, project).value().text, ErrorCaption);
    EXPECT_TRUE(reporter.shown[0].text.startsWith(
        QStringLiteral("Дата (дд мм гггг): неверная дата «32 13 1975».\n")));
    EXPECT_TRUE(reporter.shown[0].text.endsWith(QStringLiteral("\n\n") + line));
}

TEST_F(RunFolder, MissingCalculatorGivesTheStartFailureReport) {
    EXPECT_FALSE(RunCalculation(SampleProject(), Setup(), reporter).has_value());
    ExpectOnlyReport(reporter, StartFailure, ErrorCaption);
}

// No run folder can be made: in a folder that does not exist, or behind a plain file.
TEST_F(RunFolder, RunThatCannotWriteItsParameterFileStartsNoCalculator) {
    // With a working calculator in place, the failure can only come from the folder, not from a
    // missing program.
    InstallRealCalculator();
    ASSERT_TRUE(WriteFileBytes(Path(QStringLiteral("plain")), "x"));
    for (const QString& base : {Path(QStringLiteral("none")), Path(QStringLiteral("plain"))}) {
        RunSetup setup = Setup();
        setup.workFolder = base;
        EXPECT_FALSE(RunCalculation(SampleProject(), setup, reporter).has_value());
        ExpectOnlyReport(reporter, WriteFailure, ErrorCaption);
    }
}

}  // namespace

}  // namespace vestrel
