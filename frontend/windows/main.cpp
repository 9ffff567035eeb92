// vestrel, the desktop front end: the main window over a project, which
// starts the calculator mirzel for each run.
#include <QDir>
#include <QTimer>

#include "application.h"
#include "model/place/place_index.h"
#include "model/system/os_services.h"

int main(int argc, char* argv[]) {
    vestrel::VestrelApplication app(argc, argv);
    // A run's calculator goes with the windows, also on SIGTERM and SIGHUP.
    vestrel::QuitOnTerminationSignals();
    return vestrel::RunStartSteps([&app] {
        vestrel::SetUpApplication(app);
        const QString startFolder = QDir::currentPath();  // before Form1 moves it
        const QString project = vestrel::StartProjectArgument(app.arguments().mid(1), startFolder);

        vestrel::VestrelWindows windows = vestrel::CreateWindows();
        // The city search's index, read while the user looks at the window,
        // so that the first key into "Город" finds it ready.
        vestrel::AfterFirstPaint([] { vestrel::PlaceIndex::ReadBuiltinAhead(); });
        windows.form1->show();
        if (!project.isEmpty())
            QTimer::singleShot(0, windows.form1.get(),
                               [&windows, project] { windows.form1->OpenProjectFile(project); });
        return QApplication::exec();
    });
}
