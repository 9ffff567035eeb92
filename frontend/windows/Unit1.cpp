/*
 * Builds the main window, a form of fixed size for a birth, a place and the options of a run, and
 * passes its clicks and keys on. The constructor creates the widgets first, then hands pointers to
 * them to PlaceAssistant, ProjectFiles and RunDisplay, which do the work behind the form.
 * CurrentProject and ShowProject carry values between the widgets and a Project: ProjectFiles gets
 * both as callbacks, and a run starts from the first. Several handlers call FinishEdit before the
 * form is read, so that an edit still open is settled. A result comes back through a callback and
 * opens in form2_.
 */
#include "Unit1.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QValidator>

#include "Unit2.h"
#include "Unit3.h"
#include "application.h"
#include "model/run/field_letters.h"
#include "model/system/os_services.h"
#include "model/text/field_text.h"
#include "pictures.h"
#include "place_assistant.h"
#include "project_files.h"
#include "run_display.h"

namespace vestrel {

namespace {

// The separator between Open and Save: a rectangle outlined by a 4-pixel pen.
class ShapeBar final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // A pen is centred on the line it draws, so the rectangle is inset by half of the 4 pixels to
    // keep the whole outline inside the widget. At 9 by 65, the size used below, the rectangle is
    // 5 by 61 and a white strip one pixel wide is left in the middle.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Shadow), 4);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(2, 2, width() - 4, height() - 4));
    }
};

// Keeps line breaks, NUL and Ctrl+Z out of a field however they come (a
// paste, a drop, a text set whole): a paste keeps its first line.
class FieldValidator final : public QValidator {
public:
    using QValidator::QValidator;
    // Corrects the text and the cursor in place instead of refusing the change. The answer is
    // Acceptable each time because QLineEdit holds back editingFinished while its validator says
    // otherwise.
    State validate(QString& input, int& pos) const override {
        CleanFieldInput(input, pos);
        return Acceptable;
    }
};

// The project's file name in the title bar's colours; with the keyboard's
// focus in the field's own, so that the focus shows.
class CaptionBar final : public QLineEdit {
public:
    // Both palettes are made once: field_ keeps the colours the line edit was created with, and
    // caption_ is a copy with only the base and text colours replaced. The focus events swap one
    // for the other.
    explicit CaptionBar(QWidget* parent) : QLineEdit(parent), field_(palette()) {
        caption_ = field_;
        caption_.setColor(QPalette::Base, field_.color(QPalette::Active, QPalette::Highlight));
        caption_.setColor(QPalette::Text,
                          field_.color(QPalette::Active, QPalette::HighlightedText));
        setPalette(caption_);
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        setPalette(field_);
        QLineEdit::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        setPalette(caption_);
        QLineEdit::focusOutEvent(event);
    }

private:
    QPalette field_;
    QPalette caption_;
};

template <typename T>
T* Place(T* widget, const char* name, int left, int top, int width = -1, int height = -1) {
    // Positions count from the parent's corner. Without a width the widget takes the size of its
    // contents and the height is ignored, so its text and font must be set before. The widget is
    // returned in its own type, which lets callers create, place and store it in one expression.
    widget->setObjectName(QLatin1String(name));
    if (width < 0) {
        widget->adjustSize();
        widget->move(left, top);
    } else {
        widget->setGeometry(left, top, width, height);
    }
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    return Place(new QLabel(text, parent), name, left, top);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, int width) {
    return Place(new QLineEdit(parent), name, left, top, width, 21);
}

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const char* iconName,
                             const QString& hint, int left) {
    // The row stands 40 pixels from the top, so callers give only the left edge. With NoFocus
    // below, a click leaves the cursor in the field being edited and does not by itself end the
    // edit.
    auto* button = Place(new QToolButton(parent), name, left, 40, 32, 32);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(24, 24));
    button->setIcon(ButtonIcon(iconName));
    button->setToolTip(hint);
    return button;
}

// Keys of the window that press a button: a disabled button ignores them,
// and a picture button keeps taking no focus.
void AddShortcut(QWidget* window, QAbstractButton* button, const QList<QKeySequence>& keys) {
    auto* shortcut = new QShortcut(window);
    shortcut->setKeys(keys);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
}

}  // namespace

