/*
 * Carries out the project commands: new, open, open recent, save and save as. The project lives in
 * the window's fields: currentProject_ reads it from them and showProject_ writes it back, while
 * controls_.fileName holds its path. Opening first asks about unsaved changes, which edits_ finds
 * by comparing the fields with the state last settled. Save and SaveAs hand over to each other,
 * depending on whether a file name is known. A successful load or save adds the path to the recent
 * list and settles edits_ anew.
 */
#include "project_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>

#include "model/project/recent_projects.h"
#include "model/run/field_letters.h"

namespace vestrel {

ProjectFiles::ProjectFiles(const ProjectFileControls& controls, MessageReporter& messages,
                           QWidget* window, std::function<Project()> currentProject,
                           std::function<void(const Project&)> showProject)
    : controls_(controls),
      messages_(messages),
      window_(window),
      currentProject_(std::move(currentProject)),
      showProject_(std::move(showProject)) {
    // Refilled at each opening of the menu, so it shows the list as the settings hold it then.
    connect(controls_.recent, &QMenu::aboutToShow, this, &ProjectFiles::FillRecentMenu);
    const QString lastFolder = LoadLastFolder(*OpenUserSettings(), QStringLiteral("projects"));
    controls_.open->setStartFolder(lastFolder);
    controls_.save->setStartFolder(lastFolder);
}

void ProjectFiles::New() {
    const MessageAnswer answer =
        messages_.ShowMessageBox(tr("Сохранить текущий проект?"), tr("Запрос на запись"),
                                 MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return;
    if (answer == MessageAnswer::Yes) {
        // A save refused, cancelled or failed (and reported) keeps the
        // project: the user asked for it to be kept.
        if (!Save())
            return;
    }
    // The fields must change before Settle, which takes the new project as read back from them.
    showProject_(NewProject());
    controls_.fileName->clear();
    edits_.Settle(currentProject_());
}

// True means that the caller may replace the project: nothing was changed, the changes were saved,
// or the user gave them up. A save that fails counts as a refusal.
bool ProjectFiles::MayLeaveProject() {
    if (!edits_.Unsaved(currentProject_()))
        return true;
    switch (messages_.ShowMessageBox(tr("Проект изменён. Сохранить изменения?"),
                                     tr("Запрос на запись"), MessageIcon::Question,
                                     MessageButtons::SaveDiscardCancel)) {
    case MessageAnswer::Save:
        return Save();
    case MessageAnswer::Discard:
        return true;
    default:
        return false;
    }
}

void ProjectFiles::Open() {
    if (!MayLeaveProject())
        return;
    if (const std::optional<QString> chosen = controls_.open->Execute(window_)) {
        RememberFolder(*chosen);
        OpenFile(*chosen);
    }
}

void ProjectFiles::FillRecentMenu() {
    QMenu* menu = controls_.recent;
    menu->clear();
    const QStringList recent = LoadRecentProjects(*OpenUserSettings());
    if (recent.isEmpty())
        menu->addAction(tr("Нет недавних проектов"))->setEnabled(false);
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QString shown = QDir::toNativeSeparators(path);
        // A single & in a menu text marks the shortcut letter, so "R&D" is passed as "R&&D" to
        // show as it is.
        shown.replace(u'&', QStringLiteral("&&"));
        // The number goes in first: a path holding "%1" is then inserted last and not taken for a
        // place to fill. The first entry reads "&1 path", so the key 1 picks it.
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        item->setObjectName(QStringLiteral("RecentProject%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
}

void ProjectFiles::OpenRecent(const QString& path) {
    // Checked before the question about unsaved changes, so nobody is asked to save for a file
    // that is gone. A folder at that path counts as missing too.
    if (!QFileInfo(path).isFile()) {
        const std::unique_ptr<QSettings> settings = OpenUserSettings();
        StoreRecentProjects(*settings, WithoutRecentProject(LoadRecentProjects(*settings), path));
        messages_.ShowMessageBox(
            tr("Проект не найден и убран из списка недавних:\n") + QDir::toNativeSeparators(path),
            QStringLiteral("Vestrel"), MessageIcon::Warning, MessageButtons::Ok);
        return;
    }
    if (MayLeaveProject())
        OpenFile(QDir::toNativeSeparators(path));
}

void ProjectFiles::RememberProject(const QString& path) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings();
    // Stored as an absolute path, so that the entry does not depend on the working folder of a
    // later run.
    StoreRecentProjects(*settings, WithRecentProject(LoadRecentProjects(*settings),
                                                     QFileInfo(path).absoluteFilePath()));
}

// Stores the folder by way of the chosen file, then reads it back and gives it to both dialogs, so
// opening and saving start in the same place.
void ProjectFiles::RememberFolder(const QString& chosenFile) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings();
    StoreLastFolder(*settings, QStringLiteral("projects"), chosenFile);
    const QString folder = LoadLastFolder(*settings, QStringLiteral("projects"));
    controls_.open->setStartFolder(folder);
    controls_.save->setStartFolder(folder);
}

void ProjectFiles::OpenFile(const QString& fileName) {
    const QString path = ResolveProjectPath(fileName);
    // Loading starts from a copy of the fields' project, and reaches the fields only through
    // showProject_.
    Project project = currentProject_();
    // The values read show in the fields before the report, as each is read.
    BeforeBoxReporter reporter(messages_, [&] { showProject_(project); });
    const bool loaded = LoadProject(path, project, reporter);
    showProject_(project);
    // A refused file leaves the fields and the name of the project they hold.
    if (loaded) {
        controls_.fileName->setText(path);
        RememberProject(path);
        edits_.Settle(currentProject_());
    }
}

// True means refused: the user has been told, and CharRefused has passed on the field and the
// character. Callers must then stop before writing.
bool ProjectFiles::RefuseUnwritableChar() {
    const std::optional<UnwritableChar> found = FindUnwritableChar(currentProject_());
    if (!found)
        return false;
    messages_.ShowMessageBox(UnwritableCharText(*found), QStringLiteral("Vestrel"),
                             MessageIcon::Warning, MessageButtons::Ok);
    emit CharRefused(found->field, found->character);
    return true;
}

bool ProjectFiles::Save() {
    if (RefuseUnwritableChar())
        return false;
    if (controls_.fileName->text().isEmpty())
        return SaveAs();
    const QString path = ResolveProjectPath(controls_.fileName->text());
    // One copy is both written and settled, so edits_ matches what went to the file.
    const Project project = currentProject_();
    if (!SaveProject(path, project, messages_))
        return false;
    RememberProject(path);
    edits_.Settle(project);
    return true;
}

// Ends in Save, which does the writing. The two cannot call each other endlessly, since Save is
// reached only with a name in the field.
bool ProjectFiles::SaveAs() {
    if (RefuseUnwritableChar())
        return false;
    const std::optional<QString> chosen = controls_.save->Execute(window_);
    // A cancelled dialog leaves the present file name untouched.
    if (!chosen)
        return false;
    // Set before the call of Save, which takes its path from this field.
    controls_.fileName->setText(*chosen);
    if (!chosen->isEmpty())
        RememberFolder(*chosen);
    if (controls_.fileName->text().isEmpty()) {
        messages_.ShowMessageBox(tr("Вы не выбрали файл! Так зачем щёлкать OK?"), tr("Нравоучение"),
                                 MessageIcon::Warning, MessageButtons::Ok);
        return false;
    }
    return Save();
}

}  // namespace vestrel
