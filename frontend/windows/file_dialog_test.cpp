// The open and save dialogs: Qt's non-native dialog set up as asked (title,
// filters, default extension, must-exist rules, overwrite question, the last
// name offered again) and the primed seam.
#include <memory>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "file_dialog.h"
#include "testing/window_support.h"

namespace vestrel {

namespace {

// The first label has brackets of its own, to show that they reach the user intact; the second
// filter uses "*.*", which the dialog has to turn into "*".
FileDialog ProjectSaveDialog() {
    return FileDialog(QStringLiteral("SaveDialog1"), FileDialog::Mode::Save,
                      QStringLiteral("Запись проекта"),
                      {{QStringLiteral("Проект Vestrel (*.lun)"), QStringLiteral("*.lun")},
                       {QStringLiteral("Всё подряд"), QStringLiteral("*.*")}},
                      QStringLiteral("lun"));
}

FileDialog ProjectOpenDialog() {
    return FileDialog(QStringLiteral("OpenDialog1"), FileDialog::Mode::Open,
                      QStringLiteral("Открыть проект"),
                      {{QStringLiteral("Проект Vestrel (*.lun)"), QStringLiteral("*.lun")}},
                      QStringLiteral("lun"));
}

// Types a name into the dialog as the user would and accepts it. The dialog
// fills its folder view on a thread of its own, so a selectFile() may race
// with it; typed text is taken as it stands. Gives whether the dialog is
// still up afterwards (a refusal), and then cancels it so nothing hangs.
bool TypeAndAccept(QFileDialog* dialog, const QString& name) {
    // fileNameEdit is the object name of the name field inside Qt's own dialog, so this works only
    // with the non-native one. If the field isn't found, nothing is typed and the dialog is
    // accepted with what it holds.
    if (auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        field->setText(name);
    // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call is
    // virtual, so it still runs the checks in CheckedFileDialog::accept().
    static_cast<QDialog*>(dialog)->accept();
    // An accepted dialog is hidden by the time accept() returns; one still visible has refused the
    // name.
    const bool stillOpen = dialog->isVisible();
    if (stillOpen)
        dialog->reject();
    return stillOpen;
}

// What typing a name into the next file dialog gave: the text of a message
// box shown over it (then closed), and whether the dialog was still up.
struct TypedName {
    // Stays empty when no message box appeared.
    QString refusal;
    bool stillOpen = false;
};

// Answers the next file dialog by typing `name` and accepting it, into
// `outcome`; keep the returned watch for the scope of the test.
[[nodiscard]] std::unique_ptr<QTimer> TypeIntoNextDialog(const QString& name, TypedName& outcome) {
    // The answer runs later, when Execute() opens the dialog. The name is therefore copied into
    // it, while outcome is held by reference and must outlive the returned watch.
    return test::WhenModal([name, &outcome](QWidget* modal) {
        auto* shown = qobject_cast<QFileDialog*>(modal);
        // Closing an unexpected modal window keeps the test from hanging; outcome then keeps its
        // initial values.
        if (!shown) {
            modal->close();
            return;
        }
        // Set before the name is accepted, because a refusal box runs its own event loop inside
        // accept() and would block the line that follows.
        const auto innerAnswering = test::WhenModal(
            [&outcome](QWidget* inner) {
                if (auto* box = qobject_cast<QMessageBox*>(inner))
                    outcome.refusal = box->text();
                inner->close();
            },
            shown);
        outcome.stillOpen = TypeAndAccept(shown, name);
    });
}

// Creates an empty file, or empties an existing one, and closes it on return. A failed QVERIFY
// here leaves only this helper: the failure is recorded, but the calling test goes on.
void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class FileDialogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::InstallQuietLog(); }
    // Primed outcomes and recorded names are shared by all dialogs. One left over would answer the
    // first dialog of the next test without showing it, so both are emptied after each test.
    void cleanup() { FileDialog::TakeExecuted(); }

