// The main window's project-file actions: New, Open, Save, Save As, the
// recent projects and the folder the dialogs start in. The window gives its
// fields as a project and takes one back; the file work is in the model.
#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "file_dialog.h"
#include "message_boxes.h"
#include "model/project/project.h"
#include "model/run/calculator_refusal.h"

class QLineEdit;
class QMenu;
class QWidget;

namespace vestrel {

struct ProjectFileControls {
    QLineEdit* fileName;  // EditFilename
    QMenu* recent;        // RecentMenu
    FileDialog* open;     // OpenDialog1
    FileDialog* save;     // SaveDialog1
};

class ProjectFiles final : public QObject {
    Q_OBJECT

public:
    // currentProject reads the window's fields, showProject fills them.
    ProjectFiles(const ProjectFileControls& controls, MessageReporter& messages, QWidget* window,
                 std::function<Project()> currentProject,
                 std::function<void(const Project&)> showProject);

    // New asks whether to save whatever the fields hold; a save that does
    // not happen keeps the project.
    void New();
    // Open and a recent project ask first when the fields hold unsaved edits.
    void Open();
    // Whether the project was written.
    bool Save();
    bool SaveAs();
    // The load; the file name field takes the path when it succeeds.
    void OpenFile(const QString& fileName);
    // Opened, or dropped from the list with a short report when its file is gone.
    void OpenRecent(const QString& path);
    // Before the fields are given up (another project, the window's close):
    // with unsaved edits, asks whether to save them. False when the user
    // cancels or the save does not happen.
    bool MayLeaveProject();

signals:
    // A save refused for a character the project file cannot hold.
    void CharRefused(ProjectField field, const QString& character);

private:
    // A field holding a character code page 1251 lacks: told, CharRefused,
    // and true, so that the save does not go on.
    bool RefuseUnwritableChar();
    void FillRecentMenu();
    void RememberProject(const QString& path);
    void RememberFolder(const QString& chosenFile);

    ProjectFileControls controls_;
    MessageReporter& messages_;
    QWidget* window_;
    std::function<Project()> currentProject_;
    std::function<void(const Project&)> showProject_;
    ProjectEdits edits_;
};

}  // namespace vestrel
