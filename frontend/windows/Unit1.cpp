#include "Unit1.h"

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QToolButton>
#include <QValidator>

#include "Unit2.h"
#include "Unit3.h"
#include "model/place/birth_zone.h"
#include "model/project/recent_projects.h"
#include "model/run/calculation.h"
#include "model/run/calculation_run.h"
#include "model/text/field_text.h"
#include "pictures.h"
#include "place_assistant.h"

namespace vestrel {

namespace {

// The separator between Open and Save: a rectangle outlined by a 4-pixel pen.
class ShapeBar final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Shadow), 4);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(2, 2, width() - 4, height() - 4));
    }
};

// Runs a step before each box the model shows: the fields take the values
// read so far, the wait cursor gives way to the arrow.
class BeforeBoxReporter final : public MessageReporter {
public:
    BeforeBoxReporter(MessageReporter& inner, std::function<void()> before)
        : inner_(inner), before_(std::move(before)) {}

    MessageAnswer ShowMessageBox(const QString& text, const QString& caption, MessageIcon icon,
                                 MessageButtons buttons) override {
        before_();
        return inner_.ShowMessageBox(text, caption, icon, buttons);
    }

private:
    MessageReporter& inner_;
    std::function<void()> before_;
};

// Keeps line breaks, NUL and Ctrl+Z out of a field however they come (a
// paste, a drop, a text set whole): a paste keeps its first line.
class FieldValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        CleanFieldInput(input, pos);
        return Acceptable;
    }
};

