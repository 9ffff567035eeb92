#include "Unit2.h"

#include <QAction>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QShortcut>
#include <QToolButton>

#include "model/project/recent_projects.h"
#include "model/run/calculation.h"
#include "model/table/time_order.h"
#include "pictures.h"

namespace vestrel {

namespace {

// The client area the places are measured in: the outer 780 by 537 less a
// common frame. Memo1 keeps its distance to every edge, BitBtnClose to the
// top right corner.
constexpr int DesignWidth = 772;
constexpr int DesignHeight = 503;
// At the design size the memo ends at x 765 and y 465, which leaves 7 pixels on the right and 38
// below for the size row at y 472.
constexpr QRect MemoPlace(8, 56, 757, 409);
constexpr QRect ClosePlace(684, 8, 75, 41);
constexpr QRect TimeOrderPlace(337, 8, 339, 41);  // between BitBtnPrint and BitBtnClose

QToolButton* MakeBitBtn(QWidget* parent, const char* name, const QString& caption,
                        const char* iconName, const QRect& place) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(20, 20));
    button->setIcon(ButtonIcon(iconName));
    // QToolButton takes focus only by Tab by default; this lets a click focus it too.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(place);
    return button;
}

// The style hint makes Qt fall back to another typewriter face where Courier New is missing, so
// columns padded with spaces still line up.
QFont CourierNew(int pixels) {
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixels);
    return font;
}

// A label of the size row: at the field's top and as tall as the field, its
// text centred on the line of the field's own text.
QLabel* MakeSizeLabel(QWidget* parent, const char* name, const QString& text, int left,
                      const QLineEdit* field) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Must come before setGeometry, which reads the width computed here from the text and font.
    label->adjustSize();
    label->setGeometry(left, field->y(), label->width(), field->height());
    return label;
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      SaveFileDialog(QStringLiteral("SaveFileDialog"), FileDialog::Mode::Save,
                     tr("Выберите файл для записи результатов"),
                     {{tr("Текстовый файл (txt)"), QStringLiteral("*.txt")},
                      {tr("Все типы"), QStringLiteral("*.*")}},
                     QStringLiteral("txt")),
      Exports(this) {
    SetResult(MakeRunResult({}, {}));
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Результат расчёта лунных дней"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    resize(DesignWidth, DesignHeight);
    move(207, 111);

    // The order of making is the controls' stacking and their first Tab order.
    BitBtn1 = MakeBitBtn(this, "BitBtn1", tr("Записать"), "document-save", QRect(8, 8, 75, 41));
    BitBtnClose = MakeBitBtn(this, "BitBtnClose", tr("Закрыть"), "window-close", ClosePlace);
    LayOutTable();
    LayOutSizeRow();
    BuildPopupMenu();
    LayOutExportRow();
    WireKeysAndFocus();
    NameControls();

    SaveFileDialog.setStartFolder(LoadLastFolder(*OpenUserSettings(), QStringLiteral("results")));

    connect(BitBtn1, &QToolButton::clicked, this, &TForm2::BitBtn1Click);
    connect(BitBtnClose, &QToolButton::clicked, this, &TForm2::BitBtnCloseClick);
    connect(N1, &QAction::triggered, this, &TForm2::N1Click);
    connect(N2, &QAction::triggered, this, &TForm2::N2Click);
}

// The result's text: fixed pitch, wrapped at the window's width, read-only.
void TForm2::LayOutTable() {
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(MemoPlace);
    Memo1->setFont(CourierNew(15));
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setTabChangesFocus(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Read-only: the keyboard still selects, but no caret invites typing.
    Memo1->setCursorWidth(0);
}

// "Размер: … байт" under the table.
void TForm2::LayOutSizeRow() {
    EditSize = new QLineEdit(this);
    EditSize->setObjectName(QStringLiteral("EditSize"));
    EditSize->setGeometry(56, 472, 89, 24);
    EditSize->setFont(CourierNew(13));
    Label1 = MakeSizeLabel(this, "Label1", tr("Размер:"), 8, EditSize);
    Label2 = MakeSizeLabel(this, "Label2", tr("байт"), 152, EditSize);
}

// The table's context menu: the two copy items, then the exports, whose
// shortcuts work while the menu is closed.
void TForm2::BuildPopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    N1 = PopupMenu1->addAction(tr("Копировать выделенное"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = PopupMenu1->addAction(tr("Копировать весь текст"));
    N2->setObjectName(QStringLiteral("N2"));
    PopupMenu1->addSeparator();
    const auto addExport = [this](const char* name, const QString& text,
                                  void (ResultExports::*run)(),
                                  const QKeySequence& keys = QKeySequence()) {
        QAction* action = PopupMenu1->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        addAction(action);
        connect(action, &QAction::triggered, this, [this, run] { (Exports.*run)(); });
        return action;
    };
    N3 = addExport("N3", tr("Экспорт в календарь…"), &ResultExports::ExportCalendar,
                   QKeySequence(Qt::CTRL | Qt::Key_E));
    N4 = addExport("N4", tr("Экспорт в CSV…"), &ResultExports::ExportCsv);
    N9 = addExport("N9", tr("Экспорт событий в CSV…"), &ResultExports::ExportEventsCsv);
    N5 = addExport("N5", tr("Сохранить как текст UTF-8…"), &ResultExports::SaveUtf8Text);
    PopupMenu1->addSeparator();
    N6 = addExport("N6", tr("Печать…"), &ResultExports::Print, QKeySequence::Print);
    N7 = addExport("N7", tr("Сохранить PDF…"), &ResultExports::SavePdf);
    PopupMenu1->addSeparator();
    N8 = addExport("N8", tr("Календарь по месяцам…"), &ResultExports::ShowMonths);
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });
}