// The order matters: the widgets exist before the helpers that take pointers to them, and the
// helpers before ShowProject, which uses places_. CustomizeWindowHint switches off the default
// title bar buttons, so only the listed ones are asked for, with no maximize button for a window
// of fixed size.
TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      OpenDialog1(QStringLiteral("OpenDialog1"), FileDialog::Mode::Open, tr("Открыть проект"),
                  {{tr("Проект Vestrel (*.lun)"), QStringLiteral("*.lun")},
                   {tr("Всё"), QStringLiteral("*.*")}},
                  QStringLiteral("lun")),
      SaveDialog1(QStringLiteral("SaveDialog1"), FileDialog::Mode::Save, tr("Запись проекта"),
                  {{tr("Проект Vestrel (*.lun)"), QStringLiteral("*.lun")},
                   {tr("INI-файл (*.ini)"), QStringLiteral("*.ini")},
                   {tr("Простой текст (*.txt)"), QStringLiteral("*.txt")},
                   {tr("Всё подряд"), QStringLiteral("*.*")}},
                  QStringLiteral("lun")) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vestrel"));
    // Sized in pixels like the fixed layout, and set before any child exists: MakeLabel measures
    // its text in the font inherited from here.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(590, 404);
    move(239, 142);

    LayOutFileRow();
    LayOutFields();
    LayOutRunRow();

    places_ = new PlaceAssistant(
        {EditCity, EditShirota, EditDolgota, EditDate, EditTime, EditTimezone, LabelZoneNote},
        messages_, this);
    // The list names places in the interface's language.
    places_->SetPlaceLanguage(ShownInterfaceLanguage() == InterfaceLanguage::English
                                  ? PlaceLanguage::English
                                  : PlaceLanguage::Russian);
    // ProjectFiles is given the entry fields only as these two functions: the first reads them
    // into a Project, the second fills them from one.
    files_ = std::make_unique<ProjectFiles>(
        ProjectFileControls{EditFilename, RecentMenu, &OpenDialog1, &SaveDialog1}, messages_, this,
        [this] { return CurrentProject(); },
        [this](const Project& project) { ShowProject(project); });
    connect(files_.get(), &ProjectFiles::CharRefused, this, &TForm1::FocusRefusedChar);
    runDisplay_ = std::make_unique<RunDisplay>(
        RunControls{ButtonCalc, LabelProgress, ButtonAbort}, messages_, this,
        [this](ProjectField field) { return FieldWidget(field); },
        [this](const RunResult& result) {
            // form2_ is tested when a result arrives, not when the callback is made. SetResult
            // comes first because exec returns only after the result window is closed.
            if (form2_) {
                form2_->SetResult(result);
                form2_->exec();
            }
        });

    WireKeysAndFocus();
    NameControls();
    connect(SpeedButtonNew, &QToolButton::clicked, this, &TForm1::SpeedButtonNewClick);
    connect(SpeedButtonOpen, &QToolButton::clicked, this, &TForm1::SpeedButtonOpenClick);
    connect(SpeedButtonSave, &QToolButton::clicked, this, &TForm1::SpeedButtonSaveClick);
    connect(SpeedButtonSaveAs, &QToolButton::clicked, this, &TForm1::SpeedButtonSaveAsClick);
    connect(ButtonCalc, &QPushButton::clicked, this, &TForm1::ButtonCalcClick);
    connect(ButtonAbort, &QPushButton::clicked, this, &TForm1::ButtonAbortClick);
    connect(ButtonAbout, &QPushButton::clicked, this, &TForm1::ButtonAboutClick);

    ShowProject(StartProject());
    EditNick->setFocus();
    // Whether this succeeds is not looked at: a run then reports its own failure.
    QDir::setCurrent(ProgramFolder());
}

