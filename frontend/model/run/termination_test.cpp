// SIGTERM and SIGHUP end a front end in the middle of a run as a normal
// close does: the event loop ends, the run goes, and no calculator is left
// running behind it.
#include <signal.h>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "testing/model_support.h"
#include "testing/process_support.h"

namespace vestrel {

namespace {

TEST(Termination, SignalsEndTheLoopAndTheCalculatorWithIt) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        QTemporaryDir folder;
        InstallScript(folder.path(), "echo $$ > ../pid\nwhile :; do :; done\n");
        QProcess frontEnd;
        frontEnd.start(QStringLiteral(TERMINATION_HELPER_PATH), {folder.path()});
        ASSERT_TRUE(frontEnd.waitForStarted(10000));
        const QString pidFile = folder.filePath(QStringLiteral("pid"));
        QElapsedTimer clock;
        clock.start();
        while (!QFileInfo(pidFile).size() && clock.elapsed() < 10000)
            QThread::msleep(10);
        const pid_t calculator = FileBytes(pidFile).trimmed().toInt();
        ASSERT_GT(calculator, 0) << "signal " << signal;

        ASSERT_EQ(::kill(pid_t(frontEnd.processId()), signal), 0);
        ASSERT_TRUE(frontEnd.waitForFinished(10000));
        EXPECT_EQ(frontEnd.exitStatus(), QProcess::NormalExit) << "signal " << signal;
        EXPECT_EQ(frontEnd.exitCode(), 0);
        EXPECT_EQ(frontEnd.readAllStandardOutput(), QByteArray("quit\n"));
        EXPECT_FALSE(ProcessIsRunning(calculator))
            << "signal " << signal << ": the calculator is left running";
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("run-*")}, QDir::AllEntries),
                  QStringList());
    }
}

}  // namespace

}  // namespace vestrel