template <typename T>
T* Place(T* widget, const char* name, int left, int top, int width = -1, int height = -1) {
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

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      OpenDialog1(QStringLiteral("OpenDialog1"), FileDialog::Mode::Open,
                  QStringLiteral("Открыть проект"),
                  {{QStringLiteral("Проект Vestrel (*.lun)"), QStringLiteral("*.lun")},
                   {QStringLiteral("Всё"), QStringLiteral("*.*")}},
                  QStringLiteral("lun")),
      SaveDialog1(QStringLiteral("SaveDialog1"), FileDialog::Mode::Save,
                  QStringLiteral("Запись проекта"),
                  {{QStringLiteral("Проект Vestrel (*.lun)"), QStringLiteral("*.lun")},
                   {QStringLiteral("INI-файл (*.ini)"), QStringLiteral("*.ini")},
                   {QStringLiteral("Простой текст (*.txt)"), QStringLiteral("*.txt")},
                   {QStringLiteral("Всё подряд"), QStringLiteral("*.*")}},
                  QStringLiteral("lun")) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vestrel"));
    setWindowIcon(VestrelIcon());
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(590, 404);
    move(239, 142);

    EditFilename = MakeEdit(this, "EditFilename", 128, 8, 441);
    EditFilename->setReadOnly(true);
    QPalette caption = EditFilename->palette();
    caption.setColor(QPalette::Base, caption.color(QPalette::Active, QPalette::Highlight));
    caption.setColor(QPalette::Text, caption.color(QPalette::Active, QPalette::HighlightedText));
    EditFilename->setPalette(caption);

    SpeedButtonNew = MakeSpeedButton(this, "SpeedButtonNew", "document-new",
                                     QStringLiteral("Новый проект (Ctrl+N)"), 32);
    SpeedButtonOpen = MakeSpeedButton(this, "SpeedButtonOpen", "document-open",
                                      QStringLiteral("Открыть проект с диска (Ctrl+O)"), 80);
    RecentMenu = new QMenu(SpeedButtonOpen);
    RecentMenu->setObjectName(QStringLiteral("RecentMenu"));
    SpeedButtonOpen->setMenu(RecentMenu);
    SpeedButtonOpen->setPopupMode(QToolButton::DelayedPopup);
    SpeedButtonOpen->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SpeedButtonOpen, &QWidget::customContextMenuRequested, SpeedButtonOpen,
            &QToolButton::showMenu);
    connect(RecentMenu, &QMenu::aboutToShow, this, &TForm1::FillRecentMenu);
    Shape1 = Place(new ShapeBar(this), "Shape1", 120, 8, 9, 65);
    SpeedButtonSave = MakeSpeedButton(this, "SpeedButtonSave", "document-save",
                                      QStringLiteral("Записать текущий проект (Ctrl+S)"), 144);
    SpeedButtonSaveAs =
        MakeSpeedButton(this, "SpeedButtonSaveAs", "document-save-as",
                        QStringLiteral("Сохранить проект как... (Ctrl+Shift+S)"), 192);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Ваш псевдоним:"), 24, 88);
    EditNick = MakeEdit(this, "EditNick", 112, 88, 217);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Дата (дд мм гггг):"), 16, 120);
    EditDate = MakeEdit(this, "EditDate", 112, 120, 97);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Время (чч мм сс):"), 232, 120);
    EditTime = MakeEdit(this, "EditTime", 328, 120, 65);
    Label4 = MakeLabel(this, "Label4", QStringLiteral("Часовой пояс:"), 416, 120);
    EditTimezone = MakeEdit(this, "EditTimezone", 496, 120, 33);

    GroupBox1 = Place(new QGroupBox(QStringLiteral("Географическое место"), this), "GroupBox1", 16,
                      152, 553, 105);
    Label5 = MakeLabel(GroupBox1, "Label5", QStringLiteral("Город:"), 8, 24);
    EditCity = MakeEdit(GroupBox1, "EditCity", 56, 20, 121);
    Label6 = MakeLabel(GroupBox1, "Label6", QStringLiteral("Широта (гр мин сек):"), 256, 20);
    EditShirota = MakeEdit(GroupBox1, "EditShirota", 368, 20, 113);
    Label7 = MakeLabel(GroupBox1, "Label7", QStringLiteral("Долгота (гр мин сек):"), 248, 60);
    EditDolgota = MakeEdit(GroupBox1, "EditDolgota", 368, 60, 113);
    // In the free row under the place's fields.
    LabelZoneNote = Place(new QLabel(GroupBox1), "LabelZoneNote", 8, 86, 537, 15);

    Label8 = MakeLabel(this, "Label8",
                       QStringLiteral("Число месяцев, на которые производить расчёт:"), 16, 272);
    EditMonths = MakeEdit(this, "EditMonths", 280, 272, 49);
    CheckBoxProgressii = Place(new QCheckBox(QStringLiteral("Также вычислить прогрессии"), this),
                               "CheckBoxProgressii", 16, 304, 313, 17);
    CheckBoxSkyRule =
        Place(new QCheckBox(QStringLiteral("Видимый восход Луны (точный расчёт)"), this),
              "CheckBoxSkyRule", 344, 274, 225, 17);
    CheckBoxSkyRule->setToolTip(
        QStringLiteral("Лунный день 1 — от истинного новолуния, дни 2–30 — от видимого восхода "
                       "Луны над горизонтом. Без отметки — по Асценденту, как прежде."));

    GroupBox2 =
        Place(new QGroupBox(QStringLiteral("Результат"), this), "GroupBox2", 216, 336, 185, 49);
    ButtonCalc = Place(new QPushButton(QStringLiteral("Вычислить"), GroupBox2), "ButtonCalc", 24,
                       16, 137, 25);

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
    ButtonAbout->setToolTip(QStringLiteral("О программе (F1)"));
    ButtonCalc->setToolTip(QStringLiteral("Вычислить лунные дни (Ctrl+Enter, F9)"));

    AddShortcut(this, SpeedButtonNew, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    AddShortcut(this, SpeedButtonOpen, {QKeySequence(Qt::CTRL | Qt::Key_O)});
    AddShortcut(this, SpeedButtonSave, {QKeySequence(Qt::CTRL | Qt::Key_S)});
    AddShortcut(this, SpeedButtonSaveAs, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    AddShortcut(this, ButtonCalc,
                {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter),
                 QKeySequence(Qt::Key_F9)});
    AddShortcut(this, ButtonAbout, {QKeySequence(Qt::Key_F1)});

    LabelProgress = Place(new QLabel(this), "LabelProgress", 16, 336, 185, 17);
    LabelProgress->hide();
    ButtonAbort =
        Place(new QPushButton(QStringLiteral("Прервать"), this), "ButtonAbort", 16, 356, 97, 25);
    ButtonAbort->setFocusPolicy(Qt::StrongFocus);
    ButtonAbort->hide();
    // Most runs end in a tenth of a second: the button would only flicker.
    abortDelay_.setSingleShot(true);
    abortDelay_.setInterval(1000);
    connect(&abortDelay_, &QTimer::timeout, this, [this] {
        if (waitCursor_)
            QApplication::changeOverrideCursor(Qt::BusyCursor);  // the window still answers
        ButtonAbort->show();
    });
    runReporter_ = std::make_unique<BeforeBoxReporter>(messages_, [this] { EndRunDisplay(); });
    RunListener& listener = *this;
    run_ = std::make_unique<CalculationRun>(*runReporter_, listener);

    // The eight values; the file name may hold anything the system allows.
    for (QLineEdit* edit : {EditNick, EditDate, EditTime, EditTimezone, EditCity, EditShirota,
                            EditDolgota, EditMonths})
        edit->setValidator(new FieldValidator(edit));

    for (QWidget* w : {static_cast<QWidget*>(CheckBoxProgressii), static_cast<QWidget*>(ButtonCalc),
                       static_cast<QWidget*>(ButtonAbout)})
        w->setFocusPolicy(Qt::StrongFocus);
    const QList<QWidget*> tabOrder = {EditNick,           EditDate,    EditTime,     EditTimezone,
                                      EditCity,           EditShirota, EditDolgota,  EditMonths,
                                      CheckBoxProgressii, ButtonCalc,  EditFilename, ButtonAbout};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The rule's box between the other choice and the run.
    CheckBoxSkyRule->setFocusPolicy(Qt::StrongFocus);
    setTabOrder(CheckBoxProgressii, CheckBoxSkyRule);
    setTabOrder(CheckBoxSkyRule, ButtonCalc);

    connect(SpeedButtonNew, &QToolButton::clicked, this, &TForm1::SpeedButtonNewClick);
    connect(SpeedButtonOpen, &QToolButton::clicked, this, &TForm1::SpeedButtonOpenClick);
    connect(SpeedButtonSave, &QToolButton::clicked, this, &TForm1::SpeedButtonSaveClick);
    connect(SpeedButtonSaveAs, &QToolButton::clicked, this, &TForm1::SpeedButtonSaveAsClick);
    connect(ButtonCalc, &QPushButton::clicked, this, &TForm1::ButtonCalcClick);
    connect(ButtonAbort, &QPushButton::clicked, this, &TForm1::ButtonAbortClick);
    connect(ButtonAbout, &QPushButton::clicked, this, &TForm1::ButtonAboutClick);

    places_ = new PlaceAssistant(
        {EditCity, EditShirota, EditDolgota, EditDate, EditTime, EditTimezone, LabelZoneNote},
        messages_, this);

    const QString lastFolder = LoadLastFolder(*OpenUserSettings(), QStringLiteral("projects"));
    OpenDialog1.setStartFolder(lastFolder);
    SaveDialog1.setStartFolder(lastFolder);

    ShowProject(StartProject());
    EditNick->setFocus();
    // Whether this succeeds is not looked at: a run then reports its own failure.
    QDir::setCurrent(ProgramFolder());
}

