// TForm2, the result window: the last result text in a read-only view with
// its size in bytes; saves it to a file or copies it to the clipboard.
#pragma once

#include <QByteArray>
#include <QDialog>

#include "file_dialog.h"
#include "message_boxes.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;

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
