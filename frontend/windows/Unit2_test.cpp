// The result window: what it shows for a result's bytes, its size, a save of
// exactly those bytes, the two copy commands, the anchors and the Tab order.
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QToolButton>

#include "Unit2.h"
#include "testing/window_support.h"

namespace vestrel {

namespace {

// A file that cannot be opened gives the text "<missing>" rather than an empty array, so a compare
// with an empty result cannot pass by mistake. The fixtures are read through it too: a lost
// fixture becomes a text that is no table.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

}  // namespace

// Qt Test calls init() and cleanup() around each test function and each data row, so every check
// starts from a new window at its design size. A slot ending in _data fills the rows for the slot
// of the same name.
class Unit2Test : public QObject {
    Q_OBJECT

private:
    // The raw bytes given to the window, kept so that a test can compare a saved file with them.
    // Assigning to it changes nothing in the window until SetResult() is called again.
    QByteArray result;
    std::unique_ptr<TForm2> form;

private slots:
    void initTestCase() { test::InstallQuietLog(); }

    void init() {
        // An octal escape ends after three digits, so "\3705" is byte 248 followed by "5". The
        // four lines are 47 bytes; shown, each CR LF counts as one line end, which leaves 43
        // characters.
        result = QByteArray("Head line\r\n Second\r\n..Date..Time\r\n.1.12\3705.Tue\r\n");
        form = std::make_unique<TForm2>();
        // This only stores the result. The view and the size field are filled by the show event,
        // so a test that reads them has to show the window first.
        form->SetResult(MakeRunResult(result, {}));
    }

    void cleanup() {
        // The records of messages and dialogs are static and outlive the window. They are emptied
        // here, because the tests expect an exact count and would otherwise see what an earlier
        // one left.
        MessageBoxes::TakeRecorded();
        FileDialog::TakeExecuted();
        form.reset();
    }

