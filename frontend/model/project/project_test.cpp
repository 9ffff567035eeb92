/*
 * Saves and loads project files on a real disk and compares three things: the exact bytes, the
 * fields read back and the messages shown to the user. Most tests share a fixture that gives each
 * of them a fresh temporary folder and a reporter that records messages instead of showing them. A
 * typical test writes bytes or saves a project, checks the report, loads the file into a project
 * preset to other values, and compares. The tests at the end use no fixture: they change the
 * current directory of the whole process and must set it back. Expected Cyrillic text in a file is
 * spelled as code page 1251 bytes, so that the encoding itself is checked.
 */
#include "model/project/project.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "testing/model_support.h"

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vestrel {

#ifndef TEST_PROGRAM_FOLDER
#error "TEST_PROGRAM_FOLDER must name the folder of this test's program file"
#endif

namespace {

// The headline that SaveProject and LoadProject put before the path and the reason. A reworded
// message in project.cpp must be changed here too.
const QString SaveFailure = QStringLiteral("Ошибка при записи файла!");
const QString LoadFailure = QStringLiteral("Ошибка при чтении файла!");

// The test framework builds a new object for each test, so neither files nor recorded messages
// pass from one test to the next.
class ProjectFile : public ::testing::Test {
protected:
    // Gives a full path, so the load and save functions never depend on the current directory
    // here. It creates nothing: a test can use it for a file that must be missing.
    QString Path(const QString& name) const { return folder.filePath(name); }

    // Fills in the fixture's reporter. The namespace has to be spelled out, because inside the
    // class the plain name finds this method and hides the free function.
    void ExpectOnlyReport(const QString& text, const QString& caption, MessageIcon icon) {
        vestrel::ExpectOnlyReport(reporter, text, caption, icon);
    }

    // Expects the plain success text with nothing added, so it also fails when a save reports that
    // it changed the file's encoding.
    void ExpectSaved() {
        ExpectOnlyReport(QStringLiteral("Проект успешно записан в файл."),
                         QStringLiteral("Сделано!"), MessageIcon::None);
    }

    // The values go by position in the order of Project's members, so a field inserted among them
    // shifts all that follow. The texts are all different and none is empty, so two keys swapped
    // on save or load show up in a comparison. The zone id is empty and the two rules keep their
    // defaults, so saving this to a new file writes just the nine keys.
    Project Filled() const {
        return {QStringLiteral("Иван"),
                QStringLiteral("12 03 1975"),
                QStringLiteral("14 30"),
                QStringLiteral("-5"),
                QStringLiteral("Москва"),
                QStringLiteral("55 45"),
                QStringLiteral("37 37"),
                QStringLiteral("12"),
                true,
                {}};
    }

    // Deleted with all its contents when the test ends, whether it passed or failed.
    QTemporaryDir folder;
    RecordingReporter reporter;
};

// Ten lines are the section header and nine keys. The file does not exist yet, which the save
// reads as empty text, and the optional keys are left out because they hold defaults and no
// earlier file has them.
TEST_F(ProjectFile, SavingTheStartValuesWritesTenLines) {
    const QString path = Path(QStringLiteral("start.lun"));
    ASSERT_TRUE(SaveProject(path, StartProject(), reporter));
    ExpectSaved();
    // Comparing the whole file pins the order of the keys, the CR LF line ends and the empty
    // values, which are written as a key with nothing after "=".
    EXPECT_EQ(FileBytes(path),
              QByteArray("[data]\r\nnick=\r\ndate=\r\ntime=\r\ntimezone=3\r\ncity=\r\n"
                         "shirota=\r\ndolgota=\r\nmonths=3\r\nprogressii=0\r\n"));
}

TEST_F(ProjectFile, SavedProjectLoadsBackInCodePage1251) {
    const QString path = Path(QStringLiteral("filled.lun"));
    ASSERT_TRUE(SaveProject(path, Filled(), reporter));
    ExpectSaved();
    const QByteArray bytes = FileBytes(path);
    // One byte per letter: the four letters of the name are C8 E2 E0 ED, where UTF-8 would take
    // eight bytes. The line ends on both sides show that nothing else stands on the line.
    EXPECT_TRUE(bytes.contains("\r\nnick=\xC8\xE2\xE0\xED\r\n"));
    EXPECT_TRUE(bytes.contains("\r\ncity=\xCC\xEE\xF1\xEA\xE2\xE0\r\n"));
    // Nothing follows the ninth key, so no optional key was written.
    EXPECT_TRUE(bytes.endsWith("\r\nprogressii=1\r\n"));

    // Starts with timezone "3" and months "3", while the file holds "-5" and "12": a key that the
    // load skipped would leave a difference.
    Project loaded = StartProject();
    ASSERT_TRUE(LoadProject(path, loaded, reporter));
    ExpectOnlyReport(path, QStringLiteral("Готово. Проект открыт"), MessageIcon::None);
    EXPECT_EQ(loaded, Filled());
}

// The blanks are lost in reading, not in writing: the file holds them, and the INI layer trims the
// value when it parses the line. The blank between the two names is inside the value and stays.
TEST_F(ProjectFile, ValuesLoseTheirOuterBlanksOnTheWayBack) {
    Project project = NewProject();
    project.nick = QStringLiteral("  Иван Петров \t");
    const QString path = Path(QStringLiteral("blanks.lun"));
    ASSERT_TRUE(SaveProject(path, project, reporter));
    EXPECT_TRUE(
        FileBytes(path).contains("\r\nnick=  \xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2 \t\r\n"));
    ASSERT_TRUE(LoadProject(path, project, reporter));
    EXPECT_EQ(project.nick, QStringLiteral("Иван Петров"));
}

// Takes the optional key through its three states: written when there is an id, emptied when the
// id is gone but the key is in the file, and not added when neither is there.
TEST_F(ProjectFile, ZoneIdIsKeptAfterTheNineKeysOnlyWhenThereIsOne) {
    Project project = Filled();
    project.zoneId = QStringLiteral("Asia/Novosibirsk");
    const QString path = Path(QStringLiteral("zone.lun"));
    ASSERT_TRUE(SaveProject(path, project, reporter));
    EXPECT_TRUE(FileBytes(path).endsWith("\r\nprogressii=1\r\npoyas=Asia/Novosibirsk\r\n"));
    Project loaded = StartProject();
    ASSERT_TRUE(LoadProject(path, loaded, reporter));
    EXPECT_EQ(loaded, project);

    // Saved again without an id: the old one does not come back.
    project.zoneId.clear();
    ASSERT_TRUE(SaveProject(path, project, reporter));
    // The line stays with an empty value, because the save can replace a line but does not remove
    // one. An empty value loads as no id.
    EXPECT_TRUE(FileBytes(path).endsWith("\r\nprogressii=1\r\npoyas=\r\n"));
    ASSERT_TRUE(LoadProject(path, loaded, reporter));
    EXPECT_EQ(loaded, project);

    // An old project has no such key: it loads as before, with no id.
    const QString old = Path(QStringLiteral("old.lun"));
    ASSERT_TRUE(WriteFileBytes(old, "[data]\r\nnick=A\r\ntimezone=4\r\ncity=X\r\n"));
    loaded = Filled();
    // Preset to another zone, so the check below fails unless the load clears the id when the key
    // is missing.
    loaded.zoneId = QStringLiteral("Europe/Moscow");
    ASSERT_TRUE(LoadProject(old, loaded, reporter));
    EXPECT_EQ(loaded.zoneId, QString());
    EXPECT_EQ(loaded.timezone, QStringLiteral("4"));
    // The loaded id is empty and the file has no such key, so neither condition for writing it
    // holds.
    ASSERT_TRUE(SaveProject(old, loaded, reporter));
    EXPECT_FALSE(FileBytes(old).contains("poyas"));
}

// The header in capitals also shows that the section is found regardless of case. Without keys
// every text becomes empty, so the expected project is a plain Project() and not NewProject(),
// whose timezone is "3". The progressions flag, true before the load, becomes false because an
// empty value is no number and counts as 0.
TEST_F(ProjectFile, MissingKeysLoadAsEmptyValues) {
    const QString path = Path(QStringLiteral("bare.lun"));
    ASSERT_TRUE(WriteFileBytes(path, "[DATA]\r\n"));
    Project project = Filled();
    ASSERT_TRUE(LoadProject(path, project, reporter));
    ExpectOnlyReport(path, QStringLiteral("Готово. Проект открыт"), MessageIcon::None);
    EXPECT_EQ(project, Project());
}

// Taken for a project, such a file would get a section of its own at the
// next save: refused with the reason, the fields and the file as they were.
TEST_F(ProjectFile, AFileWithoutAProjectIsRefused) {
    // Noise from a formula, so each run gets the same bytes. Each byte is the one before plus 138,
    // modulo 251: 13, 151, 38 and so on. After "[" (91) comes 229 and not "d", so the header
    // "[data]" cannot turn up by chance.
    QByteArray noise(4096, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    const QString noProject = QStringLiteral("В файле нет проекта: нет раздела [data].");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"other.ini", "[settings]\r\nnick=elsewhere\r\ntimezone=3\r\n"},
                 {"noise.lun", noise},
                 {"empty.lun", ""}};
    for (const auto& c : cases) {
        const QString path = Path(QLatin1String(c.name));
        ASSERT_TRUE(WriteFileBytes(path, c.bytes));
        Project project = Filled();
        EXPECT_FALSE(LoadProject(path, project, reporter)) << c.name;
        ExpectFailureReport(reporter, LoadFailure, path, noProject);
        // The section is looked for before the first field is assigned, so a refused file leaves
        // the whole project as it was.
        EXPECT_EQ(project, Filled()) << c.name;
        EXPECT_EQ(FileBytes(path), c.bytes) << c.name;
    }
    // Not the same case as the empty file above. Reading treats a missing file as empty, which a
    // save needs to create one, so the load has to test for existence first to give this reason.
    const QString missing = Path(QStringLiteral("missing.lun"));
    Project project = Filled();
    EXPECT_FALSE(LoadProject(missing, project, reporter));
    ExpectFailureReport(reporter, LoadFailure, missing, QStringLiteral("Файл не найден."));
    EXPECT_EQ(project, Filled());
}

TEST_F(ProjectFile, ProgressionsAreReadAsAWholeNumber) {
    struct Case {
        QByteArray value;
        bool ticked;
    };
    // Any number but zero ticks the box: "0x10" is 16 and "$1" is 1. Text that is no number, such
    // as "yes" or "true", counts as 0 and so leaves it unticked.
    const Case cases[] = {{"1", true},    {"2", true},    {"-1", true}, {"0x10", true},
                          {"$1", true},   {" 1 ", true},  {"0", false}, {"", false},
                          {"yes", false}, {"true", false}};
    const QString path = Path(QStringLiteral("flag.lun"));
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteFileBytes(path, "[Data]\r\nProgressii=" + c.value + "\r\n"));
        Project project;
        // Starts from the opposite of the expected value, so a load that did not touch the flag
        // fails in either direction.
        project.progressii = !c.ticked;
        ASSERT_TRUE(LoadProject(path, project, reporter));
        EXPECT_EQ(project.progressii, c.ticked) << c.value.constData();
    }
}

