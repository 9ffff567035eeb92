/*
 * Checks the list rules on plain string lists first, then the storage through a settings file in a
 * temporary folder. The paths in the lists need not exist, since entries are compared by their
 * text. The storage test redirects the settings for the whole process, so the redirection comes
 * before the first opening and is undone at the end.
 */
#include "model/project/recent_projects.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "model/system/os_services.h"
#include "testing/model_support.h"

namespace vestrel {

namespace {

QStringList Numbered(int count) {
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths.append(QStringLiteral("/p/%1.lun").arg(i));
    return paths;
}

}  // namespace

TEST(RecentProjects, AddPutsThePathInFrontOnceAndKeepsEight) {
    struct Case {
        const char* what;
        QStringList before;
        QString added;
        QStringList after;
    };
    const QString a = QStringLiteral("/home/u/а.lun");
    const QString b = QStringLiteral("/home/u/b.lun");
    const QString c = QStringLiteral("/home/u/c.lun");
    // Eight entries in spite of the name: the new path and /p/1 to /p/7. The oldest, /p/8, falls
    // off.
    const QStringList nine = QStringList{QStringLiteral("/p/new.lun")} + Numbered(8).mid(0, 7);
    const Case cases[] = {
        {"into an empty list", {}, a, {a}},
        {"newest first", {a, b}, c, {c, a, b}},
        {"again moves to the front", {a, b, c}, c, {c, a, b}},
        {"the same file by another spelling",
         {a, b},
         QStringLiteral("/home/u/./b.lun"),
         {QStringLiteral("/home/u/./b.lun"), a}},
        {"the ninth pushes out the oldest", Numbered(8), QStringLiteral("/p/new.lun"), nine},
        {"a file already listed keeps all eight", Numbered(8), QStringLiteral("/p/8.lun"),
         QStringList{QStringLiteral("/p/8.lun")} + Numbered(7)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithRecentProject(c.before, c.added), c.after) << c.what;
}

TEST(RecentProjects, DropRemovesOnlyThatFile) {
    const QStringList list = Numbered(3);
    EXPECT_EQ(WithoutRecentProject(list, QStringLiteral("/p/2.lun")),
              (QStringList{QStringLiteral("/p/1.lun"), QStringLiteral("/p/3.lun")}));
    EXPECT_EQ(WithoutRecentProject(list, QStringLiteral("/p/4.lun")), list);
    EXPECT_EQ(WithoutRecentProject({}, QStringLiteral("/p/1.lun")), QStringList());
}

// Where case matters, A.lun and a.lun are two files and both stay; elsewhere the new spelling
// replaces the old one.
TEST(RecentProjects, FileNamesCompareAsTheFileSystemDoes) {
    const QStringList upper =
        WithRecentProject({QStringLiteral("/p/A.lun")}, QStringLiteral("/p/a.lun"));
    EXPECT_EQ(upper.size(), FilePathCase() == Qt::CaseSensitive ? 2 : 1);
}

TEST(RecentProjects, SettingsKeepTheListAndTheFoldersBetweenRuns) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetUserSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
    const QStringList list = {QStringLiteral("/home/u/Проекты/б.lun"), QStringLiteral("/x/y.lun")};
    {
        // The inner block destroys this object, which writes its changes to disk, so the second
        // opening has to read them back from the file.
        std::unique_ptr<QSettings> settings = OpenUserSettings();
        EXPECT_EQ(LoadRecentProjects(*settings), QStringList());
        EXPECT_EQ(LoadLastFolder(*settings, QStringLiteral("projects")), QString());
        StoreRecentProjects(*settings, list);
        StoreLastFolder(*settings, QStringLiteral("projects"),
                        dir.filePath(QStringLiteral("p.lun")));
    }
    std::unique_ptr<QSettings> settings = OpenUserSettings();
    EXPECT_EQ(settings->fileName(), dir.filePath(QStringLiteral("settings.ini")));
    EXPECT_EQ(LoadRecentProjects(*settings), list);
    // The stored value is the folder of p.lun, a file that is never created.
    EXPECT_EQ(LoadLastFolder(*settings, QStringLiteral("projects")),
              QDir::toNativeSeparators(dir.path()));
    EXPECT_EQ(LoadLastFolder(*settings, QStringLiteral("results")), QString());

    // Edited by hand: blanks and repeats go, and no more than eight are taken.
    StoreRecentProjects(*settings,
                        QStringList{QString(), QStringLiteral("/p/1.lun")} + Numbered(9));
    // The blank goes, the second /p/1.lun is a repeat, and /p/2.lun to /p/8.lun fill the list to
    // eight, which leaves no room for /p/9.lun.
    EXPECT_EQ(LoadRecentProjects(*settings), Numbered(8));
    // An empty name ends the redirection; otherwise later openings in this process would use a
    // file in the deleted folder.
    SetUserSettingsFile(QString());
}

}  // namespace vestrel
