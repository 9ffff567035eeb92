#include "run_display.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace vestrel {

RunDisplay::RunDisplay(const RunControls& controls, MessageReporter& messages, QWidget* window,
                       std::function<QWidget*(ProjectField)> fieldWidget,
                       std::function<void(const RunResult&)> showResult)
    : controls_(controls),
      window_(window),
      fieldWidget_(std::move(fieldWidget)),
      showResult_(std::move(showResult)),
      reporter_(messages, [this] { EndRunDisplay(); }) {
    // Most runs end in a tenth of a second: the button would only flicker.
    abortDelay_.setSingleShot(true);
    abortDelay_.setInterval(1000);
    connect(&abortDelay_, &QTimer::timeout, this, [this] {
        if (waitCursor_)
            QApplication::changeOverrideCursor(Qt::BusyCursor);  // the window still answers
        controls_.abort->show();
    });
    RunListener& listener = *this;
    run_ = std::make_unique<CalculationRun>(reporter_, listener);
}

RunDisplay::~RunDisplay() {
    run_.reset();
    if (waitCursor_)
        QApplication::restoreOverrideCursor();
}

// The run goes on in the event loop: the window repaints and answers, the
// button stays off until the run has ended (and its result window closed),
// and the calculator's progress shows in the free space.
void RunDisplay::Start(const Project& project, const RunSetup& setup) {
    if (calculating_)
        return;
    calculating_ = true;
    // Disabling the focused button hands the focus on; it comes back after.
    calcHadFocus_ = window_->focusWidget() == controls_.calc;
    controls_.calc->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursor_ = true;
    controls_.progress->setText(tr("Идёт расчёт..."));
    controls_.progress->show();
    abortDelay_.start();
    run_->Start(project, setup);
}

void RunDisplay::Cancel() {
    run_->Cancel();
}

void RunDisplay::RunProgress(int day) {
    controls_.progress->setText(tr("Идёт расчёт: день %1").arg(day));
}

void RunDisplay::EndRunDisplay() {
    abortDelay_.stop();
    controls_.abort->hide();
    controls_.progress->hide();
    if (waitCursor_)
        QApplication::restoreOverrideCursor();
    waitCursor_ = false;
}

void RunDisplay::RunEnded(const std::optional<RunResult>& result) {
    EndRunDisplay();
    controls_.calc->setEnabled(true);
    if (calcHadFocus_)
        controls_.calc->setFocus();
    if (refusedField_) {
        // Straight to the value to correct, selected so that typing replaces it.
        QWidget* field = fieldWidget_(*refusedField_);
        refusedField_.reset();
        field->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
    }
    // The guard holds through the result window, as the click's handling did.
    const auto done = qScopeGuard([this] { calculating_ = false; });
    if (result) {
        lastResult_ = *result;
        showResult_(lastResult_);
    }
}

void RunDisplay::RunRefused(ProjectField field) {
    refusedField_ = field;
}

}  // namespace vestrel
