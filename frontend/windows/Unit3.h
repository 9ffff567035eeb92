// TAboutBox, the about dialog: what the system is, the two credits, the
// version and link labels that open web pages with the desktop's handler.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QUrl>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace vestrel {

// A label that acts as a link: lime, underlined, the pointing hand; a click,
// or Enter or Space while it has the keyboard's focus (a dotted frame then
// shows it), opens its address and reports nothing.
class LinkLabel final : public QLabel {
    Q_OBJECT

public:
    LinkLabel(const QString& text, QUrl url, QWidget* parent);
    const QUrl& url() const { return url_; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QUrl url_;
};

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* Label1;
    QGroupBox* GroupBox1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1;
    QGroupBox* GroupBox2;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* Edit2;
    LinkLabel* Label6;
    LinkLabel* Label7;
    LinkLabel* Label8;
    LinkLabel* Label9;
    LinkLabel* Label10;
    QLabel* Image1;
    QPushButton* ButtonOK;
    LinkLabel* Label11;
    LinkLabel* Label12;
    QLabel* Label14;
    QLabel* LabelPlaces;  // credit for the city search's data

public slots:
    void ButtonOKClick();
    // Label6Click .. Label12Click: one handler, the label knows its address.
    void LinkLabelClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    LinkLabel* MakeLink(QWidget* owner, const char* name, const QString& text, int left, int top);
    void LayOutCalculatorBox();
    void LayOutFrontendBox();
    void LayOutLowerPart();
    void NameControls();
    void UseFusionStyle();
};

}  // namespace vestrel
