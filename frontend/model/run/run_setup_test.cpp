/*
 * Checks the choice of a run's folder and calculator on two levels: first the bare decision over a
 * table of cases, then, on Unix, the functions that ask the file system. The second level uses a
 * fixture that turns the per-user data folder into a temporary one, so folders made by the tested
 * code land there. Expected setups come from two small builders, one for each outcome, and are
 * compared member by member.
 */
#include "model/run/run_setup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace vestrel {

namespace {

// Compares each member on its own, so that a failure tells which one differs.
void ExpectSetup(const RunSetup& actual, const RunSetup& expected) {
    EXPECT_EQ(actual.workFolder, expected.workFolder);
    EXPECT_EQ(actual.calculatorProgram, expected.calculatorProgram);
    EXPECT_EQ(actual.calculatorName, expected.calculatorName);
}

// For a run in the user folder: `program` is the calculator's full path, while the name stays the
// default one.
RunSetup InstalledSetup(const QString& workFolder, const QString& program) {
    return {workFolder, program, DefaultRunSetup().calculatorName};
}

// Everything in the program folder, the calculator by its relative name.
RunSetup ProgramFolderSetup(const QString& programFolder) {
    return {programFolder, DefaultRunSetup().calculatorProgram, DefaultRunSetup().calculatorName};
}

TEST(PlanRunSetup, KeepsTheProgramFolderUnlessItIsReadOnlyAndAUserFolderExists) {
    const QString name = DefaultRunSetup().calculatorName;
    ASSERT_FALSE(name.isEmpty());
    // The cases tell the two outcomes apart by a relative or an absolute calculator path, which
    // works only if the default is relative.
    ASSERT_TRUE(QDir::isRelativePath(DefaultRunSetup().calculatorProgram));
    struct Case {
        const char* what;
        QString programFolder;
        bool writable;
        QString userFolder;
        RunSetup expected;
    };
    // The untidy case needs the path cleaned: "/opt/lunar//bin/" plus "/" and the name must come
    // out as "/opt/lunar/bin/" and the name. In the last case the folder is read-only too, but
    // with no user folder the run stays where it was.
    const Case cases[] = {
        {"writable folder", "/home/a/lunar", true, "/home/a/.local/share/vestrel",
         ProgramFolderSetup("/home/a/lunar")},
        {"read-only folder", "/usr/bin", false, "/home/a/.local/share/vestrel",
         InstalledSetup("/home/a/.local/share/vestrel", "/usr/bin/" + name)},
        {"untidy folder name", "/opt/lunar//bin/", false, "/run/user/1000/vestrel",
         InstalledSetup("/run/user/1000/vestrel", "/opt/lunar/bin/" + name)},
        {"no user folder", "/usr/bin", false, "", ProgramFolderSetup("/usr/bin")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RunSetup setup = PlanRunSetup(c.programFolder, c.writable, c.userFolder);
        ExpectSetup(setup, c.expected);
        // The run then works away from the program folder, where a relative name would no longer
        // lead to the calculator.
        if (!c.writable && !c.userFolder.isEmpty()) {
            EXPECT_TRUE(QDir::isAbsolutePath(setup.calculatorProgram));
        }
    }
}

#ifdef Q_OS_UNIX
// Points the per-user data folder into a scratch folder for one test.
class RunSetupFolders : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        saved = qgetenv("XDG_DATA_HOME");
        // qgetenv gives an empty value both for an unset variable and for an empty one, so whether
        // it was set is kept apart.
        hadSaved = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        // The application name becomes the last level of the data path and must match the one in
        // userFolder().
        QCoreApplication::setApplicationName("vestrel-run-setup-test");
        qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    }
    void TearDown() override {
        if (hadSaved)
            qputenv("XDG_DATA_HOME", saved);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    QString dataHome() const { return scratch.filePath("data"); }
    QString userFolder() const { return dataHome() + "/vestrel-run-setup-test"; }
    // Gives 0 when the path cannot be read, so a missing folder fails any comparison with a real
    // mode.
    static unsigned Mode(const QString& path) {
        struct stat st {};
        if (stat(QFile::encodeName(path).constData(), &st) != 0)
            return 0;
        // Drops the file type and keeps the permission and special bits: 040700 for a folder
        // becomes 0700.
        return st.st_mode & 07777;
    }

    QTemporaryDir scratch;
    QByteArray saved;
    bool hadSaved = false;
};

TEST_F(RunSetupFolders, MissingFolderIsCreatedPrivate) {
    EXPECT_EQ(PrepareUserRunFolder(), userFolder());
    EXPECT_TRUE(QFileInfo(userFolder()).isDir());
    // A common umask such as 022 takes nothing from 0700, so the exact mode can be expected.
    EXPECT_EQ(Mode(userFolder()), 0700u);
}

TEST_F(RunSetupFolders, ExistingFolderIsUsedAsItIs) {
    ASSERT_TRUE(QDir().mkpath(userFolder()));
    // 0750 differs from the mode given to a new folder, so finding it unchanged afterwards shows
    // that an existing folder is not tightened.
    ASSERT_EQ(chmod(QFile::encodeName(userFolder()).constData(), 0750), 0);
    EXPECT_EQ(PrepareUserRunFolder(), userFolder());
    EXPECT_EQ(Mode(userFolder()), 0750u);
}

TEST_F(RunSetupFolders, FolderThatCannotBeMadeGivesNone) {
    // A plain file where the data folder should be: not even root can make
    // folders below it.
    QFile blocker(dataHome());
    // Opening for writing is what creates the empty file.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(PrepareUserRunFolder(), QString());
}

TEST_F(RunSetupFolders, WritableProgramFolderKeepsEverythingThereAndMakesNoUserFolder) {
    ExpectSetup(ChooseRunSetupFor(scratch.path()), ProgramFolderSetup(scratch.path()));
    // The user folder is prepared only when the program folder refuses new files; its absence
    // shows that step was skipped.
    EXPECT_FALSE(QFileInfo::exists(userFolder()));
}

TEST_F(RunSetupFolders, MissingProgramFolderRunsInTheUserFolder) {
    // A folder that does not exist fails the check for every user, root too.
    const QString missing = scratch.filePath("no-such-folder");
    ExpectSetup(ChooseRunSetupFor(missing),
                InstalledSetup(userFolder(), missing + '/' + DefaultRunSetup().calculatorName));
    // The folder was made on the way, by the choice itself, and is as private as one asked for
    // directly.
    EXPECT_EQ(Mode(userFolder()), 0700u);
}

TEST_F(RunSetupFolders, ReadOnlyProgramFolderRunsInTheUserFolder) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes a mode 0555 folder all the same";
    const QString readOnly = scratch.filePath("bin");
    ASSERT_TRUE(QDir().mkdir(readOnly));
    // 0555 lets the folder be listed and entered but takes no new files, which is what the check
    // must notice.
    ASSERT_EQ(chmod(QFile::encodeName(readOnly).constData(), 0555), 0);
    ExpectSetup(ChooseRunSetupFor(readOnly),
                InstalledSetup(userFolder(), readOnly + '/' + DefaultRunSetup().calculatorName));
    chmod(QFile::encodeName(readOnly).constData(), 0755);
}
#endif

}  // namespace

}  // namespace vestrel
