// The open and save dialogs of the windows: Qt's own (non-native) file
// dialog, so that it speaks the program's language on every desktop and a
// test can answer it. A test may instead prime the next outcome of any
// dialog; a primed Execute shows nothing and records the dialog's name.
#pragma once

#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace vestrel {

struct FileFilter {
    QString label;    // as the user sees it
    QString pattern;  // "*.lun"; "*.*" means every file
};

class FileDialog {
public:
    enum class Mode { Open, Save };

    FileDialog(QString objectName, Mode mode, QString title, QList<FileFilter> filters,
               QString defaultSuffix);

    // The chosen file name, or nothing when the dialog was cancelled. The
    // dialog offers the name last chosen in it. Open accepts existing files
    // only; Save needs an existing folder, one name (several in double quotes
    // are refused) and asks before replacing a file. The name is absolute: a
    // relative one is taken in the dialog's folder.
    std::optional<QString> Execute(QWidget* parent);

    const QString& objectName() const { return objectName_; }
    Mode mode() const { return mode_; }
    const QString& title() const { return title_; }
    const QString& defaultSuffix() const { return defaultSuffix_; }
    // The folder the dialog opens in while it has no name of its own to offer.
    void setStartFolder(const QString& folder) { startFolder_ = folder; }
    const QString& startFolder() const { return startFolder_; }
    // Filters as Qt's dialog takes them: "label (pattern)"; it shows the label alone.
    QStringList nameFilters() const;

    // Test seam: nullopt primes a cancel, a text (even empty) an accepted name.
    static void PrimeNext(std::optional<QString> outcome);
    static QStringList TakeExecuted();  // names of the dialogs asked, in order

private:
    QString objectName_;
    Mode mode_;
    QString title_;
    QList<FileFilter> filters_;
    QString defaultSuffix_;
    QString lastChosen_;
    QString startFolder_;
};

}  // namespace vestrel
