// End to end: the windows as the program builds them, the built calculator
// in a temporary work folder, a real project typed in, opened and computed.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "Unit2.h"
#include "test_support.h"

class VestrelEndToEndTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work;
    VestrelWindows windows;

private slots:
    void initTestCase() {
        test::InstallQuietLog();
        QVERIFY(work.isValid());
        windows = CreateWindows();
        windows.form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(windows.form1.get()));
        // The program's own folder here is the work folder with its calculator.
        QVERIFY(QFile::copy(QStringLiteral(MIRZEL_PATH), work.filePath(QStringLiteral("mirzel"))));
        QVERIFY(QDir::setCurrent(work.path()));
        windows.form1->runSetup = DefaultRunSetup;
    }

    void cleanupTestCase() { windows = {}; }

    void typedProjectIsComputedAndShown() {
        TForm1& form = *windows.form1;
        const QList<std::pair<QLineEdit*, QString>> fields = {
            {form.EditNick, QStringLiteral("Проба")},   {form.EditDate, QStringLiteral("12 03 1975")},
            {form.EditTime, QStringLiteral("14 30")},   {form.EditTimezone, QStringLiteral("3")},
            {form.EditCity, QStringLiteral("Москва")},  {form.EditShirota, QStringLiteral("55 45")},
            {form.EditDolgota, QStringLiteral("37 37")}, {form.EditMonths, QStringLiteral("1")}};
        for (const auto& [edit, text] : fields) {
            edit->clear();
            test::TypeText(edit, text);
        }

        QString memo, size;
        const auto answering = test::WhenModal([&](QWidget* modal) {
            if (modal == windows.form2) {
                memo = windows.form2->Memo1->toPlainText();
                size = windows.form2->EditSize->text();
                windows.form2->BitBtnClose->click();
                return;
            }
            modal->close();  // a report: the run failed
        }, nullptr, 60000);
        QTest::mouseClick(form.ButtonCalc, Qt::LeftButton);

        QFile out(work.filePath(QStringLiteral("temp.out")));
        QVERIFY2(out.open(QIODevice::ReadOnly), "the calculator wrote no temp.out");
        QCOMPARE(size, QString::number(out.size()));
        const QStringList lines = memo.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() > 4, qPrintable(memo));
        QVERIFY(lines[0].contains(QStringLiteral("Проба")));
        QVERIFY(lines[1].contains(QStringLiteral("Москва")));
        // The column titles with their blanks turned into full stops.
        const QString titles = QStringLiteral("    Date            Time         Moon day        Moon");
        QCOMPARE(lines[2], QString(titles).replace(QLatin1Char(' '), QLatin1Char('.')));
        QVERIFY(lines[2].startsWith(QStringLiteral("....Date............Time")));
        QVERIFY(!lines[3].contains(QLatin1Char(' ')));
        QVERIFY(lines[3].contains(QStringLiteral("1975")));
        QVERIFY(memo.contains(QStringLiteral("°")));
    }

    // The city search: a prefix typed, the first place chosen from the list;
    // the place's fields and then, with the birth typed, the zone fill in.
    void chooseCity(const QString& prefix) {
        TForm1& form = *windows.form1;
        form.EditCity->clear();
        test::TypeText(form.EditCity, prefix);
        QAbstractItemView* list = form.EditCity->completer()->popup();
        QTRY_VERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(!list->isVisible());
    }

    void typeBirth(const QString& date, const QString& time) {
        TForm1& form = *windows.form1;
        for (const auto& [edit, text] : {std::pair{form.EditDate, date}, std::pair{form.EditTime, time}}) {
            edit->clear();
            test::TypeText(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }

    void citySearchFillsThePlaceAndTheZone() {
        TForm1& form = *windows.form1;
        chooseCity(QStringLiteral("Новосиб"));
        QCOMPARE(form.EditCity->text(), QStringLiteral("Новосибирск"));
        QCOMPARE(form.EditShirota->text(), QStringLiteral("55 02 29"));
        QCOMPARE(form.EditDolgota->text(), QStringLiteral("82 56 05"));
        typeBirth(QStringLiteral("15 07 2000"), QStringLiteral("10 00"));
        QCOMPARE(form.EditTimezone->text(), QStringLiteral("7"));
        QCOMPARE(form.LabelZoneNote->text(), QStringLiteral("UTC+7, летнее время (Asia/Novosibirsk)"));
        QCOMPARE(form.EditTimezone->toolTip(), form.LabelZoneNote->text());
        QCOMPARE(form.CurrentProject().poyas, QStringLiteral("Asia/Novosibirsk"));

        // A zone typed by hand wins until the birth changes again.
        form.EditTimezone->clear();
        test::TypeText(form.EditTimezone, QStringLiteral("6"));
        QCOMPARE(form.EditTimezone->text(), QStringLiteral("6"));
        typeBirth(QStringLiteral("15 01 2000"), QStringLiteral("10 00"));
        QCOMPARE(form.EditTimezone->text(), QStringLiteral("6"));
        QCOMPARE(form.LabelZoneNote->text(), QStringLiteral("UTC+6 (Asia/Novosibirsk)"));

        // A city typed by hand has no zone id.
        test::TypeText(form.EditCity, QStringLiteral("x"));
        QCOMPARE(form.CurrentProject().poyas, QString());
        QCOMPARE(form.LabelZoneNote->text(), QString());
    }

    void birthInKolkataRunsWithItsHalfHourZone() {
        TForm1& form = *windows.form1;
        typeBirth(QStringLiteral("15 07 1950"), QStringLiteral("10 00"));
        chooseCity(QStringLiteral("Kolk"));
        QCOMPARE(form.EditCity->text(), QStringLiteral("Kolkata"));
        QCOMPARE(form.EditTimezone->text(), QStringLiteral("5:30"));

        QString memo;
        const auto answering = test::WhenModal([&](QWidget* modal) {
            if (modal == windows.form2) {
                memo = windows.form2->Memo1->toPlainText();
                windows.form2->BitBtnClose->click();
                return;
            }
            modal->close();
        }, nullptr, 60000);
        QTest::mouseClick(form.ButtonCalc, Qt::LeftButton);
        const QStringList lines = memo.split(QLatin1Char('\n'));
        QVERIFY2(lines.size() > 4, qPrintable(memo));
        QVERIFY2(lines[1].startsWith(QStringLiteral("           Kolkata,   22°3")), qPrintable(lines[1]));
        QVERIFY2(lines[1].endsWith(QStringLiteral(", Time_zone = 5:30")), qPrintable(lines[1]));
        QVERIFY(lines[3].contains(QStringLiteral("1950")));
    }

    void startArgumentOpensTheProjectLikeOpen() {
        const QString path = work.filePath(QStringLiteral("старт.lun"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[data]\r\nnick=Start\r\nmonths=5\r\n");
        }
        MessageBoxes::PrimeAnswer(MessageAnswer::Ok);
        windows.form1->OpenProjectFile(
            StartProjectArgument({QStringLiteral("старт.lun")}, work.path()));
        const QList<ShownMessage> shown = MessageBoxes::TakeRecorded();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, QStringLiteral("Готово. Проект открыт"));
        QCOMPARE(windows.form1->EditNick->text(), QStringLiteral("Start"));
        QCOMPARE(windows.form1->EditMonths->text(), QStringLiteral("5"));
        QCOMPARE(windows.form1->EditFilename->text(), QDir::toNativeSeparators(path));
    }
};

VESTREL_TEST_MAIN(VestrelEndToEndTest)
#include "vestrel_e2e_test.moc"