// The file name, the four picture buttons and the bar between Open and Save.
void TForm1::LayOutFileRow() {
    EditFilename = Place(new CaptionBar(this), "EditFilename", 128, 8, 441, 21);
    // Read-only, yet still in the Tab order; FinishEdit uses this flag to pass it over.
    EditFilename->setReadOnly(true);

    SpeedButtonNew =
        MakeSpeedButton(this, "SpeedButtonNew", "document-new", tr("Новый проект (Ctrl+N)"), 32);
    SpeedButtonOpen = MakeSpeedButton(this, "SpeedButtonOpen", "document-open",
                                      tr("Открыть проект с диска (Ctrl+O)"), 80);
    RecentMenu = new QMenu(SpeedButtonOpen);
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    SpeedButtonOpen->setMenu(RecentMenu);
    // A plain click goes to the clicked handler, and holding the button down opens the menu. The
    // right mouse button reaches the same menu through the signal below, which Qt sends only under
    // CustomContextMenu.
    SpeedButtonOpen->setPopupMode(QToolButton::DelayedPopup);
    SpeedButtonOpen->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SpeedButtonOpen, &QWidget::customContextMenuRequested, SpeedButtonOpen,
            &QToolButton::showMenu);
    Shape1 = Place(new ShapeBar(this), "Shape1", 120, 8, 9, 65);
    SpeedButtonSave = MakeSpeedButton(this, "SpeedButtonSave", "document-save",
                                      tr("Записать текущий проект (Ctrl+S)"), 144);
    SpeedButtonSaveAs = MakeSpeedButton(this, "SpeedButtonSaveAs", "document-save-as",
                                        tr("Сохранить проект как... (Ctrl+Shift+S)"), 192);
}

// The birth, the place box and the months, each value behind its label.
void TForm1::LayOutFields() {
    Label1 = MakeLabel(this, "Label1", tr("Ваш псевдоним:"), 24, 88);
    EditNick = MakeEdit(this, "EditNick", 112, 88, 217);
    Label2 = MakeLabel(this, "Label2", tr("Дата (дд мм гггг):"), 16, 120);
    EditDate = MakeEdit(this, "EditDate", 112, 120, 97);
    Label3 = MakeLabel(this, "Label3", tr("Время (чч мм сс):"), 232, 120);
    EditTime = MakeEdit(this, "EditTime", 328, 120, 65);
    Label4 = MakeLabel(this, "Label4", tr("Часовой пояс:"), 416, 120);
    EditTimezone = MakeEdit(this, "EditTimezone", 496, 120, 33);

    GroupBox1 =
        Place(new QGroupBox(tr("Географическое место"), this), "GroupBox1", 16, 152, 553, 105);
    // From here the fields have GroupBox1 as their parent, so their places count from its corner:
    // EditCity at 56, 20 stands at 72, 172 in the window.
    Label5 = MakeLabel(GroupBox1, "Label5", tr("Город:"), 8, 24);
    EditCity = MakeEdit(GroupBox1, "EditCity", 56, 20, 121);
    Label6 = MakeLabel(GroupBox1, "Label6", tr("Широта (гр мин сек):"), 256, 20);
    EditShirota = MakeEdit(GroupBox1, "EditShirota", 368, 20, 113);
    Label7 = MakeLabel(GroupBox1, "Label7", tr("Долгота (гр мин сек):"), 248, 60);
    EditDolgota = MakeEdit(GroupBox1, "EditDolgota", 368, 60, 113);
    // In the free row under the place's fields.
    LabelZoneNote = Place(new QLabel(GroupBox1), "LabelZoneNote", 8, 86, 537, 15);

    Label8 =
        MakeLabel(this, "Label8", tr("Число месяцев, на которые производить расчёт:"), 16, 272);
    EditMonths = MakeEdit(this, "EditMonths", 280, 272, 49);
    CheckBoxProgressii = Place(new QCheckBox(tr("Также вычислить прогрессии"), this),
                               "CheckBoxProgressii", 16, 304, 313, 17);
    CheckBoxSkyRule = Place(new QCheckBox(tr("Видимый восход Луны (точный расчёт)"), this),
                            "CheckBoxSkyRule", 344, 274, 236, 17);
    CheckBoxSkyRule->setToolTip(
        tr("Лунный день 1 — от истинного новолуния, дни 2–30 — от видимого восхода "
           "Луны над горизонтом. Без отметки — по Асценденту, как прежде."));
    // In the free space under the rule's box, clear of "?".
    CheckBoxVoidModern = Place(new QCheckBox(tr("Без курса: 9 планет"), this), "CheckBoxVoidModern",
                               344, 296, 130, 17);
    // NameControls reads this text back as the box's accessible description, so it has to be set
    // before that call.
    CheckBoxVoidModern->setToolTip(
        tr("Правило Луны без курса в событиях расчёта: с отметкой — современное (аспекты к "
           "Солнцу и планетам до Плутона), без отметки — традиционное (до Сатурна)."));

    // The eight values; the file name may hold anything the system allows.
    for (QLineEdit* edit : {EditNick, EditDate, EditTime, EditTimezone, EditCity, EditShirota,
                            EditDolgota, EditMonths})
        edit->setValidator(new FieldValidator(edit));
}