TEST_F(ProjectFile, SavingIntoAFileKeepsItsOtherLines) {
    const QString path = Path(QStringLiteral("shared.ini"));
    // The same key name in an earlier section: its line must survive the save, and its value must
    // not be taken on loading.
    const QByteArray head = "; kept as it is\r\n[first]\r\nnick=someone else\r\n\r\n";
    // Bare LF line ends and blanks around "=" show that lines outside the section are not brought
    // into the save's own format.
    const QByteArray tail = "\r\n[last]\nx = 1\n";
    ASSERT_TRUE(WriteFileBytes(path, head + "[DATA]\r\nMonths = 7\r\nextra=kept\r\n" + tail));

    Project project = Filled();
    ASSERT_TRUE(SaveProject(path, project, reporter));
    const QByteArray once = FileBytes(path);
    // The existing months line is replaced where it stands and takes the save's spelling of the
    // key. The missing keys go after "extra=kept", the section's last non-blank line, in their
    // usual order and before the blank line that opens the tail.
    const QByteArray expectedSection =
        "[DATA]\r\nmonths=12\r\nextra=kept\r\nnick=\xC8\xE2\xE0\xED\r\ndate=12 03 1975\r\n"
        "time=14 30\r\ntimezone=-5\r\ncity=\xCC\xEE\xF1\xEA\xE2\xE0\r\nshirota=55 45\r\n"
        "dolgota=37 37\r\nprogressii=1\r\n";
    EXPECT_EQ(once, head + expectedSection + tail);

    ASSERT_TRUE(SaveProject(path, project, reporter));
    // A second save finds every key in place and replaces each line with the same text, so the
    // file does not grow from save to save.
    EXPECT_EQ(FileBytes(path), once);
    reporter.shown.clear();

    Project loaded;
    ASSERT_TRUE(LoadProject(path, loaded, reporter));
    EXPECT_EQ(loaded, project);
}

