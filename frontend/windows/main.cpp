// vestrel, the desktop front end: the main window over a project, which
// starts the calculator mirzel for each run.
#include <QDir>
#include <QTimer>

#include "application.h"
#include "model/platform.h"

int main(int argc, char* argv[]) {
    VestrelApplication app(argc, argv);
    // A run's calculator goes with the windows, also on SIGTERM and SIGHUP.
    QuitOnTerminationSignals();
    return RunStartSteps([&app] {
        SetUpApplication(app);
        const QString startFolder = QDir::currentPath();  // before Form1 moves it
        const QString project = StartProjectArgument(app.arguments().mid(1), startFolder);

        VestrelWindows windows = CreateWindows();
        windows.form1->show();
        if (!project.isEmpty())
            QTimer::singleShot(0, windows.form1.get(),
                               [&windows, project] { windows.form1->OpenProjectFile(project); });
        return QApplication::exec();
    });
}