    // A row with a zero width and height checks the position only, since a label's width depends
    // on the font found on the machine. The text column is compared for buttons and labels; for
    // the view and the field it stays empty.
    void layout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(8, 8, 75, 41) << "Записать";
        QTest::newRow("BitBtnClose") << "BitBtnClose" << QRect(684, 8, 75, 41) << "Закрыть";
        QTest::newRow("Memo1") << "Memo1" << QRect(8, 56, 757, 409) << "";
        QTest::newRow("EditSize") << "EditSize" << QRect(56, 472, 89, 24) << "";
        QTest::newRow("Label1") << "Label1" << QRect(8, 472, 0, 0) << "Размер:";
        QTest::newRow("Label2") << "Label2" << QRect(152, 472, 0, 0) << "байт";
    }

    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        auto* widget = form->findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        if (geometry.isEmpty())
            QCOMPARE(widget->pos(), geometry.topLeft());
        else
            QCOMPARE(widget->geometry(), geometry);
        if (auto* button = qobject_cast<QToolButton*>(widget)) {
            QCOMPARE(button->text(), text);
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            // An icon that was not found gives a null pixmap of size 0 by 0, so comparing sizes
            // also proves that the picture was loaded.
            QCOMPARE(button->icon().pixmap(button->iconSize()).size(), button->iconSize());
        }
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), text);
    }

    void viewIsReadOnlyFixedPitchAndWraps() {
        QCOMPARE(form->windowTitle(), QStringLiteral("Результат расчёта лунных дней"));
        QVERIFY(form->Memo1->isReadOnly());
        // QFontInfo tells of the font really used, not the one asked for. Where Courier New is
        // absent, a substitute passes as long as it has a fixed pitch and the same pixel size.
        QVERIFY(QFontInfo(form->Memo1->font()).fixedPitch());
        QCOMPARE(QFontInfo(form->Memo1->font()).pixelSize(), 15);
        QVERIFY(QFontInfo(form->EditSize->font()).fixedPitch());
        QCOMPARE(QFontInfo(form->EditSize->font()).pixelSize(), 13);
        QCOMPARE(form->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(form->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(form->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        const QList<QAction*> items = form->PopupMenu1->actions();
        QVERIFY(items.size() > 2);  // the exports follow (result_exports_test)
        QCOMPARE(items[0]->objectName(), QStringLiteral("N1"));
        QCOMPARE(items[0]->text(), QStringLiteral("Копировать выделенное"));
        QCOMPARE(items[1]->objectName(), QStringLiteral("N2"));
        QCOMPARE(items[1]->text(), QStringLiteral("Копировать весь текст"));

        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // The typed letter must leave no trace: the text compared next is the result alone, with
        // CR LF turned into line ends and byte 248 between two digits shown as a degree sign.
        test::TypeText(form->Memo1, QStringLiteral("ж"));
        QCOMPARE(form->Memo1->toPlainText(),
                 QStringLiteral("Head line\n Second\n..Date..Time\n.1.12°5.Tue\n"));
    }

    void eachShowingTakesTheResultAfresh_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        // 0xCE 0xD8 ... is the read-failure line in code page 1251: 32 bytes.
        QTest::newRow("read failure") << QByteArray(
                                             "\xCE\xD8\xC8\xC1\xCA\xC0 \xEF\xF0\xE8 "
                                             "\xF7\xF2\xE5\xED\xE8\xE8 \xF4\xE0\xE9\xEB\xE0 "
                                             "temp.out")
                                      << QStringLiteral("ОШИБКА при чтении файла temp.out");
        // Byte 248 is read by its neighbours: between the digits 1 and 2 it becomes the degree
        // sign, between letters it stays the code page's own "ш". The size field has to show 7
        // here, the count of bytes.
        QTest::newRow("248 between digits, and not")
            << QByteArray("1\3702 a\370b") << QStringLiteral("1°2 aшb");
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void eachShowingTakesTheResultAfresh() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        // The first showing fills the view with the result from init(). Only then is the result
        // replaced, so text left over from the earlier showing would make the compare fail.
        form->show();
        form->hide();
        result = bytes;
        form->SetResult(MakeRunResult(result, {}));
        form->show();
        QCOMPARE(form->Memo1->toPlainText(), shown);
        QCOMPARE(form->EditSize->text(), QString::number(bytes.size()));
    }

    void saveWritesTheBytesShown() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("итог.txt"));
        {
            // The inner block closes the old file, and so flushes its 500 bytes, before the window
            // writes to the same path. The result is 47 bytes long, so any remainder of the old
            // content would show up in the compare.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(QByteArray(500, 'x'));  // longer than the result: cut, not overlaid
        }
        form->show();
        // The path and the answer are set before the click, because the save runs to its end
        // inside the click and nobody is there to answer a dialog.
        FileDialog::PrimeNext(path);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);

        QCOMPARE(ReadAll(path), result);
        // Ties the number on the screen to the file on the disk: both count bytes, CR included.
        QCOMPARE(QFileInfo(path).size(), form->EditSize->text().toLongLong());
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Результат успешно записан в файл:\n") + path);
        QCOMPARE(shown[0].caption, QStringLiteral("Vestrel"));
        QCOMPARE(shown[0].icon, MessageIcon::Information);
        // The target must be the one file in the folder: a save may leave no helper file beside
        // it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("итог.txt")});
    }

    void failedOrCancelledSave() {
        QTemporaryDir dir;
        // The folder "no/folder" is never made, so opening the file for writing fails while the
        // dialog itself still succeeds.
        const QString path = dir.filePath(QStringLiteral("no/folder/r.txt"));
        form->show();
        FileDialog::PrimeNext(path);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        // The system's reason under the name, in the interface's language.
        QVERIFY2(test::IsWriteFailureForMissingFolder(shown[0].text, path),
                 qPrintable(shown[0].text));
        QCOMPARE(shown[0].caption, QStringLiteral("ОШИБКА!!!"));
        QCOMPARE(shown[0].icon, MessageIcon::Error);
        // Drops the first save's dialog from the record, so that the list compared below holds the
        // second dialog alone.
        FileDialog::TakeExecuted();

        // An empty optional stands for a cancelled dialog: it is still recorded as run, but
        // neither a message nor a file may follow.
        FileDialog::PrimeNext(std::nullopt);
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
        QCOMPARE(FileDialog::TakeExecuted(), QStringList{QStringLiteral("SaveFileDialog")});
        QVERIFY(MessageBoxes::TakeRecorded().isEmpty());
        // Checked after both attempts: the failed save must not have created the missing folders
        // either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void copySelectionAndWholeText() {
        form->show();
        QClipboard* clipboard = QApplication::clipboard();
        const QString whole = form->Memo1->toPlainText();

        // textCursor() returns a copy, so the selection takes effect only when setTextCursor()
        // hands it back. The first setPosition() puts the anchor at 20, before "Date"; the second
        // moves to 26 + 4 = 30 and keeps the anchor, which selects ten characters.
        QTextCursor cursor = form->Memo1->textCursor();
        cursor.setPosition(whole.indexOf(QLatin1String("Date")));
        cursor.setPosition(whole.indexOf(QLatin1String("Time")) + 4, QTextCursor::KeepAnchor);
        form->Memo1->setTextCursor(cursor);
        form->N1->trigger();
        QCOMPARE(clipboard->text(), QStringLiteral("Date..Time"));

        form->N2->trigger();
        QCOMPARE(clipboard->text(), whole);
        // Without clearing, the last compare would pass on what the "whole text" command had put
        // there, even if the selection had been lost.
        clipboard->clear();
        // The whole text stays selected, so "copy the selection" copies it again.
        form->N1->trigger();
        QCOMPARE(clipboard->text(), whole);
    }

    void memoFollowsTheWindowAndTheSizeRowStays() {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QRect memo = form->Memo1->geometry();
        const QPoint close = form->BitBtnClose->pos();
        const QRect size = form->EditSize->geometry();
        // From the design size the view grows from 757 by 409 to 877 by 489, and the close button
        // moves from 684 to 804. The other controls have no part in resizeEvent() and keep their
        // places.
        form->resize(form->size() + QSize(120, 80));
        QCOMPARE(form->Memo1->geometry(), memo.adjusted(0, 0, 120, 80));
        QCOMPARE(form->BitBtnClose->pos(), close + QPoint(120, 0));
        QCOMPARE(form->EditSize->geometry(), size);
        QCOMPARE(form->BitBtn1->pos(), QPoint(8, 8));
    }

    // A table whose times step back (Murmansk, January 2021) is told in the
    // free space between the buttons, its reason in the tool tip; a table
    // that only goes forward, and a text that is no table, show nothing.
    void stepBackIsToldInTheFreeSpace() {
        result = ReadAll(QStringLiteral(TABLE_FIXTURES_DIR "/murmansk_step_back.out"));
        form->SetResult(MakeRunResult(result, {}));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QLabel* label = form->LabelTimeOrder;
        QVERIFY(label->isVisible());
        QVERIFY(label->text().startsWith(
            QStringLiteral("Время в таблице идёт назад: после 23.01.2021")));
        QVERIFY(label->toolTip().contains(QStringLiteral("полярным кругом")));
        // QRect's right() and bottom() are the last pixel inside. At the design size the print
        // button ends at 328, the note spans 337 to 675 and the close button begins at 684.
        QVERIFY(label->geometry().left() > form->BitBtnPrint->geometry().right());
        QVERIFY(label->geometry().right() < form->BitBtnClose->geometry().left());
        QVERIFY(label->geometry().bottom() < form->Memo1->geometry().top());
        // The note wraps, so its height depends on the width. It has to fit the 41 pixels of the
        // button row, or its last line would be cut.
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        // Hiding comes first because a window that is already visible gets no new show event, and
        // the note would not be worked out again. The same label is used throughout, so the
        // earlier note has to vanish.
        form->hide();
        result = ReadAll(QStringLiteral(FIXTURES_DIR "/"
                                                     "southern_place/expected.out"));
        form->SetResult(MakeRunResult(result, {}));
        form->show();
        QVERIFY(!label->isVisible());
        form->hide();
        result = QByteArray("no table");
        form->SetResult(MakeRunResult(result, {}));
        form->show();
        QVERIFY(!label->isVisible());
    }

    void keysSaveAndClose() {
        // exec() blocks, so the keys are sent from a callback while the dialog is modal. The
        // findings are kept in variables and checked afterwards: a failed QVERIFY inside the
        // callback would leave only the callback, skip the Escape and keep exec() waiting.
        bool saveAsked = false, caretHidden = false;
        const auto answering = test::WhenModal([&](QWidget* modal) {
            // Shortcuts and keyboard focus belong to the active window, so the dialog is made
            // active before any key is sent.
            QApplication::setActiveWindow(modal);
            FileDialog::PrimeNext(std::nullopt);
            QTest::keyClick(form->Memo1, Qt::Key_S, Qt::ControlModifier);
            saveAsked = FileDialog::TakeExecuted() == QStringList{QStringLiteral("SaveFileDialog")};
            caretHidden = form->Memo1->cursorWidth() == 0 && form->Memo1->hasFocus();
            // Escape comes last, as it ends exec().
            QTest::keyClick(form->Memo1, Qt::Key_Escape);
        });
        form->exec();
        QVERIFY(saveAsked);
        QVERIFY(caretHidden);
        QVERIFY(!form->isVisible());
        // The keyboard still selects in the view without a caret.
        QVERIFY(form->Memo1->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }

    // "Размер:" and "байт" stand on the line of the size field's text.
    void sizeLabelsAlignWithTheSizeText() {
        form->show();
        const QRect field = form->EditSize->geometry();
        for (QLabel* label : {form->Label1, form->Label2}) {
            // Equal centres follow from an equal top and height: at 472 and 24 pixels high, label
            // and field both have their centre at 483.
            QCOMPARE(label->geometry().center().y(), field.center().y());
            QVERIFY(label->alignment() & Qt::AlignVCenter);
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
        }
        QVERIFY(form->Label1->geometry().right() < field.left());
        QVERIFY(form->Label2->geometry().left() > field.right());
    }

    void tabOrderAndClose() {
        QString visited;
        int code = -1;
        const auto answering = test::WhenModal([&](QWidget* modal) {
            QApplication::setActiveWindow(modal);
            QStringList names{QApplication::focusWidget()
                                  ? QApplication::focusWidget()->objectName()
                                  : QString()};
            // Seven presses over seven controls give eight names, the last being Memo1 again,
            // which proves that the chain closes. The loop stops early if no widget has the focus.
            for (int i = 0; i < 7 && QApplication::focusWidget(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                names.append(QApplication::focusWidget()->objectName());
            }
            visited = names.join(QLatin1Char(' '));
            // Closing by the button ends exec() with Accepted, whereas Escape would give Rejected;
            // the code compared below tells the two apart.
            QTest::mouseClick(form->BitBtnClose, Qt::LeftButton);
        });
        code = form->exec();
        // Every button is reached, the exports' too.
        QCOMPARE(visited, QStringLiteral("Memo1 BitBtnClose BitBtn1 BitBtnMonths BitBtnCalendar "
                                         "BitBtnPrint EditSize Memo1"));
        QCOMPARE(code, int(QDialog::Accepted));
        QVERIFY(!form->isVisible());
    }
};

}  // namespace vestrel

// The test class is declared in a source file, so the moc output has to be included here for its
// slots to be known to Qt Test.
VESTREL_TEST_MAIN(vestrel::Unit2Test)
#include "Unit2_test.moc"
