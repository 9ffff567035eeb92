// For termination_test: a program that starts a run of the calculator in
// the folder named by its argument and waits in its event loop, as the front
// end does, until a signal ends the loop.
#include <cstdio>

#include <QCoreApplication>

#include "model/run/calculation_run.h"
#include "model/system/os_services.h"

namespace vestrel {

namespace {

class QuietReporter final : public MessageReporter {
public:
    MessageAnswer ShowMessageBox(const QString& text, const QString&, MessageIcon,
                                 MessageButtons) override {
        std::printf("report: %s\n", text.toUtf8().constData());
        return MessageAnswer::Ok;
    }
};

class QuietListener final : public RunListener {
public:
    void RunProgress(int) override {}
    void RunEnded(const std::optional<RunResult>&) override { std::printf("ended\n"); }
};

}  // namespace

}  // namespace vestrel

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    vestrel::QuitOnTerminationSignals();
    vestrel::QuietReporter reporter;
    vestrel::QuietListener listener;
    vestrel::CalculationRun run(reporter, listener);
    const QString folder = QCoreApplication::arguments().value(1);
    run.Start(vestrel::Project(), {folder, QStringLiteral("./mirzel"), QStringLiteral("mirzel")});
    const int status = QCoreApplication::exec();
    std::printf("quit\n");
    std::fflush(stdout);
    return status;
}
