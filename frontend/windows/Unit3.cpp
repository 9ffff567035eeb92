/*
 * Builds the about box, a black dialog of fixed size with credits, copyable addresses and links
 * that open in the user's browser or mail program. The constructor sets the font and palette
 * first, because the labels are measured and coloured by what they inherit, then places the
 * controls, and gives them their style last, when all of them exist. A link is a label that turns
 * a click or a key into a signal; one slot serves all links and takes the address from the label
 * that sent it. The addresses and credits come from AboutSettingsTable.
 */
#include "Unit3.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>

#include "about_settings.h"
#include "lunar_version.h"
#include "model/run/calculation.h"
#include "pictures.h"

namespace vestrel {

namespace {

const QColor Violet(191, 98, 247);
const QColor Lime(0, 255, 0);

// A label's object name is the key to its address, so the names given to MakeLink() must agree
// with the table exactly. An unknown name gives an empty QUrl without any message.
QUrl LinkUrl(const char* name) {
    for (const AboutLink& link : AboutSettingsTable.links)
        if (qstrcmp(link.name, name) == 0)
            return QUrl(QString::fromUtf8(link.url));
    return {};
}

// adjustSize() measures with the font in force at this moment, so the parent must already have its
// font. A label that is to wrap gets its geometry from the caller afterwards.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->adjustSize();
    label->move(left, top);
    return label;
}

// Read-only rather than disabled, so that the address can still be selected and copied. At left 72
// the field ends at 233, inside the 249 pixels of its group box.
QLineEdit* MakeBlackField(QWidget* parent, const char* name, const char* text, int left, int top) {
    auto* field = new QLineEdit(QString::fromUtf8(text), parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setGeometry(left, top, 161, 21);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, Qt::white);
    field->setPalette(palette);
    return field;
}

}  // namespace

LinkLabel::LinkLabel(const QString& text, QUrl url, QWidget* parent)
    : QLabel(text, parent), url_(std::move(url)) {
    QPalette lime = palette();
    lime.setColor(QPalette::WindowText, Lime);
    setPalette(lime);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    // A plain label takes no focus. With this, Tab and a click both reach the link, and
    // keyPressEvent() can work.
    setFocusPolicy(Qt::StrongFocus);
}

// The three keys are used up here. Passed on, Return would reach the dialog and press its default
// button, closing the box instead of opening the link. Other keys go to the base class, so Escape
// still closes.
void LinkLabel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Space)
        emit clicked();
    else
        QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // A one-pixel pen draws the right and bottom lines at x + width and y + height, just outside
    // the widget. One pixel less keeps the whole frame visible.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

// The label that got the press also gets the release, wherever the pointer is by then. Testing the
// place lets the user drag off the link to call the click off.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Vestrel"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    QPalette colours = palette();
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
        colours.setColor(role, Qt::black);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(role, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    setFixedSize(556, 348);
    move(249, 145);

    LayOutCalculatorBox();
    LayOutFrontendBox();
    LayOutLowerPart();
    NameControls();
    UseFusionStyle();
}

// The owner sets where the link lies, while the signal goes to the dialog in every case. The name
// serves twice, as object name and as key for LinkUrl().
LinkLabel* TAboutBox::MakeLink(QWidget* owner, const char* name, const QString& text, int left,
                               int top) {
    auto* label = new LinkLabel(text, LinkUrl(name), owner);
    label->setObjectName(QLatin1String(name));
    label->adjustSize();
    label->move(left, top);
    connect(label, &LinkLabel::clicked, this, &TAboutBox::LinkLabelClick);
    return label;
}

