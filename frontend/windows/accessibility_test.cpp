// What a screen reader finds in the windows: every control the user can
// reach has a name, and every field of the main window its label as buddy.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>

#include "Unit2.h"
#include "Unit3.h"
#include "model/table/month_calendar.h"
#include "model/table/result_table.h"
#include "month_view.h"
#include "testing/window_support.h"

namespace vestrel {

namespace {

// A control: what takes the keyboard or a click, less the scroll bars,
// which a reader names by the area they belong to.
bool IsControl(QWidget* w) {
    if (qobject_cast<QScrollBar*>(w))
        return false;
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
        qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
        qobject_cast<QAbstractScrollArea*>(w))
        return true;
    // A scroll area's viewport is the area itself to a reader.
    if (w->parentWidget() && qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
        return false;
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

// What a reader says: the name the accessibility layer gives, which comes
// from the widget's accessible name, its text or its buddy label.
QString SpokenName(QWidget* w) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
    return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

QStringList Unnamed(QWidget* window) {
    QStringList unnamed;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets)
        if (IsControl(w) && SpokenName(w).isEmpty())
            unnamed.append(window->objectName() + u'/' + w->objectName() + QStringLiteral(" (") +
                           QString::fromLatin1(w->metaObject()->className()) + u')');
    return unnamed;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::InstallQuietLog(); }

    void everyControlHasAName() {
        VestrelWindows windows = CreateWindows();
        TMonthView view;
        QFile file(QStringLiteral(FIXTURES_DIR "/months_with_progressions/expected.out"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto table = ReadResultTable(file.readAll());
        QVERIFY(table);
        view.SetTable(*table, std::nullopt);
        QStringList unnamed;
        for (QWidget* window :
             {static_cast<QWidget*>(windows.form1.get()), static_cast<QWidget*>(windows.form2),
              static_cast<QWidget*>(windows.aboutBox), static_cast<QWidget*>(&view),
              static_cast<QWidget*>(windows.form1->EditCity->completer()->popup())})
            unnamed += Unnamed(window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("without a name: ") +
                                               unnamed.join(QStringLiteral(", "))));
    }

    // The month grid is a list of its days to a reader, each named with the
    // lunar days that begin on it; the arrows move the focus from day to day.
    void monthGridDaysAreReadOneByOne() {
        TMonthView view;
        QFile file(QStringLiteral(FIXTURES_DIR "/months_with_progressions/expected.out"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto table = ReadResultTable(file.readAll());
        QVERIFY(table);
        view.SetTable(*table, std::nullopt);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const CalendarMonth& month = view.Months()[view.CurrentMonth()];
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view.Grid);
        QVERIFY(grid);
        QCOMPARE(grid->role(), QAccessible::List);
        QCOMPARE(grid->childCount(), int(month.days.size()));
        int withStarts = 0;
        for (int i = 0; i < grid->childCount(); ++i) {
            QAccessibleInterface* day = grid->child(i);
            QVERIFY(day);
            QCOMPARE(day->role(), QAccessible::ListItem);
            QCOMPARE(grid->indexOfChild(day), i);
            const QString name = day->text(QAccessible::Name);
            QVERIFY2(name.startsWith(MonthTitle(month) + QStringLiteral(", ") +
                                     QString::number(month.days[std::size_t(i)].day) + u':'),
                     qPrintable(name));
            for (const CellStart& start : month.days[std::size_t(i)].starts)
                QVERIFY2(name.contains(QStringLiteral("Лунный день %1 начинается в %2:%3")
                                           .arg(start.lunarDay)
                                           .arg(start.hour)
                                           .arg(start.minute, 2, 10, QLatin1Char('0'))),
                         qPrintable(name));
            withStarts += month.days[std::size_t(i)].starts.empty() ? 0 : 1;
        }
        QVERIFY(withStarts > 0);

        view.Grid->setFocus(Qt::TabFocusReason);
        QVERIFY(view.Grid->hasFocus());
        const int first = view.Grid->CurrentDay();
        QCOMPARE(grid->focusChild(), grid->child(first));
        QVERIFY(grid->child(first)->state().focused);
        QTest::keyClick(view.Grid, first + 7 < grid->childCount() ? Qt::Key_Down : Qt::Key_Up);
        const int moved = view.Grid->CurrentDay();
        QCOMPARE(std::abs(moved - first), 7);
        QCOMPARE(grid->focusChild(), grid->child(moved));
        QVERIFY(!grid->child(first)->state().focused);
        QTest::keyClick(view.Grid, Qt::Key_End);
        QCOMPARE(view.Grid->CurrentDay(), grid->childCount() - 1);
    }

    // The check finds a nameless control: a picture button with no text.
    void aNamelessControlIsFound() {
        QWidget window;
        window.setObjectName(QStringLiteral("Window"));
        auto* edit = new QLineEdit(&window);
        edit->setObjectName(QStringLiteral("Edit"));
        auto* label = new QLabel(QStringLiteral("Поле:"), &window);
        label->setBuddy(edit);
        auto* picture = new QToolButton(&window);
        picture->setObjectName(QStringLiteral("Picture"));
        QCOMPARE(Unnamed(&window), QStringList{QStringLiteral("Window/Picture (QToolButton)")});
        picture->setAccessibleName(QStringLiteral("Картинка"));
        QCOMPARE(Unnamed(&window), QStringList());
    }

    // Each field of the main window is reached through its label.
    void labelsAreTheFieldsBuddies() {
        VestrelWindows windows = CreateWindows();
        TForm1& form = *windows.form1;
        QStringList without;
        for (QLineEdit* field : form.findChildren<QLineEdit*>()) {
            if (field == form.EditFilename)  // named by its picture buttons' row, no label
                continue;
            bool found = false;
            for (QLabel* label : form.findChildren<QLabel*>())
                found = found || label->buddy() == field;
            if (!found)
                without.append(field->objectName());
        }
        QVERIFY2(without.isEmpty(), qPrintable(without.join(QStringLiteral(", "))));
        // The name is the field's own; the label would read its format too.
        QCOMPARE(SpokenName(form.EditDate), form.EditDate->accessibleName());
        QVERIFY(!form.EditDate->accessibleDescription().isEmpty());
        // The zone's range is the calculator's, with minutes, as its refusal says.
        const QString zone = form.EditTimezone->accessibleDescription();
        QVERIFY2(zone.contains(QStringLiteral("-16")) && zone.contains(QStringLiteral("+16:00")) &&
                     zone.contains(QStringLiteral("5:30")),
                 qPrintable(zone));
    }
};

}  // namespace vestrel

VESTREL_TEST_MAIN(vestrel::AccessibilityTest)
#include "accessibility_test.moc"
