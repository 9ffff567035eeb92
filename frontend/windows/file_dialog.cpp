#include "file_dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace vestrel {

namespace {

struct Primed {
    QList<std::optional<QString>> outcomes;
    QStringList executed;
};

Primed& Seam() {
    static Primed seam;
    return seam;
}

// Qt's dialog takes only the chosen file's folder on trust; a save into a
// folder that does not exist is refused here while the dialog stays open.
class CheckedFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        const QStringList files = selectedFiles();
        // Names in double quotes are Qt's list form; a save writes one file.
        if (fileMode() == AnyFile && files.size() > 1) {
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate("vestrel::FileDialog",
                                            "Введите одно имя файла. Имена в кавычках "
                                            "читаются как список:\n%1")
                    .arg(QDir::toNativeSeparators(files.join(u'\n'))));
            return;
        }
        if (!files.isEmpty()) {
            const QFileInfo chosen(files.first());
            if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
                QMessageBox::warning(
                    this, windowTitle(),
                    QCoreApplication::translate("vestrel::FileDialog", "Папка не существует:\n%1")
                        .arg(QDir::toNativeSeparators(chosen.absolutePath())));
                return;
            }
        }
        QFileDialog::accept();
    }
};

QString QtPattern(const QString& pattern) {
    // "*.*" is every file where it comes from; here it would skip names without a dot.
    return pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern;
}

}  // namespace

FileDialog::FileDialog(QString objectName, Mode mode, QString title, QList<FileFilter> filters,
                       QString defaultSuffix)
    : objectName_(std::move(objectName)),
      mode_(mode),
      title_(std::move(title)),
      filters_(std::move(filters)),
      defaultSuffix_(std::move(defaultSuffix)) {}

QStringList FileDialog::nameFilters() const {
    QStringList result;
    // Always "label (pattern)": the dialog hides the last bracketed part, so
    // the user sees the label exactly, brackets of its own included.
    for (const FileFilter& filter : filters_)
        result.append(filter.label + QStringLiteral(" (") + QtPattern(filter.pattern) +
                      QLatin1Char(')'));
    return result;
}

std::optional<QString> FileDialog::Execute(QWidget* parent) {
    Seam().executed.append(objectName_);
    if (!Seam().outcomes.isEmpty()) {
        std::optional<QString> outcome = Seam().outcomes.takeFirst();
        if (outcome)
            lastChosen_ = *outcome;
        return outcome;
    }

    CheckedFileDialog dialog(parent, title_);
    dialog.setObjectName(objectName_);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(nameFilters());
    dialog.setDefaultSuffix(defaultSuffix_);
    if (mode_ == Mode::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!lastChosen_.isEmpty())
        dialog.selectFile(lastChosen_);
    else if (!startFolder_.isEmpty())
        dialog.setDirectory(startFolder_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // A name the dialog leaves relative belongs in the folder it shows, never
    // in the program's working folder.
    lastChosen_ = QDir::toNativeSeparators(
        dialog.directory().absoluteFilePath(dialog.selectedFiles().first()));
    return lastChosen_;
}

void FileDialog::PrimeNext(std::optional<QString> outcome) {
    Seam().outcomes.append(std::move(outcome));
}

QStringList FileDialog::TakeExecuted() {
    Seam().outcomes.clear();
    QStringList executed;
    executed.swap(Seam().executed);
    return executed;
}

}  // namespace vestrel
