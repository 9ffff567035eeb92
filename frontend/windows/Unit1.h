// TForm1, the main window: the project's nine values in their fields, the
// project file's name, the New/Open/Save/Save As actions and the button that
// runs a calculation. Layout and wiring only: the project-file actions are in
// ProjectFiles, the run's display in RunDisplay, the work in the model.
#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QWidget>

#include "file_dialog.h"
#include "message_boxes.h"
#include "model/project/project.h"
#include "model/run/calculator_refusal.h"
#include "model/run/run_setup.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace vestrel {

class TForm2;
class PlaceAssistant;
class ProjectFiles;
class RunDisplay;
class TAboutBox;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Sets the current directory to ProgramFolder, as every run relies on it.
    explicit TForm1(QWidget* parent = nullptr);
    // A calculator still running is killed.
    ~TForm1() override;

    // The windows it shows modally; both live as long as this one.
    void SetResultWindow(TForm2* form2) { form2_ = form2; }
    void SetAboutBox(TAboutBox* aboutBox) { aboutBox_ = aboutBox; }

    // The last run's result text, as the result window shows it.
    const QByteArray& ResultText() const;

    Project CurrentProject() const;
    void ShowProject(const Project& project);
    // Open after its dialog: the name goes into EditFilename, then the load.
    void OpenProjectFile(const QString& fileName);

    // Where each run happens, asked afresh per run; tests point it at a
    // folder of their own.
    std::function<RunSetup()> runSetup = ChooseRunSetup;

    FileDialog OpenDialog1;
    FileDialog SaveDialog1;

    QLineEdit* EditFilename;
    QToolButton* SpeedButtonNew;
    QToolButton* SpeedButtonOpen;
    // The recent projects, newest first: a right-click on SpeedButtonOpen or
    // holding it down; a click still opens the dialog.
    QMenu* RecentMenu;
    QWidget* Shape1;
    QToolButton* SpeedButtonSave;
    QToolButton* SpeedButtonSaveAs;
    QLabel* Label1;
    QLineEdit* EditNick;
    QLabel* Label2;
    QLineEdit* EditDate;
    QLabel* Label3;
    QLineEdit* EditTime;
    QLabel* Label4;
    QLineEdit* EditTimezone;
    QGroupBox* GroupBox1;
    QLabel* Label5;
    QLineEdit* EditCity;
    QLabel* Label6;
    QLineEdit* EditShirota;
    QLabel* Label7;
    QLineEdit* EditDolgota;
    QLabel* LabelZoneNote;  // where the zone came from
    QLabel* Label8;
    QLineEdit* EditMonths;
    QCheckBox* CheckBoxProgressii;
    // In the free space right of the months: the sky's rule when ticked.
    QCheckBox* CheckBoxSkyRule;
    // Under it: the modern rule of the Moon without course (to Pluto) in
    // place of the traditional one (to Saturn), for the run's events.
    QCheckBox* CheckBoxVoidModern;
    QGroupBox* GroupBox2;
    QPushButton* ButtonCalc;
    QPushButton* ButtonAbout;
    // In the free space left of "Результат", shown only during a run.
    QLabel* LabelProgress;
    QPushButton* ButtonAbort;

public slots:
    void SpeedButtonNewClick();
    void SpeedButtonOpenClick();
    void SpeedButtonSaveClick();
    void SpeedButtonSaveAsClick();
    void ButtonCalcClick();
    void ButtonAbortClick();
    void ButtonAboutClick();
    // A project of the recent list: opened, or dropped from the list with a
    // short report when its file is gone.
    void OpenRecentProject(const QString& path);

protected:
    // Unsaved edits are offered for saving first; a cancel keeps the window.
    void closeEvent(QCloseEvent* event) override;

private:
    void LayOutFileRow();
    void LayOutFields();
    void LayOutRunRow();
    void WireKeysAndFocus();
    void NameControls();
    QWidget* FieldWidget(ProjectField field) const;
    // Before a run or a save: the field being edited is finished as leaving
    // it would finish it, so that the zone fill it triggers comes first.
    void FinishEdit();
    // A field refused for a character code page 1251 lacks: focused, the
    // character selected.
    void FocusRefusedChar(ProjectField field, const QString& character);

    MessageBoxes messages_;
    TForm2* form2_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    PlaceAssistant* places_ = nullptr;
    // Before the widgets go: a calculator still running is killed first.
    std::unique_ptr<ProjectFiles> files_;
    std::unique_ptr<RunDisplay> runDisplay_;
};

}  // namespace vestrel