// Three of the menu's exports as buttons between "Записать" and "Закрыть",
// and right of them the note on times that step back.
void TForm2::LayOutExportRow() {
    BitBtnMonths =
        MakeBitBtn(this, "BitBtnMonths", tr("Месяцы"), "view-calendar-month", QRect(90, 8, 75, 41));
    BitBtnCalendar = MakeBitBtn(this, "BitBtnCalendar", tr("Календарь"), "x-office-calendar",
                                QRect(172, 8, 75, 41));
    BitBtnPrint =
        MakeBitBtn(this, "BitBtnPrint", tr("Печать"), "document-print", QRect(254, 8, 75, 41));
    for (auto [button, action] :
         {std::pair(BitBtnMonths, N8), std::pair(BitBtnCalendar, N3), std::pair(BitBtnPrint, N6)}) {
        button->setToolTip(action->text().remove(u'…') +
                           (action->shortcut().isEmpty()
                                ? QString()
                                : QStringLiteral(" (") +
                                      action->shortcut().toString(QKeySequence::NativeText) +
                                      u')'));
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
    }
    LabelTimeOrder = new QLabel(this);
    LabelTimeOrder->setObjectName(QStringLiteral("LabelTimeOrder"));
    LabelTimeOrder->setGeometry(TimeOrderPlace);
    LabelTimeOrder->setWordWrap(true);
    LabelTimeOrder->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelTimeOrder->hide();
}

void TForm2::WireKeysAndFocus() {
    // Escape closes through QDialog itself, as the title bar's button does.
    BitBtn1->setToolTip(tr("Записать результат в файл (Ctrl+S)"));
    BitBtnClose->setToolTip(tr("Закрыть окно (Esc)"));
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    connect(save, &QShortcut::activated, BitBtn1, &QToolButton::click);

    // Left to right after "Записать": the buttons of the exports.
    const QList<QWidget*> tabOrder = {Memo1,          BitBtnClose, BitBtn1, BitBtnMonths,
                                      BitBtnCalendar, BitBtnPrint, EditSize};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// What a screen reader names them by: the view has no label of its own.
void TForm2::NameControls() {
    Label1->setBuddy(EditSize);
    Memo1->setAccessibleName(tr("Таблица лунных дней"));
    Memo1->setAccessibleDescription(
        tr("Результат расчёта, только для чтения; контекстное меню копирует и экспортирует его"));
    EditSize->setAccessibleName(tr("Размер результата в байтах"));
}

// Replaces the shared object instead of changing it, so whoever still holds the previous one keeps
// intact data. The widgets are not touched: a window already on screen keeps its old text until it
// is next shown.
void TForm2::SetResult(RunResult result) {
    result_ = std::make_shared<const RunResult>(std::move(result));
    Exports.SetResult(result_);
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Refilling then would lose the user's selection and scroll position.
    if (!event->spontaneous())
        FormShow();
}

void TForm2::FormShow() {
    // The sky's rule, as the table's heading says, is named in the title.
    setWindowTitle(result_->table && result_->table->skyRule
                       ? tr("Результат расчёта лунных дней — видимый восход Луны (точный расчёт)")
                       : tr("Результат расчёта лунных дней"));
    Memo1->setPlainText(DecodeResultText(result_->text));
    // The file's own bytes, CR and LF included: what a save writes.
    EditSize->setText(QString::number(result_->text.size()));
    const TimeOrder order = result_->table ? TimeOrderOf(*result_->table) : TimeOrder();
    LabelTimeOrder->setText(order.note);
    LabelTimeOrder->setToolTip(order.reason);
    LabelTimeOrder->setVisible(!order.note.isEmpty());
    Memo1->setFocus();
}

// Places are computed from the design constants, not from current geometry, so repeated resizing
// adds up no error. At 872 by 603 both differences are 100: the memo becomes 857 by 509,
// BitBtnClose moves to x 784, and the label widens to 439, still ending 8 pixels before the
// button.
void TForm2::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int dw = width() - DesignWidth;
    const int dh = height() - DesignHeight;
    Memo1->setGeometry(MemoPlace.adjusted(0, 0, dw, dh));
    BitBtnClose->move(ClosePlace.left() + dw, ClosePlace.top());
    LabelTimeOrder->setGeometry(TimeOrderPlace.adjusted(0, 0, dw, 0));
}

// Writes the stored bytes rather than the memo's text, so decoding for display cannot alter the
// file.
void TForm2::BitBtn1Click() {
    // The user cannot edit the view, so the shown text is exactly the result's.
    Exports.Write(SaveFileDialog, result_->text, QStringLiteral("results"));
}

void TForm2::BitBtnCloseClick() {
    // Hides the dialog with the Accepted code, whereas Escape goes through reject and gives
    // Rejected.
    accept();
}

void TForm2::N1Click() {
    // With nothing selected this leaves the clipboard as it was.
    Memo1->copy();
}

// Copies by way of the selection, so the user's own selection is replaced and the whole text stays
// selected afterwards.
void TForm2::N2Click() {
    Memo1->selectAll();
    Memo1->copy();
}

}  // namespace vestrel
