// Takes the README's screenshots from the real windows: a sample project in
// the main window, then its computed result in the result window and the
// month view of it.
// Usage: vestrel_screenshots OUTPUT_FOLDER MIRZEL_PROGRAM (see tools/screenshots.sh).
#include <cstdio>

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "Unit2.h"
#include "month_view.h"
#include "application.h"

namespace {

bool Save(QWidget* window, const QString& path) {
    const bool saved = window->grab().save(path);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    VestrelApplication app(argc, argv);
    SetUpApplication(app);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: vestrel_screenshots OUTPUT_FOLDER MIRZEL_PROGRAM\n");
        return 2;
    }
    // Both taken before Form1 moves the current directory.
    const QDir output(QFileInfo(args[1]).absoluteFilePath());
    QTemporaryDir work;
    if (!work.isValid() || !QFile::copy(QFileInfo(args[2]).absoluteFilePath(), work.filePath(QStringLiteral("mirzel"))))
        return 1;

    VestrelWindows windows = CreateWindows();
    QDir::setCurrent(work.path());
    windows.form1->runSetup = DefaultRunSetup;
    TForm1& form = *windows.form1;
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
    QTimer::singleShot(300, &form, [&] {
        ok = Save(&form, output.filePath(QStringLiteral("main-window.png"))) && ok;
        // Shot from the modal result window once it is up, then closed.
        QTimer::singleShot(300, windows.form2, [&] {
            ok = Save(windows.form2, output.filePath(QStringLiteral("result-window.png"))) && ok;
            // The birth's month: the birth and the next new moon on it.
            windows.form2->Exports.ShowMonths();
            TMonthView* view = windows.form2->Exports.MonthView();
            if (!view) {
                ok = false;
                windows.form2->BitBtnClose->click();
                return;
            }
            view->resize(view->sizeHint());
            QTimer::singleShot(300, view, [&, view] {
                ok = Save(view, output.filePath(QStringLiteral("month-view.png"))) && ok;
                view->close();
                windows.form2->BitBtnClose->click();
            });
        });
        form.ButtonCalc->click();
        if (form.ResultText().isEmpty())
            ok = false;
        QApplication::quit();
    });
    QApplication::exec();
    return ok ? 0 : 1;
}
