// The result window's exports: the calendar file, CSV, UTF-8 text, printing,
// PDF and the month view. The model reads the table and makes the bytes;
// this asks for the file names and reports like the window's own save.
#pragma once

#include <memory>
#include <optional>

#include <QByteArray>
#include <QString>

#include "file_dialog.h"
#include "message_boxes.h"
#include "model/run/run_result.h"
#include "model/table/table_export.h"

class QWidget;

namespace vestrel {

class TMonthView;

class ResultExports {
public:
    explicit ResultExports(QWidget* window);

    // The result the actions work from, the window's own.
    void SetResult(std::shared_ptr<const RunResult> result) { result_ = std::move(result); }

    FileDialog CalendarFileDialog;
    FileDialog CsvFileDialog;
    FileDialog EventsCsvFileDialog;
    FileDialog TextFileDialog;
    FileDialog PdfFileDialog;

    void ExportCalendar();
    void ExportCsv();
    void ExportEventsCsv();  // the run's events, when it has them
    void SaveUtf8Text();
    void Print();
    void SavePdf();
    void ShowMonths();

    TMonthView* MonthView() const { return monthView_; }

    // Every save of the result window: the dialog's name, the bytes written
    // whole or not at all, the outcome reported. A folder key remembers the
    // chosen file's folder for the next start.
    void Write(FileDialog& dialog, const QByteArray& bytes,
               const std::optional<QString>& folderKey = std::nullopt);

private:
    // The name chosen in the dialog, or nothing when cancelled or refused.
    std::optional<QString> Choose(FileDialog& dialog,
                                  const std::optional<QString>& folderKey = std::nullopt);
    // The table, or nothing after telling the user why it cannot be read.
    const ResultTable* Table();
    // A failure names the file and the system's reason.
    void Report(bool written, const QString& path, const QString& problem = {});
    QString Title() const;

    std::shared_ptr<const RunResult> result_;
    IcsChoice calendarChoice_;  // the last one, offered again
    QWidget* window_;
    TMonthView* monthView_ = nullptr;
    MessageBoxes messages_;
};

}  // namespace vestrel
