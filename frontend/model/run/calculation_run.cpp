// The run as a sequence of events: Start writes "temp.in" into a fresh
// private folder and starts the calculator there; its output feeds the
// progress; its end (or our kill at the time limit or on Cancel) reads the
// result or makes the one report of the failure, removes the folder and
// tells the listener.
#include "model/run/calculation_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include "model/run/console_output.h"
#include "model/system/os_services.h"
#include "model/text/text_codec.h"

namespace vestrel {

namespace {

// Inside the work folder, so that a run happens where the run setup says;
// mode 0700 where the system has modes, so nobody else can plant or read a
// file in it.
std::unique_ptr<QTemporaryDir> MakeRunFolder(const QString& workFolder) {
    auto folder =
        std::make_unique<QTemporaryDir>(QDir(workFolder).filePath(QStringLiteral("run-XXXXXX")));
    if (!folder->isValid())
        return nullptr;
    return folder;
}

QString ResultFaultText(ResultFileFault fault) {
    switch (fault) {
    case ResultFileFault::ZeroByte:
        return QCoreApplication::translate("vestrel::CalculationRun", "В нём есть нулевые байты.");
    case ResultFileFault::CutLine:
        return QCoreApplication::translate("vestrel::CalculationRun",
                                           "Его последняя строка не закончена.");
    case ResultFileFault::Unreadable:
    case ResultFileFault::None:
        break;
    }
    return {};
}

}  // namespace

QString RunFailureCaption() {
    return QCoreApplication::translate("vestrel::CalculationRun", "ОШИБКА!!!");
}

QString RunFailureText(const RunFailure& failure) {
    QString text;
    switch (failure.kind) {
    case RunFailureKind::ParameterFileUnwritable:
        return QCoreApplication::translate("vestrel::CalculationRun",
                                           "Не удалось записать файл:\n") +
               ParameterFileName();
    case RunFailureKind::ExitStatus:
        if (failure.refusal)
            return failure.refusal->text;
        // It did start: its status and its own words say what went wrong.
        text = QCoreApplication::translate("vestrel::CalculationRun", "Расчёт не выполнен:\n") +
               failure.calculatorName +
               QCoreApplication::translate("vestrel::CalculationRun", " завершился с кодом %1.")
                   .arg(failure.exitCode);
        break;
    case RunFailureKind::NotStarted:
        text = QCoreApplication::translate("vestrel::CalculationRun", "Не удалось запустить:\n") +
               failure.calculatorName;
        break;
    case RunFailureKind::Crashed:
        text = QCoreApplication::translate("vestrel::CalculationRun", "Расчёт прерван:\n") +
               failure.calculatorName +
               QCoreApplication::translate("vestrel::CalculationRun", " завершился аварийно.");
        break;
    case RunFailureKind::Cancelled:
        text = QCoreApplication::translate("vestrel::CalculationRun", "Расчёт прерван:\n") +
               failure.calculatorName +
               QCoreApplication::translate("vestrel::CalculationRun",
                                           " остановлен по команде «Прервать».");
        break;
    case RunFailureKind::TimedOut:
        text = QCoreApplication::translate("vestrel::CalculationRun", "Расчёт прерван:\n") +
               failure.calculatorName +
               QCoreApplication::translate("vestrel::CalculationRun",
                                           " не закончил работу за %1 с и остановлен.")
                   .arg(failure.timeLimit.count());
        break;
    case RunFailureKind::DamagedResult:
        return QCoreApplication::translate("vestrel::CalculationRun",
                                           "Файл результата повреждён:\n") +
               ResultFileName() + QStringLiteral("\n\n") + ResultFaultText(failure.resultFault);
    }
    // The calculator's own words (a bad line, "Bad JDay") say why.
    if (!failure.messages.isEmpty())
        text += QStringLiteral("\n\n") + failure.messages.join(u'\n');
    return text;
}

CalculationRun::CalculationRun(MessageReporter& reporter, RunListener& listener)
    : reporter_(reporter), listener_(listener) {
    // The calculator's fatal stop waits for a key: with no console behind it,
    // an open input pipe would keep it waiting until the time limit.
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setProcessChannelMode(QProcess::MergedChannels);
    limit_.setSingleShot(true);
    connect(&process_, &QProcess::readyReadStandardOutput, this, &CalculationRun::OnOutput);
    connect(&process_, &QProcess::finished, this, &CalculationRun::OnFinished);
    connect(&process_, &QProcess::errorOccurred, this, &CalculationRun::OnError);
    connect(&limit_, &QTimer::timeout, this, [this] { Stop(RunFailureKind::TimedOut); });
}

CalculationRun::~CalculationRun() {
    process_.disconnect(this);
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(5000);
    }
    RemoveFolder();
}

