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

    void New();
    void Open();
    void Save();
    void SaveAs();
    // The name goes into the file name field, then the load.
    void OpenFile(const QString& fileName);
    // Opened, or dropped from the list with a short report when its file is gone.
    void OpenRecent(const QString& path);

private:
    void FillRecentMenu();
    void RememberProject(const QString& path);
    void RememberFolder(const QString& chosenFile);

    ProjectFileControls controls_;
    MessageReporter& messages_;
    QWidget* window_;
    std::function<Project()> currentProject_;
    std::function<void(const Project&)> showProject_;
};

}  // namespace vestrel