TForm1::~TForm1() {
    run_.reset();  // kills a calculator still running, with no report
    if (waitCursor_)
        QApplication::restoreOverrideCursor();
}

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
    return project;
}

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
    CheckBoxSkyRule->setChecked(project.rule == DayRule::Sky);
}

void TForm1::ResetFields() {
    ShowProject(NewProject());
    EditFilename->clear();
}

void TForm1::SpeedButtonNewClick() {
    const MessageAnswer answer = messages_.ShowMessageBox(
        QStringLiteral("Сохранить текущий проект?"), QStringLiteral("Запрос на запись"),
        MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return;
    if (answer == MessageAnswer::Yes) {
        if (EditFilename->text().isEmpty())
            SpeedButtonSaveAsClick();
        else
            SpeedButtonSaveClick();
    }
    // Whatever the save did: a cancelled dialog or a failed write resets too.
    ResetFields();
}

void TForm1::SpeedButtonOpenClick() {
    if (const std::optional<QString> chosen = OpenDialog1.Execute(this)) {
        RememberFolder(*chosen);
        OpenProjectFile(*chosen);
    }
}

void TForm1::FillRecentMenu() {
    RecentMenu->clear();
    const QStringList recent = LoadRecentProjects(*OpenUserSettings());
    if (recent.isEmpty())
        RecentMenu->addAction(QStringLiteral("Нет недавних проектов"))->setEnabled(false);
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(u'&', QStringLiteral("&&"));
        QAction* item = RecentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        item->setObjectName(QStringLiteral("RecentProject%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path] { OpenRecentProject(path); });
    }
}

void TForm1::OpenRecentProject(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        const std::unique_ptr<QSettings> settings = OpenUserSettings();
        StoreRecentProjects(*settings, WithoutRecentProject(LoadRecentProjects(*settings), path));
        messages_.ShowMessageBox(QStringLiteral("Проект не найден и убран из списка недавних:\n") +
                                     QDir::toNativeSeparators(path),
                                 QStringLiteral("Vestrel"), MessageIcon::Warning,
                                 MessageButtons::Ok);
        return;
    }
    OpenProjectFile(QDir::toNativeSeparators(path));
}

void TForm1::RememberProject(const QString& path) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings();
    StoreRecentProjects(*settings, WithRecentProject(LoadRecentProjects(*settings),
                                                     QFileInfo(path).absoluteFilePath()));
}