    void filtersTakeQtsForm() {
        // Brackets in a label don't stop the pattern from being added: "Проект Vestrel (*.lun)"
        // gains a second " (*.lun)", and only that last part is hidden. "Всё" with "*.*" becomes
        // "Всё (*)", which also matches names without a dot.
        const FileDialog dialog(
            QStringLiteral("D"), FileDialog::Mode::Save, QStringLiteral("T"),
            {{QStringLiteral("Проект Vestrel (*.lun)"), QStringLiteral("*.lun")},
             {QStringLiteral("Текстовый файл (txt)"), QStringLiteral("*.txt")},
             {QStringLiteral("Всё"), QStringLiteral("*.*")}},
            QStringLiteral("lun"));
        // The label as it stands, then Qt's pattern part (which the dialog hides).
        QCOMPARE(dialog.nameFilters(),
                 QStringList({QStringLiteral("Проект Vestrel (*.lun) (*.lun)"),
                              QStringLiteral("Текстовый файл (txt) (*.txt)"),
                              QStringLiteral("Всё (*)")}));
    }

    // Runs the same FileDialog object twice: first to accept a name, then to see that name
    // offered. The name is kept in the object, so a new one would offer nothing.
    void saveAddsTheDefaultExtensionAndOffersTheLastName() {
        QTemporaryDir dir;
        FileDialog dialog = ProjectSaveDialog();

        // The Qt dialog lives only inside Execute(), so what the checks need is copied out while
        // it is still open.
        QString title, acceptText;
        QStringList filters, labels;
        bool nonNative = false;
        const auto answering = test::WhenModal([&](QWidget* modal) {
            auto* shown = qobject_cast<QFileDialog*>(modal);
            if (!shown) {
                modal->close();
                return;
            }
            title = shown->windowTitle();
            filters = shown->nameFilters();
            // Reads the entries as displayed, which differ from nameFilters(): the dialog removes
            // the last bracketed part of each. If the combo box isn't found, the list stays empty
            // and the comparison fails.
            if (auto* types = shown->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < types->count(); ++i)
                    labels.append(types->itemText(i));
            nonNative = shown->testOption(QFileDialog::DontUseNativeDialog);
            if (auto* box = shown->findChild<QDialogButtonBox*>())
                acceptText = box->button(QDialogButtonBox::Save)
                                 ? box->button(QDialogButtonBox::Save)->text()
                                 : QString();
            // Typed without an extension: the dialog adds the default suffix, so "проект" comes
            // back as "проект.lun".
            TypeAndAccept(shown, dir.filePath(QStringLiteral("проект")));
        });
        const std::optional<QString> chosen = dialog.Execute(nullptr);
        QCOMPARE(title, QStringLiteral("Запись проекта"));
        QCOMPARE(filters, dialog.nameFilters());
        // The user sees each filter's label exactly, with no pattern added.
        QCOMPARE(labels, QStringList({QStringLiteral("Проект Vestrel (*.lun)"),
                                      QStringLiteral("Всё подряд")}));
        QVERIFY(nonNative);
        // Button texts may hold an ampersand that marks the access key; it is removed before
        // comparing. The Russian word comes from Qt's translation, which must be installed by now.
        QCOMPARE(acceptText.remove(QLatin1Char('&')), QStringLiteral("Сохранить"));
        QVERIFY(chosen.has_value());
        QCOMPARE(*chosen, QDir::toNativeSeparators(dir.filePath(QStringLiteral("проект.lun"))));

        QString offered;
        const auto answeringAgain = test::WhenModal([&](QWidget* modal) {
            // value(0) gives an empty string when nothing is selected, so a missing offer fails
            // the comparison below and doesn't index an empty list.
            if (auto* shown = qobject_cast<QFileDialog*>(modal))
                offered = shown->selectedFiles().value(0);
            modal->close();
        });
        // Closing the dialog counts as a cancel, and a cancel leaves the remembered name as it
        // was.
        QVERIFY(!dialog.Execute(nullptr).has_value());
        QCOMPARE(QDir::toNativeSeparators(offered), *chosen);
    }

