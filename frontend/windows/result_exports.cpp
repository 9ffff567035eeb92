#include "result_exports.h"

#include <QDate>
#include <QDateTime>
#include <QSaveFile>
#include <QWidget>

#include "model/run/calculation.h"
#include "model/table/table_export.h"
#include "model/text/text_codec.h"
#include "month_view.h"
#include "table_print.h"

namespace vestrel {

namespace {

FileDialog SaveDialog(const char* name, const QString& title, const QString& label,
                      const QString& suffix) {
    return FileDialog(QLatin1String(name), FileDialog::Mode::Save, title,
                      {{label, QStringLiteral("*.") + suffix},
                       {QStringLiteral("Все типы"), QStringLiteral("*.*")}},
                      suffix);
}

}  // namespace

ResultExports::ResultExports(const QByteArray& resultText, QWidget* window)
    : CalendarFileDialog(SaveDialog("CalendarFileDialog", QStringLiteral("Экспорт в календарь"),
                                    QStringLiteral("Календарь iCalendar (ics)"),
                                    QStringLiteral("ics"))),
      CsvFileDialog(SaveDialog("CsvFileDialog", QStringLiteral("Экспорт в CSV"),
                               QStringLiteral("Таблица CSV (csv)"), QStringLiteral("csv"))),
      TextFileDialog(SaveDialog("TextFileDialog", QStringLiteral("Сохранить как текст UTF-8"),
                                QStringLiteral("Текстовый файл (txt)"), QStringLiteral("txt"))),
      PdfFileDialog(SaveDialog("PdfFileDialog", QStringLiteral("Сохранить PDF"),
                               QStringLiteral("Документ PDF (pdf)"), QStringLiteral("pdf"))),
      resultText_(resultText),
      window_(window) {}

std::optional<ResultTable> ResultExports::Table() {
    QString problem;
    std::optional<ResultTable> table = ReadResultTable(resultText_, &problem);
    if (table && !table->birthDate)
        table->birthDate = birthDate;
    if (!table)
        messages_.ShowMessageBox(
            QStringLiteral("Результат не похож на таблицу лунных дней:\n") + problem,
            QStringLiteral("ОШИБКА!!!"), MessageIcon::Error, MessageButtons::Ok);
    return table;
}

void ResultExports::Report(bool written, const QString& path) {
    if (written)
        messages_.ShowMessageBox(QStringLiteral("Результат успешно записан в файл:\n") + path,
                                 QStringLiteral("Vestrel"), MessageIcon::Information,
                                 MessageButtons::Ok);
    else
        messages_.ShowMessageBox(QStringLiteral("Не удалось записать файл:\n") + path,
                                 QStringLiteral("ОШИБКА!!!"), MessageIcon::Error,
                                 MessageButtons::Ok);
}

void ResultExports::Write(FileDialog& dialog, const QByteArray& bytes) {
    const std::optional<QString> chosen = dialog.Execute(window_);
    if (!chosen)
        return;
    QSaveFile file(*chosen);
    Report(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit(),
           *chosen);
}

QString ResultExports::Title() const {
    const std::optional<ResultTable> table = ReadResultTable(resultText_);
    const QString name = table ? DecodeCp1251(table->name).trimmed() : QString();
    return name.isEmpty() ? QStringLiteral("Лунные дни") : QStringLiteral("Лунные дни: ") + name;
}

void ResultExports::ExportCalendar() {
    const std::optional<ResultTable> table = Table();
    if (!table)
        return;
    QString problem;
    const std::optional<QByteArray> ics =
        vestrel::ExportIcs(*table, QDateTime::currentDateTimeUtc(), &problem);
    if (!ics) {
        messages_.ShowMessageBox(QStringLiteral("Календарь не составлен:\n") + problem,
                                 QStringLiteral("ОШИБКА!!!"), MessageIcon::Error,
                                 MessageButtons::Ok);
        return;
    }
    Write(CalendarFileDialog, *ics);
}

void ResultExports::ExportCsv() {
    if (const std::optional<ResultTable> table = Table())
        Write(CsvFileDialog, vestrel::ExportCsv(*table));
}

void ResultExports::SaveUtf8Text() {
    Write(TextFileDialog, ExportUtf8Text(resultText_));
}

void ResultExports::Print() {
    PrintTableWithPreview(window_, DecodeResultText(resultText_), Title());
}

void ResultExports::SavePdf() {
    const std::optional<QString> chosen = PdfFileDialog.Execute(window_);
    if (chosen)
        Report(WriteTablePdf(*chosen, DecodeResultText(resultText_), Title()), *chosen);
}

void ResultExports::ShowMonths() {
    const std::optional<ResultTable> table = Table();
    if (!table)
        return;
    if (!monthView_)
        monthView_ = new TMonthView(window_);
    monthView_->SetTable(*table, QDate::currentDate().toJulianDay());
    monthView_->show();
    monthView_->raise();
    monthView_->activateWindow();
}

}  // namespace vestrel
