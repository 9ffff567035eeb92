// Faults of the file system and of the calculator's process met by the
// model: project files on a full device, in a folder that cannot be written
// or behind a plain file, or unreadable; a run folder that cannot be made;
// a calculator that crashes or is killed part way through its table. Each
// ends in its report, and no earlier file is damaged. Runs as root too:
// permission cases are skipped there, and a full device is a private device
// node in the test's folder (root may make one), never the system's own.
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "model/project/project.h"
#include "model/run/calculation.h"
#include "model/run/calculation_run.h"
#include "testing/model_support.h"

namespace vestrel {

namespace {

const QString SaveFailure = QStringLiteral("Ошибка при записи файла!");
const QString LoadFailure = QStringLiteral("Ошибка при чтении файла!");
const QString WriteFailure = QStringLiteral("Не удалось записать файл:\ntemp.in");
const QByteArray OldProject = "; notes\r\n[data]\r\nnick=old\r\n[more]\r\nx=1\r\n";

bool IsRoot() {
    return ::geteuid() == 0;
}

class Faults : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }

    // A device that takes no byte, as a full disk: the system's /dev/full
    // itself, or for root a node of it of the test's own.
    bool MakeFullDevice(const QString& name) const {
        const QByteArray path = QFile::encodeName(Path(name));
        if (IsRoot())
            return ::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 7)) == 0;
        return ::symlink("/dev/full", path.constData()) == 0;
    }

    QTemporaryDir folder;
    RecordingReporter reporter;
};

TEST_F(Faults, ProjectBehindAPlainFileOrOnAFullDeviceIsAFailure) {
    ASSERT_TRUE(WriteFileBytes(Path(QStringLiteral("plain")), OldProject));
    ASSERT_TRUE(MakeFullDevice(QStringLiteral("full.lun")));
    for (const QString& name : {QStringLiteral("plain/x.lun"), QStringLiteral("full.lun")}) {
        EXPECT_FALSE(SaveProject(Path(name), SampleProject(), reporter)) << name.toStdString();
        ExpectFailureReport(reporter, SaveFailure, Path(name));
    }
    EXPECT_EQ(FileBytes(Path(QStringLiteral("plain"))), OldProject);
    // A device is no project file to read either (and /dev/full never ends).
    Project project = SampleProject();
    EXPECT_FALSE(LoadProject(Path(QStringLiteral("full.lun")), project, reporter));
    ExpectFailureReport(reporter, LoadFailure, Path(QStringLiteral("full.lun")),
                        QStringLiteral("Это не файл, а папка или устройство."));
    EXPECT_EQ(project, SampleProject());
    // Still the device: a save must not put a file of its own in its place.
    EXPECT_FALSE(QFileInfo(Path(QStringLiteral("full.lun"))).isFile() &&
                 !QFileInfo(Path(QStringLiteral("full.lun"))).isSymLink());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 2)
        << "no temporary file left";
}

// No temporary file can go beside it: a writable file is written in place;
// one that cannot be written either keeps its old content.
TEST_F(Faults, ProjectInAReadOnlyFolderIsWrittenInPlaceOrKeptAsItWas) {
    if (IsRoot())
        GTEST_SKIP() << "root writes into a mode 0555 folder all the same";
    const QString locked = Path(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(locked));
    const QString writable = locked + QStringLiteral("/writable.lun");
    const QString readOnly = locked + QStringLiteral("/read-only.lun");
    ASSERT_TRUE(WriteFileBytes(writable, OldProject));
    ASSERT_TRUE(WriteFileBytes(readOnly, OldProject));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool savedWritable = SaveProject(writable, SampleProject(), reporter);
    const std::vector<ShownMessage> writableReports = reporter.shown;
    reporter.shown.clear();
    const bool savedReadOnly = SaveProject(readOnly, SampleProject(), reporter);
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    EXPECT_TRUE(savedWritable);
    ASSERT_EQ(writableReports.size(), 1u);
    EXPECT_EQ(writableReports[0].caption, QStringLiteral("Сделано!"));
    EXPECT_TRUE(FileBytes(writable).startsWith("; notes\r\n[data]\r\nnick=Sample\r\n"));
    EXPECT_TRUE(FileBytes(writable).contains("[more]\r\nx=1\r\n"));
    EXPECT_FALSE(savedReadOnly);
    ExpectFailureReport(reporter, SaveFailure, readOnly);
    EXPECT_EQ(FileBytes(readOnly), OldProject);
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(Faults, UnreadableProjectIsAFailedLoadAndAFailedSave) {
    if (IsRoot())
        GTEST_SKIP() << "root reads a file of mode 0000 all the same";
    const QString path = Path(QStringLiteral("secret.lun"));
    ASSERT_TRUE(WriteFileBytes(path, OldProject));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    Project project = SampleProject();
    EXPECT_FALSE(LoadProject(path, project, reporter));
    ExpectFailureReport(reporter, LoadFailure, path);
    EXPECT_EQ(project, SampleProject());
    // Its other lines cannot be kept, so it is not replaced.
    EXPECT_FALSE(SaveProject(path, project, reporter));
    ExpectFailureReport(reporter, SaveFailure, path);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(FileBytes(path), OldProject);
}

// The calculator stand-in leaves a mark when it starts at all.
TEST_F(Faults, RunFolderThatCannotBeMadeStartsNoCalculator) {
    InstallScript(folder.path(), "touch ../started\nexit 0\n");
    ASSERT_TRUE(MakeFullDevice(QStringLiteral("device")));
    for (const QString& base :
         {Path(QStringLiteral("no such folder")), Path(QStringLiteral("device"))}) {
        RunSetup setup = RunSetupIn(base, Path(QStringLiteral("mirzel")));
        EXPECT_FALSE(RunCalculation(SampleProject(), setup, reporter).has_value());
        ExpectOnlyReport(reporter, WriteFailure, QStringLiteral("ОШИБКА!!!"));
    }
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("started"))));
}

// The calculator did start: a killed run is reported as interrupted.
TEST_F(Faults, CalculatorThatCrashesOrIsKilledGivesNoResult) {
    struct Case {
        const char* what;
        QByteArray script;
    };
    // Each writes a part of a table first: it must not be shown.
    const QByteArray part = "printf '          Sample\\r\\n' > temp.out\ncp temp.in ../seen.in\n";
    const Case cases[] = {
        {"crash", part + "kill -SEGV $$\n"},
        {"killed", part + "kill -KILL $$\n"},
        {"terminated", part + "kill -TERM $$\n"},
        {"aborted", part + "kill -ABRT $$\n"},
    };
    for (const Case& c : cases) {
        InstallScript(folder.path(), c.script);
        EXPECT_FALSE(
            RunCalculation(SampleProject(), RunSetupIn(folder.path()), reporter).has_value())
            << c.what;
        ExpectOnlyReport(reporter, QStringLiteral("Расчёт прерван:\nmirzel завершился аварийно."),
                         QStringLiteral("ОШИБКА!!!"));
        EXPECT_EQ(FileBytes(Path(QStringLiteral("seen.in"))), BuildParameterText(SampleProject()))
            << c.what;
    }
}

}  // namespace

}  // namespace vestrel