    // Until a name was chosen in it, the dialog opens in its start folder.
    void opensInTheStartFolderUntilANameIsChosen() {
        QTemporaryDir dir;
        FileDialog dialog = ProjectOpenDialog();
        // Used only while no name has been chosen, as here with a new dialog; a remembered name
        // would take precedence over it.
        dialog.setStartFolder(QDir::toNativeSeparators(dir.path()));
        QString folder;
        const auto answering = test::WhenModal([&](QWidget* modal) {
            if (auto* shown = qobject_cast<QFileDialog*>(modal))
                folder = shown->directory().absolutePath();
            modal->close();
        });
        QVERIFY(!dialog.Execute(nullptr).has_value());
        QCOMPARE(folder, QDir(dir.path()).absolutePath());
    }

    void saveAsksBeforeReplacingAFile() {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("old.lun"));
        // The file must exist before the dialog is accepted, or no question would be asked.
        Touch(existing);
        FileDialog dialog = ProjectSaveDialog();

        QString question;
        const auto answering = test::WhenModal([&](QWidget* modal) {
            auto* shown = qobject_cast<QFileDialog*>(modal);
            if (!shown) {
                modal->close();
                return;
            }
            // The question appears inside accept(), so its answer must be ready before
            // TypeAndAccept() is called.
            const auto innerAnswering = test::WhenModal(
                [&](QWidget* inner) {
                    if (auto* box = qobject_cast<QMessageBox*>(inner)) {
                        question = box->text();
                        // The button is found by its Russian text. If it isn't there, the box is
                        // closed, which doesn't confirm the replacement; the dialog stays up, is
                        // cancelled, and the last comparison fails on an empty name.
                        if (QAbstractButton* yes =
                                test::ButtonWithText(box, QStringLiteral("Да"))) {
                            yes->click();
                            return;
                        }
                    }
                    inner->close();
                },
                shown);
            TypeAndAccept(shown, existing);
        });
        const std::optional<QString> chosen = dialog.Execute(nullptr);
        QVERIFY(question.contains(QStringLiteral("old.lun")));
        QCOMPARE(chosen.value_or(QString()), QDir::toNativeSeparators(existing));
    }