void CalculationRun::Start(const Project& project, const RunSetup& setup) {
    if (IsRunning())
        return;
    calculatorName_ = setup.calculatorName;
    project_ = project;
    output_.clear();
    lastDay_.reset();
    stopped_.reset();
    folder_ = MakeRunFolder(setup.workFolder);
    const QString parameterPath = folder_ ? folder_->filePath(ParameterFileName()) : QString();
    if (!folder_ || !WriteParameterFile(parameterPath, BuildParameterText(project))) {
        Fail({RunFailureKind::ParameterFileUnwritable, calculatorName_, {}});
        return;
    }
    process_.setWorkingDirectory(folder_->path());
    process_.setProgram(CalculatorPath(setup));
    process_.setArguments({ParameterFileName()});
    limit_.start(timeLimit_);
    process_.start(QIODevice::ReadOnly);
}

void CalculationRun::Cancel() {
    if (process_.state() != QProcess::NotRunning)
        Stop(RunFailureKind::Cancelled);
}

void CalculationRun::Stop(RunFailureKind why) {
    stopped_ = why;
    limit_.stop();
    process_.kill();
}

void CalculationRun::OnOutput() {
    output_ += process_.readAllStandardOutput();
    const std::optional<int> day = LastProgressDay(output_);
    if (day && day != lastDay_) {
        lastDay_ = day;
        listener_.RunProgress(*day);
    }
}

void CalculationRun::OnError(QProcess::ProcessError error) {
    // Every other error ends in finished(); this one never starts anything.
    if (error == QProcess::FailedToStart && IsRunning())
        Fail({RunFailureKind::NotStarted, calculatorName_, {}});
}

void CalculationRun::OnFinished(int exitCode, QProcess::ExitStatus status) {
    limit_.stop();
    output_ += process_.readAllStandardOutput();
    RunFailure failure{RunFailureKind::ExitStatus, calculatorName_, ConsoleMessages(output_),
                       exitCode};
    if (stopped_) {
        failure.kind = *stopped_;
        failure.timeLimit = std::chrono::ceil<std::chrono::seconds>(timeLimit_);
        Fail(failure);
        return;
    }
    if (status != QProcess::NormalExit) {
        failure.kind = RunFailureKind::Crashed;
        Fail(failure);
        return;
    }
    if (exitCode != 0) {
        for (const QString& message : failure.messages) {
            failure.refusal = ExplainCalculatorMessage(message, project_);
            if (failure.refusal)
                break;
        }
        Fail(failure);
        return;
    }
    ResultFileText read = ReadResultFile(folder_->filePath(ResultFileName()));
    if (read.fault == ResultFileFault::Unreadable) {
        // As ever: the report, and the result window shows the error line.
        RemoveFolder();
        reporter_.ShowMessageBox(
            QCoreApplication::translate("vestrel::CalculationRun", "Ошибка чтения файла"),
            ResultFileName(), MessageIcon::Error, MessageButtons::Ok);
        listener_.RunEnded(
            MakeRunResult(DotTableSpaces(ReadErrorText(ResultFileName())), project_));
        return;
    }
    if (read.fault != ResultFileFault::None) {
        failure.kind = RunFailureKind::DamagedResult;
        failure.resultFault = read.fault;
        Fail(failure);
        return;
    }
    std::optional<QByteArray> events;
    {
        // Closed before the folder goes: Windows keeps an open file's folder.
        QFile eventsFile(folder_->filePath(EventsFileName()));
        if (eventsFile.open(QIODevice::ReadOnly))
            events = eventsFile.readAll();
    }
    RemoveFolder();
    listener_.RunEnded(MakeRunResult(DotTableSpaces(std::move(read.text)), project_, events));
}

void CalculationRun::RemoveFolder() {
    if (!folder_)
        return;
    folder_->setAutoRemove(false);
    RemoveFolderTree(folder_->path());
    folder_.reset();
}

void CalculationRun::Fail(RunFailure failure) {
    limit_.stop();
    RemoveFolder();
    reporter_.ShowMessageBox(RunFailureText(failure), RunFailureCaption(), MessageIcon::Error,
                             MessageButtons::Ok);
    if (failure.refusal && failure.refusal->field)
        listener_.RunRefused(*failure.refusal->field);
    listener_.RunEnded(std::nullopt);
}

namespace {

// Keeps the last result for a caller that waits in a loop of its own.
class WaitingListener final : public RunListener {
public:
    void RunProgress(int) override {}
    void RunEnded(const std::optional<RunResult>& ran) override {
        ended = true;
        if (ran)
            result = ran->text;
        loop.quit();
    }

    QEventLoop loop;
    bool ended = false;
    std::optional<QByteArray> result;
};

}  // namespace

std::optional<QByteArray> RunCalculation(const Project& project, const RunSetup& setup,
                                         MessageReporter& reporter,
                                         std::chrono::milliseconds timeLimit) {
    WaitingListener listener;
    CalculationRun run(reporter, listener);
    run.SetTimeLimit(timeLimit);
    run.Start(project, setup);
    if (!listener.ended)
        listener.loop.exec();
    return listener.result;
}

}  // namespace vestrel