// A folder passes the load's test for existence and is refused when it is read. The save reads the
// old file through the same function, so it gives the same reason under its own headline, before
// it opens anything for writing.
TEST_F(ProjectFile, AFolderCannotBeLoadedOrSaved) {
    const QString path = Path(QStringLiteral("folder.lun"));
    ASSERT_TRUE(QDir().mkdir(path));
    Project project = Filled();
    EXPECT_FALSE(LoadProject(path, project, reporter));
    const QString notAFile = QStringLiteral("Это не файл, а папка или устройство.");
    ExpectFailureReport(reporter, LoadFailure, path, notAFile);
    EXPECT_EQ(project, Filled());

    EXPECT_FALSE(SaveProject(path, project, reporter));
    ExpectFailureReport(reporter, SaveFailure, path, notAFile);
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// An editor that saves as UTF-8 may put the mark in front: either way the
// file is read as UTF-8 (code page 1251's letters never make valid UTF-8)
// and saved as a project file again (code page 1251, no mark, its other
// lines too), which the first save says, once.
TEST_F(ProjectFile, AFileInUtf8IsReadSoAndSavedInCodePage1251) {
    // Both kinds go through the same steps. With the mark the encoding is known at once; without
    // it, it follows from the Cyrillic bytes, which are valid UTF-8.
    for (const QByteArray& mark : {QByteArray("\xEF\xBB\xBF"), QByteArray()}) {
        const QString path =
            Path(mark.isEmpty() ? QStringLiteral("unmarked.lun") : QStringLiteral("marked.lun"));
        ASSERT_TRUE(WriteFileBytes(
            path, mark + "[data]\r\nnick=" + QStringLiteral("Иван").toUtf8() +
                      "\r\nmonths=7\r\n[notes]\r\nseen=" + QStringLiteral("Пётр").toUtf8() +
                      "\r\n"));
        Project project;
        ASSERT_TRUE(LoadProject(path, project, reporter));
        ExpectOnlyReport(path, QStringLiteral("Готово. Проект открыт"), MessageIcon::None);
        EXPECT_EQ(project.nick, QStringLiteral("Иван"));
        EXPECT_EQ(project.months, QStringLiteral("7"));

        project.city = QStringLiteral("Москва");
        ASSERT_TRUE(SaveProject(path, project, reporter));
        // The save looks at the old bytes on the disk to see that they are UTF-8; the project does
        // not carry the encoding over from the load. The message is one box with two lines, hence
        // a count of one.
        ASSERT_EQ(reporter.shown.size(), 1u);
        EXPECT_EQ(reporter.shown[0].text,
                  QStringLiteral("Проект успешно записан в файл.\nФайл был в "
                                 "кодировке UTF-8; теперь он записан в "
                                 "кодировке проектов (Windows-1251)."));
        reporter.shown.clear();
        const QByteArray bytes = FileBytes(path);
        // The text starts with the section header, so the mark is gone, and the months line kept
        // its place.
        EXPECT_TRUE(bytes.startsWith("[data]\r\nnick=\xC8\xE2\xE0\xED\r\nmonths=7\r\n"));
        EXPECT_TRUE(bytes.contains("\r\ncity=\xCC\xEE\xF1\xEA\xE2\xE0\r\n"));
        // The note lies outside the project's section, yet it is converted too: a file with two
        // encodings could not be read as either.
        EXPECT_TRUE(bytes.contains("[notes]\r\nseen=\xCF\xB8\xF2\xF0\r\n"));

        // Now a project file like any other: it loads the same, saves quietly.
        Project again;
        ASSERT_TRUE(LoadProject(path, again, reporter));
        EXPECT_EQ(again, project);
        reporter.shown.clear();
        ASSERT_TRUE(SaveProject(path, again, reporter));
        // In code page 1251 the name starts with C8 E2, a lead byte without its continuation byte,
        // so the file no longer reads as UTF-8 and the extra line is not reported again.
        ExpectSaved();
        EXPECT_EQ(FileBytes(path), bytes);
    }
}

// The rule is saved after the zone id under its own key, only once it was
// chosen: a default project keeps the bytes that older programs wrote and
// read. Its value in any letter case; a value of some later version is
// taken as the default, with a warning.
TEST_F(ProjectFile, RuleIsKeptAfterTheZoneIdOnlyOnceChosen) {
    Project project = Filled();
    project.zoneId = QStringLiteral("Asia/Novosibirsk");
    const QString path = Path(QStringLiteral("rule.lun"));
    ASSERT_TRUE(SaveProject(path, project, reporter));
    const QByteArray plain = FileBytes(path);
    EXPECT_FALSE(plain.contains("pravilo"));

    project.rule = DayRule::Sky;
    ASSERT_TRUE(SaveProject(path, project, reporter));
    // The new key is one more line at the end of the section, and everything before it is
    // unchanged byte for byte.
    EXPECT_EQ(FileBytes(path), plain + "pravilo=SKY\r\n");
    Project loaded = StartProject();
    ASSERT_TRUE(LoadProject(path, loaded, reporter));
    EXPECT_EQ(loaded, project);

    // Back to the default: the choice does not come back.
    project.rule = DayRule::Ascendant;
    ASSERT_TRUE(SaveProject(path, project, reporter));
    // Choosing the default again does not bring back the plain file: the key is already there, so
    // its value is overwritten with the default's name.
    EXPECT_EQ(FileBytes(path), plain + "pravilo=ASCENDANT\r\n");

    // An empty value means the default and is no unknown rule, so it brings no warning. " Sky " is
    // recognised because the blanks are trimmed on reading.
    const struct {
        const char* value;
        DayRule rule;
        bool warned;
    } cases[] = {
        {"SKY", DayRule::Sky, false},
        {"sky", DayRule::Sky, false},
        {" Sky ", DayRule::Sky, false},
        {"ASCENDANT", DayRule::Ascendant, false},
        {"ascendant", DayRule::Ascendant, false},
        {"", DayRule::Ascendant, false},
        {"MOONRISE", DayRule::Ascendant, true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(
            WriteFileBytes(path, QByteArray("[data]\r\nnick=A\r\npravilo=") + c.value + "\r\n"));
        loaded = Filled();
        // Preset to the rule that is not the default, so the cases that expect the default prove
        // that the load sets it.
        loaded.rule = DayRule::Sky;
        reporter.shown.clear();
        ASSERT_TRUE(LoadProject(path, loaded, reporter));
        EXPECT_EQ(loaded.rule, c.rule) << c.value;
        // The success message comes in every case. A warning is shown before it, which makes the
        // warning the first of two.
        ASSERT_EQ(reporter.shown.size(), c.warned ? 2u : 1u) << c.value;
        if (c.warned) {
            EXPECT_EQ(reporter.shown[0].text,
                      QStringLiteral("Правило лунных дней «MOONRISE» в файле неизвестно; взято "
                                     "правило по Асценденту."));
        }
    }
}

// Far beyond any project: refused whole, and read no further than the limit.
TEST_F(ProjectFile, AFileAboveTheSizeLimitIsRefusedOnLoadAndSave) {
    const QByteArray head = "[data]\r\nnick=Big\r\n";
    const QString atLimit = Path(QStringLiteral("limit.lun"));
    // Exactly at the limit of 1048576 bytes: 18 bytes of head and the rest semicolons. The filler
    // is one long line without "=", so it carries no entry.
    ASSERT_TRUE(WriteFileBytes(atLimit, head + QByteArray(MaxProjectFileBytes - head.size(), ';')));
    Project project;
    EXPECT_TRUE(LoadProject(atLimit, project, reporter));
    ExpectOnlyReport(atLimit, QStringLiteral("Готово. Проект открыт"), MessageIcon::None);
    EXPECT_EQ(project.nick, QStringLiteral("Big"));
    // The same file with the nine keys written grows past the limit.
    const QString tooLarge =
        QStringLiteral("Файл больше 1024 КБ, а проект много меньше: это не проект.");
    // Here the old file can still be read; it is the new text, with the missing keys added, that
    // is too large. The size is checked before the file is opened for writing.
    EXPECT_FALSE(SaveProject(atLimit, Filled(), reporter));
    ExpectFailureReport(reporter, SaveFailure, atLimit, tooLarge);

    const QString above = Path(QStringLiteral("big.lun"));
    // One byte more is enough. The reading asks for up to one byte above the limit, which tells
    // this file from the one before without reading further.
    const QByteArray big = head + QByteArray(MaxProjectFileBytes - head.size() + 1, ';');
    ASSERT_TRUE(WriteFileBytes(above, big));
    project = Filled();
    EXPECT_FALSE(LoadProject(above, project, reporter));
    ExpectFailureReport(reporter, LoadFailure, above, tooLarge);
    EXPECT_EQ(project, Filled());
    // Refused earlier than the save above: already the old file is too large to read, so no new
    // text is built.
    EXPECT_FALSE(SaveProject(above, project, reporter));
    ExpectFailureReport(reporter, SaveFailure, above, tooLarge);
    EXPECT_EQ(FileBytes(above), big);
}

// A value that no field holds still gives one line: the nine keys stay nine.
TEST_F(ProjectFile, ValuesAreSavedAsOneLineEach) {
    Project project = StartProject();
    // Would put a line of its own into the file if written as it is. The expected text shows the
    // value cut at the line break.
    project.nick = QStringLiteral("A\r\ndate=9");
    // Control characters are handled differently from a line break: NUL and Ctrl+Z are dropped and
    // the text after them is kept, which gives "BC".
    project.city = QStringLiteral("B") + QChar(u'\0') + QStringLiteral("C\x1A");
    const QString path = Path(QStringLiteral("lines.lun"));
    ASSERT_TRUE(SaveProject(path, project, reporter));
    EXPECT_EQ(FileBytes(path),
              QByteArray("[data]\r\nnick=A\r\ndate=\r\ntime=\r\ntimezone=3\r\ncity=BC\r\n"
                         "shirota=\r\ndolgota=\r\nmonths=3\r\nprogressii=0\r\n"));
}

#if defined(Q_OS_UNIX)
// The replacement is a new file: it takes the old one's mode and, where the
// system allows (root here), its owner and group.
TEST_F(ProjectFile, ASaveKeepsTheFilesModeAndOwner) {
    const QString path = Path(QStringLiteral("kept.lun"));
    ASSERT_TRUE(WriteFileBytes(path, "[data]\r\n"));
    const QByteArray name = QFile::encodeName(path);
    // Differs from 0600, the usual mode of a temporary file, and from 0644, the usual mode of a
    // new one, so it can only come from the old file.
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    // An ordinary user may not give a file to another owner, so that part runs only as root. The
    // ids need no accounts, since chown takes plain numbers.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(name.constData(), 4242, 4343), 0);
    }
    ASSERT_TRUE(SaveProject(path, Filled(), reporter));
    ExpectSaved();
    struct stat after {};
    ASSERT_EQ(::stat(name.constData(), &after), 0);
    // The mask drops the bits for the file's type, which st_mode holds as well.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(after.st_uid, 4242u);
        EXPECT_EQ(after.st_gid, 4343u);
    }
}

