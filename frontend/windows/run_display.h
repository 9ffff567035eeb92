// The main window's side of a calculation run: the button off while the
// calculator runs, the wait cursor, the progress in the free space left of
// "Результат", "Прервать" after a second, the refused value focused and the
// result handed to the result window. The run itself is in the model.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QObject>
#include <QTimer>

#include "message_boxes.h"
#include "model/run/calculation_run.h"

class QLabel;
class QPushButton;
class QWidget;

namespace vestrel {

struct RunControls {
    QPushButton* calc;   // ButtonCalc
    QLabel* progress;    // LabelProgress
    QPushButton* abort;  // ButtonAbort
};

class RunDisplay final : public QObject, private RunListener {
    Q_OBJECT

public:
    // fieldWidget names the control of a refused value; showResult shows a
    // run's result and returns when its window is closed.
    RunDisplay(const RunControls& controls, MessageReporter& messages, QWidget* window,
               std::function<QWidget*(ProjectField)> fieldWidget,
               std::function<void(const RunResult&)> showResult);
    // A calculator still running is killed, with no report.
    ~RunDisplay() override;

    // True from a run's start until its result window has closed.
    bool Calculating() const { return calculating_; }
    void Start(const Project& project, const RunSetup& setup);
    void Cancel();

    // The last run's result; an empty text before the first.
    const RunResult& LastResult() const { return lastResult_; }

private:
    void RunProgress(int day) override;
    void RunEnded(const std::optional<RunResult>& result) override;
    void RunRefused(ProjectField field) override;
    // Progress and "Прервать" hidden, the arrow back: before a report and at the end.
    void EndRunDisplay();

    RunControls controls_;
    QWidget* window_;
    std::function<QWidget*(ProjectField)> fieldWidget_;
    std::function<void(const RunResult&)> showResult_;
    BeforeBoxReporter reporter_;
    std::unique_ptr<CalculationRun> run_;  // after the reporter it uses
    RunResult lastResult_ = MakeRunResult({}, {});
    bool calculating_ = false;
    bool waitCursor_ = false;
    bool calcHadFocus_ = false;
    std::optional<ProjectField> refusedField_;  // takes the focus when the run has ended
    QTimer abortDelay_;                         // before "Прервать" is offered
};

}  // namespace vestrel
