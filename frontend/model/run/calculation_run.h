// A calculation run that keeps the event loop going: "temp.in" written into
// a private folder of its own, the calculator started there and watched
// (progress, a time limit, a cancel), its result read back and reworked for
// display. Failures are reported through a MessageReporter, progress and the
// end through a RunListener; the windows implement both and only show.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include "model/project/project.h"
#include "model/run/calculation.h"
#include "model/run/calculator_refusal.h"
#include "model/run/run_result.h"
#include "model/text/message_box.h"

class QTemporaryDir;

namespace vestrel {

// Why a run gave no table. The report of each is made in RunFailureText.
enum class RunFailureKind {
    ParameterFileUnwritable,  // also: no private folder could be made
    NotStarted,
    ExitStatus,  // the calculator ended with a status other than 0
    Crashed,     // it ended by a signal nobody here sent
    Cancelled,   // "Прервать"
    TimedOut,
    DamagedResult,
};

struct RunFailure {
    RunFailureKind kind = RunFailureKind::NotStarted;
    QString calculatorName;
    QStringList messages;  // the calculator's console lines, progress dropped
    int exitCode = -1;
    ResultFileFault resultFault = ResultFileFault::None;
    std::chrono::seconds timeLimit{0};
    // A parameter line the calculator refused, in the user's words.
    std::optional<CalculatorRefusal> refusal = std::nullopt;
};

// The text of the box that reports the failure; its caption is RunFailureCaption().
QString RunFailureText(const RunFailure& failure);
QString RunFailureCaption();

// A run far beyond the slowest real one (about 0.1 s) has hung.
constexpr std::chrono::milliseconds DefaultRunTimeLimit{60000};

class RunListener {
public:
    virtual ~RunListener() = default;
    // The calculator's "Day N", as it counts.
    virtual void RunProgress(int day) = 0;
    // The run is over, any report shown: its result, or nothing when the run
    // gave no table.
    virtual void RunEnded(const std::optional<RunResult>& result) = 0;
    // Just before RunEnded of a run whose value the calculator refused, after
    // the report: the field to correct.
    virtual void RunRefused(ProjectField) {}
};

class CalculationRun final : public QObject {
    Q_OBJECT

public:
    CalculationRun(MessageReporter& reporter, RunListener& listener);
    // A calculator still running is killed and its folder removed.
    ~CalculationRun() override;

    // One run at a time: a call while running does nothing. A run that ends
    // at once (temp.in not written, no calculator) has reported and called
    // RunEnded before this returns.
    void Start(const Project& project, const RunSetup& setup);
    // Kills the calculator; the run then ends with its "interrupted" report.
    void Cancel();
    bool IsRunning() const { return folder_ != nullptr; }

    void SetTimeLimit(std::chrono::milliseconds limit) { timeLimit_ = limit; }

private:
    void OnOutput();
    void OnFinished(int exitCode, QProcess::ExitStatus status);
    void OnError(QProcess::ProcessError error);
    void Stop(RunFailureKind why);
    void Fail(RunFailure failure);
    void RemoveFolder();

    MessageReporter& reporter_;
    RunListener& listener_;
    QProcess process_;
    QTimer limit_;
    std::chrono::milliseconds timeLimit_ = DefaultRunTimeLimit;
    std::unique_ptr<QTemporaryDir> folder_;
    QString calculatorName_;
    Project project_;  // what temp.in was written from, for a refusal's words
    QByteArray output_;
    std::optional<int> lastDay_;
    std::optional<RunFailureKind> stopped_;  // why we killed the calculator
};

// A whole run with a local event loop, for callers without a window: the
// result's text.
std::optional<QByteArray> RunCalculation(const Project& project, const RunSetup& setup,
                                         MessageReporter& reporter,
                                         std::chrono::milliseconds timeLimit = DefaultRunTimeLimit);

}  // namespace vestrel