// A file size limit makes the writing fail part way, as a full disk would:
// a save that cut the old file first would leave a damaged one behind.
TEST_F(ProjectFile, AFailedSaveLeavesTheOldFileAsItWas) {
    const QString path = Path(QStringLiteral("old.lun"));
    const QByteArray old = "; notes\r\n[data]\r\nnick=old\r\n[more]\r\nx=1\r\n";
    ASSERT_TRUE(WriteFileBytes(path, old));
    Project project = Filled();
    // Makes the new text longer than the 1000 bytes allowed below, while the old file was written
    // before the limit is set.
    project.nick = QString(3000, u'n');

    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so the process may raise the soft limit
    // again without special rights.
    small.rlim_cur = 1000;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG, which the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked later, so that the limit and the handler, which apply to the
    // whole process, are restored before an expectation can print or write anything.
    const bool savedOk = SaveProject(path, project, reporter);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(savedOk);
    // The system's reason, as Qt words it: a full disk's "No space left on
    // device", here the size limit's own.
    ExpectFailureReport(reporter, SaveFailure, path, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(FileBytes(path), old);
    // Hidden files are counted too. The save's file object is gone by now and its temporary file
    // with it, so only the old file may remain.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file left";
}
#endif

TEST(ProgramFolder, IsTheFolderOfTheProgramFileWhateverTheCurrentDirectory) {
    // Both sides are made canonical before comparing, so symbolic links in either path make no
    // difference.
    const QString expected = QFileInfo(QStringLiteral(TEST_PROGRAM_FOLDER)).canonicalFilePath();
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    // A folder taken from the current directory would now be wrong.
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    EXPECT_EQ(QFileInfo(ProgramFolder()).canonicalFilePath(), expected) << "without an application";
    {
        // QCoreApplication keeps references to these, so they are declared before it and outlive
        // it. The program name has no folder, so the expected answer cannot come from the
        // arguments.
        int argc = 1;
        char name[] = "project_test";
        char* argv[] = {name, nullptr};
        QCoreApplication application(argc, argv);
        EXPECT_EQ(QFileInfo(ProgramFolder()).canonicalFilePath(), expected)
            << "with an application";
    }
    // Goes back before the temporary folder is deleted at the end of the test, and leaves later
    // tests the directory they expect.
    QDir::setCurrent(before);
}

TEST(ProjectPath, ABareNameMeansAFileInTheProgramFolder) {
    const QString folder = ProgramFolder();
    struct Case {
        QString name;
        QString path;
    };
    // Any folder part, even "./", leaves the name as it is, to be taken from the current
    // directory. What counts as a folder part depends on the system, hence the two sets of cases.
    const Case cases[] = {
        {QStringLiteral("x.lun"), folder + QStringLiteral("/x.lun")},
        {QStringLiteral("/tmp/x.lun"), QStringLiteral("/tmp/x.lun")},
        {QStringLiteral("sub/x.lun"), QStringLiteral("sub/x.lun")},
        {QStringLiteral("./x.lun"), QStringLiteral("./x.lun")},
#if defined(Q_OS_WIN)
        {QStringLiteral("sub\\x.lun"), QStringLiteral("sub\\x.lun")},
        {QStringLiteral("c:x.lun"), QStringLiteral("c:x.lun")},
#else
        // Backslashes and colons are ordinary characters of a Unix file name.
        {QStringLiteral("sub\\x.lun"), folder + QStringLiteral("/sub\\x.lun")},
        {QStringLiteral("c:x.lun"), folder + QStringLiteral("/c:x.lun")},
#endif
    };
    // Bare names come back with the system's own separators, so both sides are brought to "/"
    // first.
    for (const Case& c : cases)
        EXPECT_EQ(QDir::fromNativeSeparators(ResolveProjectPath(c.name)),
                  QDir::fromNativeSeparators(c.path))
            << c.name.toStdString();
}

TEST(ProjectPath, ABareNameIsSavedAndLoadedInTheProgramFolder) {
    // The program's folder is shared and not temporary, so the process id keeps test runs at the
    // same time from using one file.
    const QString name =
        QStringLiteral("project_test_%1.lun").arg(QCoreApplication::applicationPid());
    const QString inProgramFolder = QStringLiteral(TEST_PROGRAM_FOLDER "/") + name;
    const QString before = QDir::currentPath();
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));

    RecordingReporter reporter;
    Project project = StartProject();
    project.nick = QStringLiteral("bare");
    // Expectations that let the test go on are used from here, so that the removal of the file and
    // the return to the old directory below are reached after a failure too.
    EXPECT_TRUE(SaveProject(ResolveProjectPath(name), project, reporter));
    EXPECT_TRUE(QFile::exists(inProgramFolder));
    // The bare name is looked up in the current directory, where the file would be if the name had
    // not been resolved.
    EXPECT_FALSE(QFile::exists(name));
    Project loaded;
    EXPECT_TRUE(LoadProject(ResolveProjectPath(name), loaded, reporter));
    EXPECT_EQ(loaded, project);

    QFile::remove(inProgramFolder);
    QDir::setCurrent(before);
}

}  // namespace

}  // namespace vestrel