// "Результат" with its button, "?", and the run's progress left of them.
void TForm1::LayOutRunRow() {
    GroupBox2 = Place(new QGroupBox(tr("Результат"), this), "GroupBox2", 216, 336, 185, 49);
    ButtonCalc = Place(new QPushButton(tr("Вычислить"), GroupBox2), "ButtonCalc", 24, 16, 137, 25);

    // The caption sits on the frame's top line, which runs through the middle
    // of the caption's first text line, and the frame starts at the box's top:
    // the children's places are measured from there.
    for (QGroupBox* box : {GroupBox1, GroupBox2})
        box->setStyleSheet(QStringLiteral(
            "QGroupBox { border: 2px groove palette(mid); border-radius: 0px;"
            " margin-top: 0.5em; }"
            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
            " left: 6px; padding: 0px 2px; }"));

    ButtonAbout =
        Place(new QPushButton(QStringLiteral("?"), this), "ButtonAbout", 480, 304, 75, 65);
    QFont big(QStringLiteral("MS Sans Serif"));
    big.setPixelSize(32);
    big.setBold(true);
    ButtonAbout->setFont(big);
    ButtonAbout->setToolTip(tr("О программе (F1)"));
    ButtonCalc->setToolTip(tr("Вычислить лунные дни (Ctrl+Enter, F9)"));

    LabelProgress = Place(new QLabel(this), "LabelProgress", 16, 336, 185, 17);
    // The label and the abort button have their places from the start but are hidden here;
    // RunDisplay is given both, together with ButtonCalc.
    LabelProgress->hide();
    ButtonAbort = Place(new QPushButton(tr("Прервать"), this), "ButtonAbort", 16, 356, 97, 25);
    ButtonAbort->setFocusPolicy(Qt::StrongFocus);
    ButtonAbort->hide();
}