// The system in a sentence, then the calculator's author.
void TAboutBox::LayOutCalculatorBox() {
    Label1 = MakeLabel(this, "Label1",
                       tr("Программный комплекс «Vestrel» предназначен для "
                          "вычисления лунных дней и состоит из двух выполняемых "
                          "модулей: собственно вычислительного (mirzel) и "
                          "графического интерфейса (vestrel)."),
                       16, 16);
    Label1->setWordWrap(true);
    // Replaces the size measured by MakeLabel(), which was that of a single long line.
    Label1->setGeometry(16, 16, 521, 57);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette violet = Label1->palette();
    violet.setColor(QPalette::WindowText, Violet);
    Label1->setPalette(violet);

    GroupBox1 = new QGroupBox(CalculatorFileName(), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(16, 72, 249, 105);
    // Places inside a group box count from its own corner: 16, 28 here is 32, 100 in the dialog.
    // The credit comes from a table, so its translation is looked up under this class's context by
    // name.
    Label2 = MakeLabel(
        GroupBox1, "Label2",
        QCoreApplication::translate("vestrel::TAboutBox", AboutSettingsTable.calculatorCredit), 16,
        28);
    Label3 = MakeLabel(GroupBox1, "Label3", QStringLiteral("fidonet"), 16, 68);
    Edit1 = MakeBlackField(GroupBox1, "Edit1", AboutSettingsTable.calculatorFidonet, 72, 64);
}

// The front end's author and the five links to the author's pages.
void TAboutBox::LayOutFrontendBox() {
    GroupBox2 = new QGroupBox(FrontendFileName(), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(288, 72, 249, 161);
    Label4 = MakeLabel(
        GroupBox2, "Label4",
        QCoreApplication::translate("vestrel::TAboutBox", AboutSettingsTable.frontendCredit), 16,
        24);
    Label5 = MakeLabel(GroupBox2, "Label5", QStringLiteral("E-mail:"), 16, 52);
    Edit2 = MakeBlackField(GroupBox2, "Edit2", AboutSettingsTable.frontendEmail, 72, 48);
    Label6 = MakeLink(GroupBox2, "Label6", tr("Другие программы и игры"), 64, 80);
    Label7 = MakeLink(GroupBox2, "Label7", tr("Серверные скрипты"), 80, 104);
    Label8 = MakeLink(GroupBox2, "Label8", tr("Стихи"), 24, 128);
    Label9 = MakeLink(GroupBox2, "Label9", tr("Проза"), 88, 128);
    Label10 = MakeLink(GroupBox2, "Label10", tr("Фотоальбом"), 152, 128);
}

// The picture, "Ол райт!", the two lower links, the version and the data credit.
void TAboutBox::LayOutLowerPart() {
    // The picture's size; the picture itself comes when the box is first
    // shown (showEvent): the box is made at start, and decoding is not free.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(48, 200, 154, 127);

    ButtonOK = new QPushButton(tr("Ол райт!"), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    ButtonOK->setGeometry(216, 248, 113, 25);
    ButtonOK->setToolTip(tr("Вернуться в главное окно программы"));
    // Return presses this button unless a link has the focus and takes the key itself.
    ButtonOK->setDefault(true);
    connect(ButtonOK, &QPushButton::clicked, this, &TAboutBox::ButtonOKClick);

    Label11 = MakeLink(this, "Label11", tr("Обсудить Vestrel"), 376, 248);
    Label11->setToolTip(tr("Раздел на форуме автора"));
    Label12 = MakeLink(this, "Label12",
                       tr("Не всё ол-райт у Вашего компьютера? В Ростове или "
                          "окрестностях? Тогда смело жмите мышкой эту надпись!"),
                       224, 280);
    Label12->setWordWrap(true);
    // The whole rectangle of 313 by 49 answers to the mouse, including any space the wrapped text
    // leaves free.
    Label12->setGeometry(224, 280, 313, 49);
    Label12->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label12->setToolTip(QString::fromUtf8(AboutSettingsTable.label12Hint));

    Label14 = MakeLabel(this, "Label14", tr("ВЕРСИЯ %1").arg(QStringLiteral(LUNAR_VERSION_SHORT)),
                        144, 320);
    // In the free row between the calculator's box and the picture.
    LabelPlaces = MakeLabel(
        this, "LabelPlaces",
        QCoreApplication::translate("vestrel::TAboutBox", AboutSettingsTable.placesCredit), 16,
        182);
    LabelPlaces->setToolTip(
        QCoreApplication::translate("vestrel::TAboutBox", AboutSettingsTable.placesDetails));
}

void TAboutBox::NameControls() {
    Label3->setBuddy(Edit1);
    Label5->setBuddy(Edit2);
    Edit1->setAccessibleName(tr("Адрес автора вычислителя в fidonet"));
    Edit2->setAccessibleName(tr("Электронная почта автора интерфейса"));
}

// The black palette is the dialog's look; native styles (Windows') draw
// buttons and group box titles in their own colours, Fusion follows it.
// A widget does not own its style: one for all about boxes, kept by the
// application.
void TAboutBox::UseFusionStyle() {
    // QPointer turns null when the application deletes the style, so a box made under a later
    // application creates a new one instead of using a dead pointer. If Fusion is not available,
    // the box keeps the style it has.
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(QStringLiteral("Fusion"));
        if (style)
            style->setParent(QCoreApplication::instance());
    }
    if (style) {
        setStyle(style);
        // A style set on a widget does not pass to its children, so each is given it here, those
        // inside the group boxes too. A control made after this call would keep the application's
        // style.
        for (QWidget* child : findChildren<QWidget*>())
            child->setStyle(style);
    }
}

void TAboutBox::showEvent(QShowEvent* event) {
    // A null pixmap means that the picture has not been set yet, so later showings skip the
    // loading.
    if (Image1->pixmap().isNull())
        Image1->setPixmap(AboutPicture());
    QDialog::showEvent(event);
}

void TAboutBox::ButtonOKClick() {
    accept();
}

void TAboutBox::LinkLabelClick() {
    // sender() is null when the slot is called directly and not by a signal; nothing is opened
    // then.
    if (auto* label = qobject_cast<LinkLabel*>(sender()))
        QDesktopServices::openUrl(label->url());
}

}  // namespace vestrel
