// TForm2, the result window: a run's result text in a read-only view with
// its size in bytes; saves it to a file or copies it to the clipboard. It
// holds the result as a value of its own; the exports work from the same.
#pragma once

#include <memory>

#include <QDialog>

#include "file_dialog.h"
#include "message_boxes.h"
#include "model/run/run_result.h"
#include "result_exports.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace vestrel {

class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // The result the next showing shows; until then an empty text.
    void SetResult(RunResult result);
    const RunResult& Result() const { return *result_; }

    FileDialog SaveFileDialog;

    QToolButton* BitBtn1;
    QToolButton* BitBtnClose;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QLineEdit* EditSize;
    QLabel* Label2;
    QMenu* PopupMenu1;
    QAction* N1;
    QAction* N2;
    // The exports, after the two copy items; the buttons sit in the free
    // space between "Записать" and "Закрыть".
    QAction* N3;  // Экспорт в календарь…, Ctrl+E
    QAction* N4;  // Экспорт в CSV…
    QAction* N9;  // Экспорт событий в CSV…
    QAction* N5;  // Сохранить как текст UTF-8…
    QAction* N6;  // Печать…, Ctrl+P
    QAction* N7;  // Сохранить PDF…
    QAction* N8;  // Календарь по месяцам…
    QToolButton* BitBtnMonths;
    QToolButton* BitBtnCalendar;
    QToolButton* BitBtnPrint;
    // In the free space right of the buttons: shown only when the table's
    // times step back, with the reason as its tool tip.
    QLabel* LabelTimeOrder;
    ResultExports Exports;

public slots:
    void BitBtn1Click();
    void BitBtnCloseClick();
    void N1Click();
    void N2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOutTable();
    void LayOutSizeRow();
    void BuildPopupMenu();
    void LayOutExportRow();
    void WireKeysAndFocus();
    void NameControls();
    void FormShow();

    std::shared_ptr<const RunResult> result_;
};

}  // namespace vestrel
