// How long a start takes until the main window is painted, against a bare
// Qt Widgets window: `window_start_benchmark vestrel|bare`, run by
// tools/window-start-times.sh, which puts its launch time (nanoseconds of the
// real-time clock) into VESTREL_LAUNCH_NS. Prints the milliseconds from the
// launch to the end of the first paint, then quits. The vestrel case starts
// as the program does: its settings, its three windows, the main one shown.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "application.h"
#include "Unit1.h"

namespace {

double SinceLaunchMs() {
    const char* launch = std::getenv("VESTREL_LAUNCH_NS");
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return launch ? static_cast<double>(now - std::atoll(launch)) / 1e6 : 0.0;
}

// Prints the time and quits once the first paint has been handled, the
// frame sent: before the work that the program leaves for after it.
void MeasureFirstPaint() {
    vestrel::AfterFirstPaint([] {
        std::printf("%.1f\n", SinceLaunchMs());
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        QApplication app(argc, argv);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Город")));
        layout->addWidget(new QLineEdit);
        MeasureFirstPaint();
        window.show();
        return QApplication::exec();
    }
    vestrel::VestrelApplication app(argc, argv);
    vestrel::SetUpApplication(app);
    // Installed last, so called first: the program's own work after the
    // paint is not counted.
    MeasureFirstPaint();
    vestrel::VestrelWindows windows = vestrel::CreateWindows();
    windows.form1->show();
    return QApplication::exec();
}
