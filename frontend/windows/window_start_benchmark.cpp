// How long a start takes until the main window is painted, against a bare
// Qt Widgets window: `window_start_benchmark vestrel|bare`, run by
// tools/window-start-times.sh, which puts its launch time (nanoseconds of the
// real-time clock) into VESTREL_LAUNCH_NS. Prints the milliseconds from the
// launch to the end of the first paint, then quits. The vestrel case starts
// as the program does: its settings, its three windows, the main one shown.
//   window_start_benchmark first-key [cold]
// starts the same way and reads the city index ahead as the program does
// (cold: does not), waits a second and types one letter into "Город":
// prints the resident memory at the first paint, before the key and after
// it, in KiB, and the key's milliseconds until its list is shown.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "application.h"
#include "model/place/place_index.h"
#include "Unit1.h"

namespace {

double SinceLaunchMs() {
    const char* launch = std::getenv("VESTREL_LAUNCH_NS");
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return launch ? static_cast<double>(now - std::atoll(launch)) / 1e6 : 0.0;
}

// The process's resident memory (Linux), KiB.
long ResidentKib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    long kib = 0;
    char line[256];
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld", &kib) == 1)
            break;
    if (status)
        std::fclose(status);
    return kib;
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
    vestrel::VestrelWindows windows = vestrel::CreateWindows();
    if (argc > 1 && std::strcmp(argv[1], "first-key") == 0) {
        const bool cold = argc > 2 && std::strcmp(argv[2], "cold") == 0;
        long paintKib = 0;
        vestrel::AfterFirstPaint([&paintKib, cold] {
            paintKib = ResidentKib();
            if (!cold)
                vestrel::PlaceIndex::ReadBuiltinAhead();
        });
        QTimer::singleShot(1500, &app, [&] {
            const long beforeKeyKib = ResidentKib();
            QLineEdit* city = windows.form1->EditCity;
            city->setFocus();
            const auto start = std::chrono::steady_clock::now();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("М"));
            QCoreApplication::sendEvent(city, &press);
            const QAbstractItemView* list = city->completer()->popup();
            while (!list->isVisible())
                QCoreApplication::processEvents();
            const std::chrono::duration<double, std::milli> key =
                std::chrono::steady_clock::now() - start;
            std::printf("%ld %ld %ld %.2f\n", paintKib, beforeKeyKib, ResidentKib(), key.count());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
        windows.form1->show();
        return QApplication::exec();
    }
    // Installed last, so called first: the program's own work after the
    // paint is not counted.
    MeasureFirstPaint();
    windows.form1->show();
    return QApplication::exec();
}
