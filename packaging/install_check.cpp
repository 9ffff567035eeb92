// Runs the front end's calculation machinery the way an installed vestrel
// does: the run setup chosen for the installed program folder, the project
// turned into "temp.in", the installed mirzel started by absolute path, the
// table read back from a private run folder inside the per-user folder.
//
//   vestrel_install_check --bin=DIR [--assume-read-only]
//
// --assume-read-only hands "not writable" to the decision directly, for a
// root run that could not drop its privileges (root can write every folder).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include "model/run/calculation.h"
#include "model/run/calculation_run.h"
#include "model/run/run_setup.h"
#include "testing/model_support.h"

namespace vestrel {

namespace {

QString installedBin;
bool assumeReadOnly = false;

TEST(InstalledFrontEnd, ComputesWithTheInstalledCalculatorFromAReadOnlyProgramFolder) {
    ASSERT_FALSE(installedBin.isEmpty()) << "--bin=DIR is missing";
    const QString bin = QDir(installedBin).absolutePath();
    const QStringList before = QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const RunSetup setup =
        assumeReadOnly ? PlanRunSetup(bin, false, PrepareUserRunFolder()) : ChooseRunSetupFor(bin);
    const QString userFolder = PrepareUserRunFolder();
    ASSERT_FALSE(userFolder.isEmpty());
    EXPECT_EQ(setup.workFolder, userFolder);
    EXPECT_EQ(setup.calculatorProgram, bin + '/' + setup.calculatorName);
    ASSERT_TRUE(QFileInfo(setup.calculatorProgram).isExecutable())
        << setup.calculatorProgram.toStdString();

    Project project = StartProject();
    project.nick = QString::fromUtf8("Проверка установки");
    project.date = "12 03 1975";
    project.time = "14 30";
    project.city = "Moscow";
    project.shirota = "55 45";
    project.dolgota = "37 37";
    project.months = "1";
    project.progressii = true;

    RecordingReporter reporter;
    const std::optional<QByteArray> result = RunCalculation(project, setup, reporter);
    for (const ShownMessage& shown : reporter.shown)
        ADD_FAILURE() << "reported: " << (shown.caption + ": " + shown.text).toStdString();
    ASSERT_TRUE(result.has_value());

    // The run's private folder in the per-user folder is gone again, and
    // nothing was added beside the installed programs.
    EXPECT_EQ(QDir(userFolder).entryList({"run-*"}, QDir::AllEntries | QDir::Hidden),
              QStringList());
    EXPECT_EQ(QDir(bin).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    // The table: heading with the name, titles, then lunar days 1, 2, 3, ...
    // of one month, which holds 29 or 30 of them (about 28.5 moonrises fit
    // into a synodic month, plus the day that starts at the new moon).
    const QList<QByteArray> lines = result->split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(DecodeResultText(lines[0]).contains(project.nick));
    EXPECT_TRUE(lines[2].startsWith("....Date"));
    const QRegularExpression row(
        R"(^\.\.[. \d]\d\.\d\d\.\d{4}\.[A-Z][a-z]\.{3}[. \d]\d:\d\d:\d\d\.{9}([. \d]\d)\.{12})"
        R"([. \d]\d(Ar|Ta|Ge|Cn|Le|Vi|Li|Sc|Sg|Cp|Aq|Pi)\d\d\.{7}[. \d]\d\.\d\d\.\d{4}\.[A-Z][a-z]\r$)");
    int day = 0;
    for (qsizetype i = 3; i < lines.size(); ++i) {
        if (lines[i].isEmpty() && i == lines.size() - 1)
            break;  // after the last CR LF
        const auto match = row.match(QString::fromLatin1(lines[i]));
        ASSERT_TRUE(match.hasMatch()) << "line " << i + 1 << ": " << lines[i].toStdString();
        EXPECT_EQ(match.captured(1).remove('.').toInt(), ++day);
    }
    EXPECT_GE(day, 29);
    EXPECT_LE(day, 30);
}

}  // namespace

}  // namespace vestrel

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);  // QProcess wants one
    testing::InitGoogleTest(&argc, argv);
    // The front end's own name, which names its per-user folder.
    QCoreApplication::setApplicationName(QStringLiteral("Vestrel"));
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith("--bin="))
            vestrel::installedBin = arg.mid(6);
        else if (arg == "--assume-read-only")
            vestrel::assumeReadOnly = true;
    }
    return RUN_ALL_TESTS();
}