void TForm1::RememberFolder(const QString& chosenFile) {
    const std::unique_ptr<QSettings> settings = OpenUserSettings();
    StoreLastFolder(*settings, QStringLiteral("projects"), chosenFile);
    const QString folder = LoadLastFolder(*settings, QStringLiteral("projects"));
    OpenDialog1.setStartFolder(folder);
    SaveDialog1.setStartFolder(folder);
}

void TForm1::OpenProjectFile(const QString& fileName) {
    EditFilename->setText(fileName);
    const QString path = ResolveProjectPath(fileName);
    Project project = CurrentProject();
    // The values read show in the fields before the report, as each is read.
    BeforeBoxReporter reporter(messages_, [&] { ShowProject(project); });
    const bool loaded = LoadProject(path, project, reporter);
    ShowProject(project);
    if (loaded) {
        EditFilename->setText(path);
        RememberProject(path);
    }
}

void TForm1::SpeedButtonSaveClick() {
    if (EditFilename->text().isEmpty()) {
        SpeedButtonSaveAsClick();
        return;
    }
    const QString path = ResolveProjectPath(EditFilename->text());
    if (SaveProject(path, CurrentProject(), messages_))
        RememberProject(path);
}

void TForm1::SpeedButtonSaveAsClick() {
    const std::optional<QString> chosen = SaveDialog1.Execute(this);
    if (!chosen)
        return;
    EditFilename->setText(*chosen);
    if (!chosen->isEmpty())
        RememberFolder(*chosen);
    if (EditFilename->text().isEmpty()) {
        messages_.ShowMessageBox(QStringLiteral("Вы не выбрали файл! Так зачем щёлкать OK?"),
                                 QStringLiteral("Нравоучение"), MessageIcon::Warning,
                                 MessageButtons::Ok);
        return;
    }
    SpeedButtonSaveClick();
}

// The run goes on in the event loop: the window repaints and answers, the
// button stays off until the run has ended (and its result window closed),
// and the calculator's progress shows in the free space.
void TForm1::ButtonCalcClick() {
    if (calculating_)
        return;
    places_->WarnIfPolar();
    calculating_ = true;
    // Disabling the focused button hands the focus on; it comes back after.
    calcHadFocus_ = focusWidget() == ButtonCalc;
    ButtonCalc->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursor_ = true;
    LabelProgress->setText(QStringLiteral("Идёт расчёт..."));
    LabelProgress->show();
    abortDelay_.start();
    const Project project = CurrentProject();
    runDate_ = project.date;
    runRule_ = project.rule;
    run_->Start(project, runSetup());
}

void TForm1::ButtonAbortClick() {
    run_->Cancel();
}

void TForm1::RunProgress(int day) {
    LabelProgress->setText(QStringLiteral("Идёт расчёт: день %1").arg(day));
}

void TForm1::EndRunDisplay() {
    abortDelay_.stop();
    ButtonAbort->hide();
    LabelProgress->hide();
    if (waitCursor_)
        QApplication::restoreOverrideCursor();
    waitCursor_ = false;
}

void TForm1::RunEnded(const std::optional<QByteArray>& result) {
    EndRunDisplay();
    ButtonCalc->setEnabled(true);
    if (calcHadFocus_)
        ButtonCalc->setFocus();
    if (refusedField_) {
        // Straight to the value to correct, selected so that typing replaces it.
        QWidget* field = FieldWidget(*refusedField_);
        refusedField_.reset();
        field->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->selectAll();
    }
    // The guard holds through the result window, as the click's handling did.
    const auto done = qScopeGuard([this] { calculating_ = false; });
    if (result) {
        resultText_ = *result;
        if (form2_) {
            const std::optional<DateNumbers> birth = ReadDateNumbers(runDate_);
            form2_->Exports.birthDate =
                birth
                    ? std::optional<CivilDate>(CivilDate{birth->day, birth->month, birth->year, 0})
                    : std::nullopt;
            form2_->rule = runRule_;
            form2_->exec();
        }
    }
}

void TForm1::RunRefused(ProjectField field) {
    refusedField_ = field;
}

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
    return EditNick;
}

void TForm1::ButtonAboutClick() {
    if (aboutBox_)
        aboutBox_->exec();
}

}  // namespace vestrel