void TForm1::WireKeysAndFocus() {
    AddShortcut(this, SpeedButtonNew, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    AddShortcut(this, SpeedButtonOpen, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    AddShortcut(this, SpeedButtonSave, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    AddShortcut(this, SpeedButtonSaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    // Return and Enter are separate keys in Qt, the main one and the keypad's, so Ctrl+Enter needs
    // both sequences.
    AddShortcut(this, ButtonCalc,
                {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter),
                 QKeySequence(Qt::Key_F9)});
    AddShortcut(this, ButtonAbout, {QKeySequence(Qt::Key_F1)});
    // Not made with AddShortcut, which would click the button and run Open; this key is for the
    // button's menu.
    auto* recent = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(recent, &QShortcut::activated, SpeedButtonOpen, &QToolButton::showMenu);

    // StrongFocus takes both Tab and click, whatever the platform's default for buttons. A click
    // on ButtonCalc then draws the focus out of the field, and that ends its edit.
    for (QWidget* w : {static_cast<QWidget*>(CheckBoxProgressii), static_cast<QWidget*>(ButtonCalc),
                       static_cast<QWidget*>(ButtonAbout)})
        w->setFocusPolicy(Qt::StrongFocus);
    const QList<QWidget*> tabOrder = {EditNick,           EditDate,    EditTime,     EditTimezone,
                                      EditCity,           EditShirota, EditDolgota,  EditMonths,
                                      CheckBoxProgressii, ButtonCalc,  EditFilename, ButtonAbout};
    // setTabOrder puts the second widget right after the first, so the pairs have to be linked
    // from front to back.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The rule's box between the other choice and the run.
    CheckBoxSkyRule->setFocusPolicy(Qt::StrongFocus);
    // These calls must follow the loop, which linked CheckBoxProgressii straight to ButtonCalc:
    // they open that link and run it through CheckBoxSkyRule and CheckBoxVoidModern.
    setTabOrder(CheckBoxProgressii, CheckBoxSkyRule);
    setTabOrder(CheckBoxSkyRule, CheckBoxVoidModern);
    setTabOrder(CheckBoxVoidModern, ButtonCalc);
    CheckBoxVoidModern->setFocusPolicy(Qt::StrongFocus);
}

// What a screen reader says for each control: a field's label is its buddy
// (the name when none is set), and the name and description say what the
// label's short form and the picture buttons leave out.
void TForm1::NameControls() {
    const std::pair<QLabel*, QWidget*> buddies[] = {
        {Label1, EditNick}, {Label2, EditDate},    {Label3, EditTime},    {Label4, EditTimezone},
        {Label5, EditCity}, {Label6, EditShirota}, {Label7, EditDolgota}, {Label8, EditMonths}};
    for (const auto& [label, field] : buddies)
        label->setBuddy(field);

    EditFilename->setAccessibleName(tr("Файл проекта"));
    EditFilename->setAccessibleDescription(tr("Имя файла открытого проекта, только для чтения"));
    SpeedButtonNew->setAccessibleName(tr("Новый проект"));
    SpeedButtonOpen->setAccessibleName(tr("Открыть проект"));
    SpeedButtonOpen->setAccessibleDescription(
        tr("Открыть проект с диска (Ctrl+O); недавние проекты — Ctrl+R или правая кнопка мыши"));
    CheckBoxVoidModern->setAccessibleName(tr("Луна без курса по современному правилу"));
    CheckBoxVoidModern->setAccessibleDescription(CheckBoxVoidModern->toolTip());
    SpeedButtonSave->setAccessibleName(tr("Записать проект"));
    SpeedButtonSaveAs->setAccessibleName(tr("Сохранить проект как"));
    EditNick->setAccessibleName(tr("Псевдоним"));
    EditDate->setAccessibleName(tr("Дата рождения"));
    EditDate->setAccessibleDescription(tr("День, месяц и год через пробел, например 12 03 1975"));
    EditTime->setAccessibleName(tr("Время рождения"));
    EditTime->setAccessibleDescription(
        tr("Часы, минуты и секунды через пробел, например 14 30 00"));
    EditTimezone->setAccessibleName(tr("Часовой пояс"));
    // The range the calculator takes, in the words its refusal uses.
    EditTimezone->setAccessibleDescription(ProjectFieldExpectation(ProjectField::Timezone));
    EditCity->setAccessibleName(tr("Город"));
    EditCity->setAccessibleDescription(
        tr("Начните вводить название: список предложит места с координатами и поясом"));
    EditShirota->setAccessibleName(tr("Широта"));
    EditShirota->setAccessibleDescription(
        tr("Градусы, минуты и секунды через пробел; южная широта — со знаком минус"));
    EditDolgota->setAccessibleName(tr("Долгота"));
    EditDolgota->setAccessibleDescription(
        tr("Градусы, минуты и секунды через пробел; западная долгота — со знаком минус"));
    EditMonths->setAccessibleName(tr("Число месяцев расчёта"));
    EditMonths->setAccessibleDescription(tr("Целое число от 1 до 120"));
    ButtonAbout->setAccessibleName(tr("О программе"));
}

// Defined here, where ProjectFiles and RunDisplay are complete types, as unique_ptr needs for
// deleting them. Both go before the child widgets they were given, because members are destroyed
// before the QWidget base deletes its children.
TForm1::~TForm1() = default;

const QByteArray& TForm1::ResultText() const {
    return runDisplay_->LastResult().text;
}

// Takes the texts as they stand, unchecked. The zone id is asked of places_, and each check box
// becomes one of two values. A value added to Project has to be read here and written in
// ShowProject as well, or the form would drop it.
Project TForm1::CurrentProject() const {
    Project project;
    project.nick = EditNick->text();
    project.date = EditDate->text();
    project.time = EditTime->text();
    project.timezone = EditTimezone->text();
    project.city = EditCity->text();
    project.shirota = EditShirota->text();
    project.dolgota = EditDolgota->text();
    project.months = EditMonths->text();
    project.progressii = CheckBoxProgressii->isChecked();
    project.zoneId = places_->ZoneId();
    project.rule = CheckBoxSkyRule->isChecked() ? DayRule::Sky : DayRule::Ascendant;
    project.voidRule = CheckBoxVoidModern->isChecked() ? mirzel::events::VoidRule::Modern
                                                       : mirzel::events::VoidRule::Traditional;
    return project;
}

// The reverse of CurrentProject. The texts pass through the fields' FieldValidator, so a value
// with a line break is shown, and read back, as its first line only.
void TForm1::ShowProject(const Project& project) {
    EditNick->setText(project.nick);
    EditDate->setText(project.date);
    EditTime->setText(project.time);
    EditTimezone->setText(project.timezone);
    EditCity->setText(project.city);
    EditShirota->setText(project.shirota);
    EditDolgota->setText(project.dolgota);
    EditMonths->setText(project.months);
    CheckBoxProgressii->setChecked(project.progressii);
    places_->ShowZoneId(project.zoneId);
    // A check box has two states: a rule other than Sky shows unchecked and would be read back as
    // Ascendant.
    CheckBoxSkyRule->setChecked(project.rule == DayRule::Sky);
    CheckBoxVoidModern->setChecked(project.voidRule == mirzel::events::VoidRule::Modern);
}

// TerminationRequested is tested first, so when it is true MayLeaveProject is not called and
// cannot hold the window open. Ignoring the event keeps the window and its project.
void TForm1::closeEvent(QCloseEvent* event) {
    if (TerminationRequested() || files_->MayLeaveProject())
        event->accept();
    else
        event->ignore();
}

void TForm1::OpenProjectFile(const QString& fileName) {
    files_->OpenFile(fileName);
}

void TForm1::OpenRecentProject(const QString& path) {
    files_->OpenRecent(path);
}

// Ending the edit first lets whatever hangs on editingFinished run before New is called; the two
// save handlers do the same.
void TForm1::SpeedButtonNewClick() {
    FinishEdit();
    files_->New();
}

void TForm1::SpeedButtonOpenClick() {
    files_->Open();
}

void TForm1::SpeedButtonSaveClick() {
    FinishEdit();
    files_->Save();
}

void TForm1::SpeedButtonSaveAsClick() {
    FinishEdit();
    files_->SaveAs();
}

// The edit is ended before the first look at the fields, and a refused value returns before
// RunDisplay is told to start. The polar warning only informs: the run starts after it either way.
void TForm1::ButtonCalcClick() {
    if (runDisplay_->Calculating())
        return;
    FinishEdit();
    if (const std::optional<UnwritableChar> found = FindUnwritableChar(CurrentProject())) {
        messages_.ShowMessageBox(UnwritableCharText(*found), QStringLiteral("Vestrel"),
                                 MessageIcon::Warning, MessageButtons::Ok);
        // Done after the box has closed, since a modal box holds the focus while it is open.
        FocusRefusedChar(found->field, found->character);
        return;
    }
    places_->WarnIfPolar();
    runDisplay_->Start(CurrentProject(), runSetup());
}

// A key (F9, Ctrl+S) leaves the focus in the field, and a picture button
// takes none: neither ends the edit the way a click on "Вычислить" does.
void TForm1::FinishEdit() {
    // The cast lets only line edits through, so nothing happens on a check box or without a
    // focused child. The signal is sent by hand while the focus stays, so it can come again when
    // the field is really left: what is connected to it must bear a repeat.
    if (auto* edit = qobject_cast<QLineEdit*>(focusWidget()); edit && !edit->isReadOnly())
        emit edit->editingFinished();
}

// The character is a string because it may take two UTF-16 units: U+1F319 has size() 2, and both
// are selected. The first occurrence is the one marked. A widget that is not a line edit only gets
// the focus.
void TForm1::FocusRefusedChar(ProjectField field, const QString& character) {
    QWidget* widget = FieldWidget(field);
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setSelection(static_cast<int>(edit->text().indexOf(character)),
                           static_cast<int>(character.size()));
}

void TForm1::ButtonAbortClick() {
    runDisplay_->Cancel();
}

// The switch has no default label, so a compiler can warn when a ProjectField has no case here.
QWidget* TForm1::FieldWidget(ProjectField field) const {
    switch (field) {
    case ProjectField::Nick:
        return EditNick;
    case ProjectField::Date:
        return EditDate;
    case ProjectField::Time:
        return EditTime;
    case ProjectField::Timezone:
        return EditTimezone;
    case ProjectField::City:
        return EditCity;
    case ProjectField::Shirota:
        return EditShirota;
    case ProjectField::Dolgota:
        return EditDolgota;
    case ProjectField::Months:
        return EditMonths;
    case ProjectField::Progressii:
        return CheckBoxProgressii;
    }
    // Reached only by a value outside the cases. FocusRefusedChar uses the pointer without a test,
    // so it must not be null.
    return EditNick;
}

void TForm1::ButtonAboutClick() {
    // Without an about box the click and F1 do nothing.
    if (aboutBox_)
        aboutBox_->exec();
}

}  // namespace vestrel
