// TForm2, the result window: the last result text in a read-only view with
// its size in bytes; saves it to a file or copies it to the clipboard.
#pragma once

#include <QByteArray>
#include <QDialog>

#include "file_dialog.h"
#include "message_boxes.h"
#include "model/project/project.h"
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
    // resultText is the main window's ResultText, read afresh at each showing.
    explicit TForm2(const QByteArray& resultText, QWidget* parent = nullptr);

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
    QAction* N5;  // Сохранить как текст UTF-8…
    QAction* N6;  // Печать…, Ctrl+P
    QAction* N7;  // Сохранить PDF…
    QAction* N8;  // Календарь по месяцам…
    QToolButton* BitBtnMonths;
    QToolButton* BitBtnCalendar;
    QToolButton* BitBtnPrint;
    ResultExports Exports;
    // The rule that made the table; the sky's is named in the title.
    DayRule rule = DayRule::Ascendant;

public slots:
    void BitBtn1Click();
    void BitBtnCloseClick();
    void N1Click();
    void N2Click();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();

    const QByteArray& resultText_;
    MessageBoxes messages_;
};

}  // namespace vestrel
