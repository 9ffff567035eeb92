// The result window's exports: the calendar file, CSV, UTF-8 text, printing,
// PDF and the month view. The model reads the table and makes the bytes;
// this asks for the file names and reports like the window's own save.
#pragma once

#include <QByteArray>

#include "file_dialog.h"
#include "message_boxes.h"
#include "model/table/result_table.h"

class QWidget;

namespace vestrel {

class TMonthView;

class ResultExports {
public:
    // resultText is the window's text, read afresh at each action.
    ResultExports(const QByteArray& resultText, QWidget* window);

    FileDialog CalendarFileDialog;
    FileDialog CsvFileDialog;
    FileDialog TextFileDialog;
    FileDialog PdfFileDialog;

    void ExportCalendar();
    void ExportCsv();
    void SaveUtf8Text();
    void Print();
    void SavePdf();
    void ShowMonths();

    TMonthView* MonthView() const { return monthView_; }

    // The birth date of the run, for a table whose heading shows none
    // (without progressions): the month view marks its day.
    std::optional<CivilDate> birthDate;

private:
    // The table, or nothing after telling the user why it cannot be read.
    std::optional<ResultTable> Table();
    void Write(FileDialog& dialog, const QByteArray& bytes);
    void Report(bool written, const QString& path);
    QString Title() const;

    const QByteArray& resultText_;
    QWidget* window_;
    TMonthView* monthView_ = nullptr;
    MessageBoxes messages_;
};

}  // namespace vestrel
