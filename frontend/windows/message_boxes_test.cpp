// The real message boxes behind ShowMessageBox: caption, text, icon, Russian
// buttons, the answer of each button and of closing; and the primed seam.
#include <QLabel>
#include <QMessageBox>

#include "message_boxes.h"
#include "testing/window_support.h"

// QVariant carries these enums through the test table's columns. The macro specialises a Qt
// template, so it has to stand outside the vestrel namespace.
Q_DECLARE_METATYPE(vestrel::MessageIcon)
Q_DECLARE_METATYPE(vestrel::MessageButtons)
Q_DECLARE_METATYPE(vestrel::MessageAnswer)

namespace vestrel {

// Q_OBJECT in a .cpp file needs the .moc include at the end. The tests share the static lists
// behind MessageBoxes, so a primed answer left over from one would be given to the next in place
// of a real box.
class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::InstallQuietLog(); }

    // Values are streamed in the order of the columns and must match their types, hence the int()
    // around the QMessageBox icons, which are compared as plain numbers.
    void realBoxShowsAndAnswers_data() {
        QTest::addColumn<MessageIcon>("icon");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<QString>("press");  // a button's text, or empty: close the box
        QTest::addColumn<int>("boxIcon");
        QTest::addColumn<QStringList>("buttonTexts");
        QTest::addColumn<MessageAnswer>("answer");

        const QStringList ok{QStringLiteral("OK")};
        const QStringList yesNoCancel{QStringLiteral("Да"), QStringLiteral("Нет"),
                                      QStringLiteral("Отмена")};
        QTest::newRow("error, OK") << MessageIcon::Error << MessageButtons::Ok << "OK"
                                   << int(QMessageBox::Critical) << ok << MessageAnswer::Ok;
        // With OK as the single button, closing the box counts as OK; the rows with Cancel expect
        // Cancel for the same act.
        QTest::newRow("warning, closed") << MessageIcon::Warning << MessageButtons::Ok << ""
                                         << int(QMessageBox::Warning) << ok << MessageAnswer::Ok;
        QTest::newRow("information") << MessageIcon::Information << MessageButtons::Ok << "OK"
                                     << int(QMessageBox::Information) << ok << MessageAnswer::Ok;
        QTest::newRow("no icon") << MessageIcon::None << MessageButtons::Ok << "OK"
                                 << int(QMessageBox::NoIcon) << ok << MessageAnswer::Ok;
        QTest::newRow("question, yes")
            << MessageIcon::Question << MessageButtons::YesNoCancel << "Да"
            << int(QMessageBox::Question) << yesNoCancel << MessageAnswer::Yes;
        QTest::newRow("question, no")
            << MessageIcon::Question << MessageButtons::YesNoCancel << "Нет"
            << int(QMessageBox::Question) << yesNoCancel << MessageAnswer::No;
        QTest::newRow("question, cancel")
            << MessageIcon::Question << MessageButtons::YesNoCancel << "Отмена"
            << int(QMessageBox::Question) << yesNoCancel << MessageAnswer::Cancel;
        QTest::newRow("question, closed")
            << MessageIcon::Question << MessageButtons::YesNoCancel << ""
            << int(QMessageBox::Question) << yesNoCancel << MessageAnswer::Cancel;
        const QStringList saveDiscardCancel{
            QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"), QStringLiteral("Отмена")};
        // A null QString stands for closing the box, so its row needs the name "closed"; the
        // others are named by the button's text.
        for (const auto& [press, answer] :
             {std::pair(QStringLiteral("Сохранить"), MessageAnswer::Save),
              std::pair(QStringLiteral("Не сохранять"), MessageAnswer::Discard),
              std::pair(QStringLiteral("Отмена"), MessageAnswer::Cancel),
              std::pair(QString(), MessageAnswer::Cancel)})
            QTest::addRow("unsaved edits, %s", press.isEmpty() ? "closed" : qPrintable(press))
                << MessageIcon::Question << MessageButtons::SaveDiscardCancel << press
                << int(QMessageBox::Question) << saveDiscardCancel << answer;
    }

    void realBoxShowsAndAnswers() {
        QFETCH(MessageIcon, icon);
        QFETCH(MessageButtons, buttons);
        QFETCH(QString, press);
        QFETCH(int, boxIcon);
        QFETCH(QStringList, buttonTexts);
        QFETCH(MessageAnswer, answer);

        QString caption, text;
        // -1 is no icon's value, so a box that was never seen cannot pass the comparison by
        // chance.
        int shownIcon = -1;
        QStringList shownButtons;
        bool pressed = false;
        // Set up before the call, because ShowMessageBox blocks in exec() until something answers
        // the box from inside its event loop.
        const auto answering = test::WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Some other modal window is closed so that the run goes on; pressed stays false and
            // the test fails below.
            if (!box) {
                modal->close();
                return;
            }
            caption = box->windowTitle();
            text = box->text();
            shownIcon = box->icon();
            // Button texts can hold an ampersand that marks the shortcut key; it is dropped so
            // that the plain words can be compared.
            for (QAbstractButton* button : box->buttons())
                shownButtons.append(button->text().remove(QLatin1Char('&')));
            if (press.isEmpty()) {
                box->close();
                pressed = true;
            } else if (QAbstractButton* button = test::ButtonWithText(box, press)) {
                button->click();
                pressed = true;
            } else {
                // The wanted button is missing. Closing the box keeps exec() from hanging, and
                // pressed stays false to report it.
                box->close();
            }
        });
        MessageBoxes boxes;
        const MessageAnswer given = boxes.ShowMessageBox(
            QStringLiteral("Строка один\nстрока два"), QStringLiteral("Заголовок"), icon, buttons);

        // Checked first: a box that was not answered as the row asks would make the later
        // comparisons misleading.
        QVERIFY(pressed);
        QCOMPARE(caption, QStringLiteral("Заголовок"));
        QCOMPARE(text, QStringLiteral("Строка один\nстрока два"));
        QCOMPARE(shownIcon, boxIcon);
        // The order of buttons in a box depends on the platform's style, so both lists are sorted
        // and just their contents are compared.
        shownButtons.sort();
        buttonTexts.sort();
        QCOMPARE(shownButtons, buttonTexts);
        QCOMPARE(given, answer);
        // A real box must leave no record; this also clears the shared lists for the next row.
        QVERIFY(MessageBoxes::TakeRecorded().isEmpty());
    }

    // A path is shown as it stands, also when it looks like markup.
    void textIsPlain() {
        // Holds both a tag and an entity: read as rich text, the tag would vanish and &lt; would
        // turn into a bracket.
        const QString path = QStringLiteral("/tmp/<b>жирный</b> &lt;.lun");
        QString shown;
        int format = -1;
        const auto answering = test::WhenModal([&](QWidget* modal) {
            // Qt's own object name for the label with the text. If no such label is found, shown
            // stays empty and the comparison fails, so the test cannot pass unseen.
            if (auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                shown = label->text();
                format = label->textFormat();
            }
            modal->close();
        });
        MessageBoxes boxes;
        boxes.ShowMessageBox(path, QStringLiteral("Готово. Проект открыт"), MessageIcon::None,
                             MessageButtons::Ok);
        QCOMPARE(shown, path);
        QCOMPARE(format, int(Qt::PlainText));
    }

    // Two primed answers serve two calls in order. The watcher is there to catch a box that opens
    // after all, and to close it so that the test does not hang.
    void primedAnswersShowNothingAndAreRecorded() {
        bool shown = false;
        const auto answering = test::WhenModal(
            [&](QWidget* modal) {
                shown = true;
                modal->close();
            },
            nullptr, 200);
        MessageBoxes::PrimeAnswer(MessageAnswer::No);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        MessageBoxes boxes;
        QCOMPARE(boxes.ShowMessageBox(QStringLiteral("вопрос"), QStringLiteral("к"),
                                      MessageIcon::Question, MessageButtons::YesNoCancel),
                 MessageAnswer::No);
        QCOMPARE(boxes.ShowMessageBox(QStringLiteral("сбой"), QStringLiteral("ОШИБКА!!!"),
                                      MessageIcon::Error, MessageButtons::Ok),
                 MessageAnswer::Ok);
        // Runs the event loop for a while, so that a box opened late would still be noticed before
        // the check.
        QTest::qWait(250);
        QVERIFY(!shown);

        const QList<ShownMessage> recorded = MessageBoxes::TakeRecorded();
        QCOMPARE(recorded.size(), 2);
        QCOMPARE(recorded[0].text, QStringLiteral("вопрос"));
        QCOMPARE(recorded[0].icon, MessageIcon::Question);
        QCOMPARE(recorded[0].buttons, MessageButtons::YesNoCancel);
        QCOMPARE(recorded[1].caption, QStringLiteral("ОШИБКА!!!"));
        QCOMPARE(recorded[1].icon, MessageIcon::Error);
        // The first take emptied the record, so nothing carries over into another test.
        QVERIFY(MessageBoxes::TakeRecorded().isEmpty());
    }
};

}  // namespace vestrel

VESTREL_TEST_MAIN(vestrel::MessageBoxesTest)
#include "message_boxes_test.moc"
