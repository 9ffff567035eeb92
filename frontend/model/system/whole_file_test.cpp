// Files written whole: the bytes given, or the old file as it was, no
// partial file, and the system's reason.
#include "model/system/whole_file.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

#include "testing/model_support.h"

#if defined(Q_OS_UNIX)
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

namespace vestrel {

namespace {

class WholeFile : public ::testing::Test {
protected:
    QString Path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    QStringList Files() const {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir folder;
    QString problem;
};

TEST_F(WholeFile, ReplacesTheOldFile) {
    ASSERT_TRUE(WriteFileBytes(Path("a.txt"), "old and longer"));
    EXPECT_TRUE(WriteWholeFile(Path("a.txt"), "new", problem));
    EXPECT_EQ(FileBytes(Path("a.txt")), "new");
    EXPECT_TRUE(problem.isEmpty());
    EXPECT_EQ(Files(), QStringList{QStringLiteral("a.txt")});
}

TEST_F(WholeFile, AFolderThatIsNotThereIsTheSystemsReason) {
    EXPECT_FALSE(WriteWholeFile(Path("none/a.txt"), "new", problem));
    EXPECT_FALSE(problem.isEmpty());
    EXPECT_TRUE(Files().isEmpty());
}

#if defined(Q_OS_UNIX)
// A file size limit stops the writing part way, as a full disk does: the
// reason is the system's, not Qt's "Unknown error".
TEST_F(WholeFile, AWriteStoppedPartWayKeepsTheOldFileAndNamesTheReason) {
    ASSERT_TRUE(WriteFileBytes(Path("a.txt"), "old"));
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 1000;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteWholeFile(Path("a.txt"), QByteArray(3000, 'x'), problem);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(problem, QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(FileBytes(Path("a.txt")), "old");
    EXPECT_EQ(Files(), QStringList{QStringLiteral("a.txt")});
}
#endif

}  // namespace

}  // namespace vestrel
