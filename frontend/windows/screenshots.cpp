// Takes the README's screenshots from the real windows: a sample project in
// the main window, then its computed result in the result window and the
// month view of it.
// Usage: vestrel_screenshots OUTPUT_FOLDER MIRZEL_PROGRAM (see tools/screenshots.sh).
#include <cstdio>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCompleter>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "Unit2.h"
#include "application.h"
#include "message_boxes.h"
#include "model/project/recent_projects.h"
#include "month_view.h"

namespace vestrel {

namespace {

bool Save(QWidget* window, const QString& path) {
    const bool saved = window->grab().save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// The window with its open pop-up list painted over it where it shows.
bool SaveWithPopup(QWidget* window, QWidget* popup, const QString& path) {
    const QPoint at = popup->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
    const QRect area = window->rect().united(QRect(at, popup->size()));
    QPixmap picture(area.size());
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(-area.topLeft(), window->grab());
    painter.drawPixmap(at - area.topLeft(), popup->grab());
    painter.end();
    const bool saved = picture.save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

void Press(QWidget* widget, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(widget, &release);
}

}  // namespace

}  // namespace vestrel

int main(int argc, char* argv[]) {
    vestrel::VestrelApplication app(argc, argv);
    vestrel::SetUpApplication(app);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vestrel_screenshots OUTPUT_FOLDER MIRZEL_PROGRAM\n");
        return 2;
    }
    // Both taken before Form1 moves the current directory.
    const QDir output(QFileInfo(args[1]).absoluteFilePath());
    QTemporaryDir work;
    if (!work.isValid() || !QFile::copy(QFileInfo(args[2]).absoluteFilePath(),
                                        work.filePath(vestrel::CalculatorFileName())))
        return 1;

    // Fresh settings: no recent projects, no folder of the user's.
    vestrel::SetUserSettingsFile(work.filePath(QStringLiteral("settings.ini")));
    vestrel::VestrelWindows windows = vestrel::CreateWindows();
    QDir::setCurrent(work.path());
    windows.form1->runSetup = vestrel::DefaultRunSetup;
    vestrel::TForm1& form = *windows.form1;
    form.EditFilename->setText(QStringLiteral("/home/user/Проекты/пример.lun"));
    form.EditNick->setText(QStringLiteral("Пример"));
    form.EditDate->setText(QStringLiteral("12 03 1975"));
    form.EditTime->setText(QStringLiteral("14 30"));
    form.EditTimezone->setText(QStringLiteral("3"));
    form.EditCity->setText(QStringLiteral("Москва"));
    form.EditShirota->setText(QStringLiteral("55 45"));
    form.EditDolgota->setText(QStringLiteral("37 37"));
    form.EditMonths->setText(QStringLiteral("2"));
    form.CheckBoxProgressii->setChecked(true);
    form.show();

    bool ok = true;
    // The city search: a birth in Novosibirsk, the prefix typed, the list
    // open; then the first place chosen, with the zone and its note.
    const auto ShootCitySearch = [&] {
        form.EditDate->setText(QStringLiteral("15 07 2000"));
        form.EditTime->setText(QStringLiteral("10 00"));
        form.EditCity->clear();
        form.EditCity->setFocus();
        for (const QChar ch : QStringLiteral("Новосиб"))
            vestrel::Press(form.EditCity, Qt::Key_unknown, QString(ch));
        QTimer::singleShot(300, &form, [&] {
            QWidget* list = form.EditCity->completer()->popup();
            if (!list->isVisible())
                std::fprintf(stderr, "the city list did not open\n");
            ok = list->isVisible() &&
                 vestrel::SaveWithPopup(&form, list,
                                        output.filePath(QStringLiteral("city-search.png"))) &&
                 ok;
            vestrel::Press(list, Qt::Key_Down);
            vestrel::Press(list, Qt::Key_Return);
            QTimer::singleShot(300, &form, [&] {
                if (form.EditTimezone->text().isEmpty())
                    std::fprintf(stderr, "the chosen place filled no zone\n");
                ok = !form.EditTimezone->text().isEmpty() &&
                     vestrel::Save(&form, output.filePath(QStringLiteral("zone-note.png"))) && ok;
                // The sample was never saved: the close's question is
                // answered, not left open on a screen nobody sees.
                vestrel::MessageBoxes::PrimeAnswer(vestrel::MessageAnswer::Discard);
                QApplication::quit();
            });
        });
    };

    QTimer::singleShot(300, &form, [&] {
        ok = vestrel::Save(&form, output.filePath(QStringLiteral("main-window.png"))) && ok;
        // The run goes on in the event loop; the result window is shot once
        // it is up, then closed, and the city search comes last.
        QObject::connect(windows.form2, &QDialog::finished, &form, [&] {
            if (form.ResultText().isEmpty()) {
                std::fprintf(stderr, "the run showed no result\n");
                ok = false;
            }
            ShootCitySearch();
        });
        auto* poll = new QTimer(&form);
        QObject::connect(poll, &QTimer::timeout, &form, [&, poll] {
            if (!windows.form2->isVisible())
                return;
            poll->stop();
            QTimer::singleShot(300, windows.form2, [&] {
                ok = vestrel::Save(windows.form2,
                                   output.filePath(QStringLiteral("result-window.png"))) &&
                     ok;
                // The birth's month: the birth and the next new moon on it.
                windows.form2->Exports.ShowMonths();
                vestrel::TMonthView* view = windows.form2->Exports.MonthView();
                if (!view) {
                    std::fprintf(stderr, "the month view did not open\n");
                    ok = false;
                    windows.form2->BitBtnClose->click();
                    return;
                }
                view->resize(view->sizeHint());
                QTimer::singleShot(300, view, [&, view] {
                    ok = vestrel::Save(view, output.filePath(QStringLiteral("month-view.png"))) &&
                         ok;
                    view->close();
                    windows.form2->BitBtnClose->click();
                });
            });
        });
        poll->start(20);
        form.ButtonCalc->click();
    });
    // A run that never shows its result window (a report instead) fails here.
    QTimer::singleShot(30000, &form, [&] {
        std::fprintf(stderr, "no result window within 30 s\n");
        ok = false;
        QApplication::quit();
    });
    QApplication::exec();
    return ok ? 0 : 1;
}
