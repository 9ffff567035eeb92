/*
 * Turns the current run result into saved files, printed pages and a month view. The actions that
 * need the parsed table get it from Table(), which tells the user the reason when there is none;
 * saving the text, printing and the PDF work from the raw text instead. Bytes ready to save go
 * through Write, which lets Choose settle the name, writes the file and hands the outcome to
 * Report. The code dereferences result_ without a check, so SetResult must be given a non-null
 * pointer.
 */
#include "result_exports.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QWidget>

#include "calendar_choice.h"
#include "model/project/recent_projects.h"
#include "model/run/calculation.h"
#include "model/system/whole_file.h"
#include "model/table/table_export.h"
#include "model/table/table_pages.h"
#include "model/text/text_codec.h"
#include "month_view.h"
#include "table_print.h"

namespace vestrel {

namespace {

// The suffix comes without its dot: "ics" makes the filter "*.ics", with "*.*" after it. The
// translation context is spelled out because a free function has no tr() of its own.
FileDialog SaveDialog(const char* name, const QString& title, const QString& label,
                      const QString& suffix) {
    return FileDialog(QLatin1String(name), FileDialog::Mode::Save, title,
                      {{label, QStringLiteral("*.") + suffix},
                       {QCoreApplication::translate("vestrel::ResultExports", "Все типы"),
                        QStringLiteral("*.*")}},
                      suffix);
}

}  // namespace

// An empty run stands in until SetResult is called, so an action started earlier finds a result to
// look into. Each dialog carries its member's name, which is how the tests recognise the one that
// was opened.
ResultExports::ResultExports(QWidget* window)
    : CalendarFileDialog(SaveDialog(
          "CalendarFileDialog",
          QCoreApplication::translate("vestrel::ResultExports", "Экспорт в календарь"),
          QCoreApplication::translate("vestrel::ResultExports", "Календарь iCalendar (ics)"),
          QStringLiteral("ics"))),
      CsvFileDialog(SaveDialog(
          "CsvFileDialog", QCoreApplication::translate("vestrel::ResultExports", "Экспорт в CSV"),
          QCoreApplication::translate("vestrel::ResultExports", "Таблица CSV (csv)"),
          QStringLiteral("csv"))),
      EventsCsvFileDialog(
          SaveDialog("EventsCsvFileDialog",
                     QCoreApplication::translate("vestrel::ResultExports", "Экспорт событий в CSV"),
                     QCoreApplication::translate("vestrel::ResultExports", "Таблица CSV (csv)"),
                     QStringLiteral("csv"))),
      TextFileDialog(SaveDialog(
          "TextFileDialog",
          QCoreApplication::translate("vestrel::ResultExports", "Сохранить как текст UTF-8"),
          QCoreApplication::translate("vestrel::ResultExports", "Текстовый файл (txt)"),
          QStringLiteral("txt"))),
      PdfFileDialog(SaveDialog(
          "PdfFileDialog", QCoreApplication::translate("vestrel::ResultExports", "Сохранить PDF"),
          QCoreApplication::translate("vestrel::ResultExports", "Документ PDF (pdf)"),
          QStringLiteral("pdf"))),
      result_(std::make_shared<const RunResult>(MakeRunResult({}, {}))),
      window_(window) {}

// The pointer leads into result_ and copies nothing, so it must not be kept past the action: a
// later SetResult may release the table.
const ResultTable* ResultExports::Table() {
    if (!result_->table)
        messages_.ShowMessageBox(
            QCoreApplication::translate("vestrel::ResultExports",
                                        "Результат не похож на таблицу лунных дней:\n") +
                result_->problem,
            QCoreApplication::translate("vestrel::ResultExports", "ОШИБКА!!!"), MessageIcon::Error,
            MessageButtons::Ok);
    return result_->table ? &*result_->table : nullptr;
}

void ResultExports::Report(bool written, const QString& path, const QString& problem) {
    if (written)
        messages_.ShowMessageBox(
            QCoreApplication::translate("vestrel::ResultExports",
                                        "Результат успешно записан в файл:\n") +
                path,
            QStringLiteral("Vestrel"), MessageIcon::Information, MessageButtons::Ok);
    else
        messages_.ShowMessageBox(
            QCoreApplication::translate("vestrel::ResultExports", "Не удалось записать файл:\n") +
                path + QStringLiteral("\n\n") + problem,
            QCoreApplication::translate("vestrel::ResultExports", "ОШИБКА!!!"), MessageIcon::Error,
            MessageButtons::Ok);
}

// Cancelling is silent, while a refused name is reported here, so callers just stop on an empty
// return.
std::optional<QString> ResultExports::Choose(FileDialog& dialog,
                                             const std::optional<QString>& folderKey) {
    const std::optional<QString> chosen = dialog.Execute(window_);
    if (!chosen)
        return std::nullopt;
    // A name without its folder would land wherever the program happens to run.
    if (QDir::isRelativePath(*chosen)) {
        // "q.ics" ends here, while a full path goes on to the folder step.
        messages_.ShowMessageBox(
            QCoreApplication::translate("vestrel::ResultExports", "Не удалось записать файл:\n") +
                *chosen +
                QCoreApplication::translate("vestrel::ResultExports",
                                            "\n\nУ имени нет папки; выберите файл в окне записи."),
            QCoreApplication::translate("vestrel::ResultExports", "ОШИБКА!!!"), MessageIcon::Error,
            MessageButtons::Ok);
        return std::nullopt;
    }
    // Reached only with an accepted name, so a cancelled or refused choice leaves the remembered
    // folder alone. The folder is read back at once, so the same dialog starts there next time.
    if (folderKey) {
        const std::unique_ptr<QSettings> settings = OpenUserSettings();
        StoreLastFolder(*settings, *folderKey, *chosen);
        dialog.setStartFolder(LoadLastFolder(*settings, *folderKey));
    }
    return chosen;
}

// The bytes are complete before the dialog opens, so an export that cannot be made never asks for
// a name.
void ResultExports::Write(FileDialog& dialog, const QByteArray& bytes,
                          const std::optional<QString>& folderKey) {
    const std::optional<QString> chosen = Choose(dialog, folderKey);
    if (!chosen)
        return;
    QString problem;
    // Report takes problem by reference and so sees the text the write put there, whatever order
    // the arguments are evaluated in.
    Report(WriteWholeFile(*chosen, bytes, problem), *chosen, problem);
}

// Without a table PrintDocumentName is given an empty string, so text that is no table can still
// be printed or saved as PDF.
QString ResultExports::Title() const {
    return PrintDocumentName(result_->table ? DecodeCp1251(result_->table->name).trimmed()
                                            : QString());
}

// The order is table, kinds, bytes, file name; a failure or a cancel at one step keeps the later
// ones from running.
void ResultExports::ExportCalendar() {
    const ResultTable* table = Table();
    if (!table)
        return;
    // The kinds to choose from only where the run brought its events.
    const SkyEvents* events = result_->events ? &*result_->events : nullptr;
    // Without events this default choice is what the export gets.
    IcsChoice choice;
    if (events) {
        const std::optional<IcsChoice> chosen =
            AskCalendarChoice(window_, calendarChoice_, events->voidRule);
        if (!chosen)
            return;
        // Kept before the file name is asked for, so the choice is offered again even if the save
        // is then cancelled.
        calendarChoice_ = *chosen;
        choice = *chosen;
    }
    QString problem;
    const std::optional<QByteArray> ics =
        vestrel::ExportIcs(*table, events, choice, QDateTime::currentDateTimeUtc(), &problem);
    if (!ics) {
        messages_.ShowMessageBox(
            QCoreApplication::translate("vestrel::ResultExports", "Календарь не составлен:\n") +
                problem,
            QCoreApplication::translate("vestrel::ResultExports", "ОШИБКА!!!"), MessageIcon::Error,
            MessageButtons::Ok);
        return;
    }
    Write(CalendarFileDialog, *ics);
}

// Inside the class the bare name would find this member, which takes no arguments; vestrel::
// reaches the function that makes the bytes.
void ResultExports::ExportCsv() {
    if (const ResultTable* table = Table())
        Write(CsvFileDialog, vestrel::ExportCsv(*table));
}

void ResultExports::ExportEventsCsv() {
    if (!result_->events) {
        messages_.ShowMessageBox(QCoreApplication::translate("vestrel::ResultExports",
                                                             "У этого расчёта нет событий:\n") +
                                     result_->eventsProblem,
                                 QCoreApplication::translate("vestrel::ResultExports", "ОШИБКА!!!"),
                                 MessageIcon::Error, MessageButtons::Ok);
        return;
    }
    Write(EventsCsvFileDialog, vestrel::ExportEventsCsv(*result_->events));
}

void ResultExports::SaveUtf8Text() {
    Write(TextFileDialog, ExportUtf8Text(result_->text));
}

void ResultExports::Print() {
    PrintTableWithPreview(window_, DecodeResultText(result_->text), Title());
}

// The name comes first here, so a cancelled dialog costs no page layout.
void ResultExports::SavePdf() {
    const std::optional<QString> chosen = Choose(PdfFileDialog);
    if (!chosen)
        return;
    const std::optional<QByteArray> pdf = TablePdf(DecodeResultText(result_->text), Title());
    // Preset for the case without pages: && then skips the write, and this text reaches the report
    // unchanged.
    QString problem =
        QCoreApplication::translate("vestrel::ResultExports", "Страницы PDF не составлены.");
    Report(pdf && WriteWholeFile(*chosen, *pdf, problem), *chosen, problem);
}

// The view is made at the first successful call and reused later. Without a table it is not made
// at all, and MonthView() stays null.
void ResultExports::ShowMonths() {
    const ResultTable* table = Table();
    if (!table)
        return;
    if (!monthView_)
        monthView_ = new TMonthView(window_);
    monthView_->SetTable(*table, QDate::currentDate().toJulianDay(),
                         result_->events ? &*result_->events : nullptr);
    // show() does nothing for a view already open, so the next two calls bring it to the front.
    monthView_->show();
    monthView_->raise();
    monthView_->activateWindow();
}

}  // namespace vestrel