    void mustExistRulesKeepTheDialogOpen_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("open: missing file") << true;
        QTest::newRow("save: missing folder") << false;
    }

    void mustExistRulesKeepTheDialogOpen() {
        QFETCH(bool, open);
        QTemporaryDir dir;
        FileDialog dialog = open ? ProjectOpenDialog() : ProjectSaveDialog();
        // The two names are refused in different places. For none.lun the folder exists, so
        // CheckedFileDialog lets it through and Qt's own rule for existing files refuses it. For
        // no/such/folder/x.lun the folder is missing, and CheckedFileDialog refuses it before Qt's
        // accept() is reached.
        const QString missing = open ? dir.filePath(QStringLiteral("none.lun"))
                                     : dir.filePath(QStringLiteral("no/such/folder/x.lun"));

        // When the refusal box was shown and closed, the dialog is still up.
        TypedName typed;
        const auto answering = TypeIntoNextDialog(missing, typed);
        // A refusal doesn't end Execute() by itself; TypeAndAccept() cancels the dialog that
        // stayed up, which gives the empty result.
        QVERIFY(!dialog.Execute(nullptr).has_value());
        QVERIFY(!typed.refusal.isEmpty());
        QVERIFY(typed.stillOpen);
    }

    void openAcceptsAnExistingFile() {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("есть.lun"));
        Touch(existing);
        FileDialog dialog = ProjectOpenDialog();
        // -1 is no file mode, so the check can't pass unless the dialog was really seen.
        int mode = -1;
        const auto answering = test::WhenModal([&](QWidget* modal) {
            auto* shown = qobject_cast<QFileDialog*>(modal);
            if (!shown) {
                modal->close();
                return;
            }
            mode = shown->fileMode();
            TypeAndAccept(shown, existing);
        });
        QCOMPARE(dialog.Execute(nullptr).value_or(QString()), QDir::toNativeSeparators(existing));
        QCOMPARE(mode, int(QFileDialog::ExistingFile));
    }

    // Double quotes make Qt's dialog read a list of names: one is taken in the
    // dialog's folder, never the working folder; several are refused.
    void quotedNamesInASave_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");  // in the dialog's folder; empty: refused
        QTest::newRow("one") << "\"q.ics\""
                             << "q.ics";
        // The suffix is added to a quoted name too: "q" in quotes ends up as q.ics.
        QTest::newRow("one, no extension") << "\"q\""
                                           << "q.ics";
        // Two quoted names make selectedFiles() hold two entries, which a save refuses.
        QTest::newRow("two") << "\"a.ics\" \"b.ics\""
                             << "";
    }

    void quotedNamesInASave() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir dir, working;
        const QString before = QDir::currentPath();
        // The working folder is made different from the dialog's folder, so a name resolved
        // against the wrong one would give another path and fail the comparison.
        QDir::setCurrent(working.path());
        FileDialog dialog(QStringLiteral("CalendarFileDialog"), FileDialog::Mode::Save,
                          QStringLiteral("Экспорт в календарь"),
                          {{QStringLiteral("Календарь iCalendar (ics)"), QStringLiteral("*.ics")}},
                          QStringLiteral("ics"));
        dialog.setStartFolder(dir.path());
        TypedName answer;
        const auto answering = TypeIntoNextDialog(typed, answer);
        const std::optional<QString> outcome = dialog.Execute(nullptr);
        // Restored before the checks, since a failed QVERIFY returns at once and would leave later
        // tests in a temporary folder that is being removed.
        QDir::setCurrent(before);
        if (chosen.isEmpty()) {
            QVERIFY(!outcome);
            QVERIFY(answer.stillOpen);
            QVERIFY(answer.refusal.startsWith(QStringLiteral("Введите одно имя файла.")));
            // The refusal lists the names as they were read, so the second one must appear in it
            // as well.
            QVERIFY(answer.refusal.contains(QStringLiteral("b.ics")));
        } else {
            QCOMPARE(outcome.value_or(QString()), QDir::toNativeSeparators(dir.filePath(chosen)));
            QVERIFY(answer.refusal.isEmpty());
        }
    }

    void primedOutcomesShowNothing() {
        bool shown = false;
        // Watches for a window that should not come; if one does, it is noted and closed so that
        // the test can't hang.
        const auto answering = test::WhenModal(
            [&](QWidget* modal) {
                shown = true;
                modal->close();
            },
            nullptr, 200);
        FileDialog save = ProjectSaveDialog();
        FileDialog open = ProjectOpenDialog();
        // The outcomes form one queue for all dialogs, used up in the order of the Execute()
        // calls: the save takes "a.lun", the open takes the cancel, and the second save takes the
        // empty name.
        FileDialog::PrimeNext(QStringLiteral("a.lun"));
        FileDialog::PrimeNext(std::nullopt);
        FileDialog::PrimeNext(QString());
        // A primed name is returned as given, neither made absolute nor given a suffix.
        QCOMPARE(save.Execute(nullptr), std::optional<QString>(QStringLiteral("a.lun")));
        QCOMPARE(open.Execute(nullptr), std::optional<QString>());
        // An accepted empty name is a value and differs from the nullopt of a cancel.
        QCOMPARE(save.Execute(nullptr), std::optional<QString>(QString()));
        // Lets the event loop run, so that a window opened late would still be noticed before the
        // check.
        QTest::qWait(250);
        QVERIFY(!shown);
        // Primed calls are recorded as well, once per call, so SaveDialog1 appears twice.
        QCOMPARE(FileDialog::TakeExecuted(),
                 QStringList({QStringLiteral("SaveDialog1"), QStringLiteral("OpenDialog1"),
                              QStringLiteral("SaveDialog1")}));
    }
};

}  // namespace vestrel

VESTREL_TEST_MAIN(vestrel::FileDialogTest)
#include "file_dialog_test.moc"
