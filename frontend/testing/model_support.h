// The model's test helpers, one of each: a message reporter that records,
// readable GoogleTest output for Qt strings, whole-file reads and writes, and
// stand-in calculators in a run folder.
#pragma once

#include <ostream>
#include <vector>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include "model/project/project.h"
#include "model/run/calculation.h"
#include "model/text/message_box.h"

namespace vestrel {

class RecordingReporter : public MessageReporter {
public:
    MessageAnswer ShowMessageBox(const QString& text, const QString& caption, MessageIcon icon,
                                 MessageButtons buttons) override {
        shown.push_back({text, caption, icon, buttons});
        return MessageAnswer::Ok;
    }

    std::vector<ShownMessage> shown;
};

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"';
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && byte != '\\') {
            *out << c;
        } else {
            static const char* digits = "0123456789ABCDEF";
            *out << "\\x" << digits[byte >> 4] << digits[byte & 15];
        }
    }
    *out << '"';
}

inline void PrintTo(MessageIcon icon, std::ostream* out) {
    *out << "MessageIcon(" << int(icon) << ')';
}

inline QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The one report a step made: a box with one OK button, by default an error.
// The record is emptied for the next step.
inline void ExpectOnlyReport(RecordingReporter& reporter, const QString& text,
                             const QString& caption, MessageIcon icon = MessageIcon::Error) {
    ASSERT_EQ(reporter.shown.size(), 1u);
    EXPECT_EQ(reporter.shown[0].text, text);
    EXPECT_EQ(reporter.shown[0].caption, caption);
    EXPECT_EQ(reporter.shown[0].icon, icon);
    EXPECT_EQ(reporter.shown[0].buttons, MessageButtons::Ok);
    reporter.shown.clear();
}

// A failed load or save, alone: the headline, the file and the reason below
// them; an empty `reason` takes whatever the system said, if it said anything.
inline void ExpectFailureReport(RecordingReporter& reporter, const QString& headline,
                                const QString& path, const QString& reason = {}) {
    ASSERT_EQ(reporter.shown.size(), 1u);
    const QString prefix = headline + u'\n' + QDir::toNativeSeparators(path) + u'\n';
    const QString& text = reporter.shown[0].text;
    if (reason.isEmpty()) {
        EXPECT_TRUE(text.startsWith(prefix) && text.size() > prefix.size()) << text.toStdString();
    } else {
        EXPECT_EQ(text.toStdString(), (prefix + reason).toStdString());
    }
    EXPECT_EQ(reporter.shown[0].caption, QStringLiteral("Vestrel"));
    EXPECT_EQ(reporter.shown[0].icon, MessageIcon::Error);
    reporter.shown.clear();
}

// A stand-in calculator "mirzel" in folder: a shell script doing what the
// case needs. It runs in the run's own folder, a subfolder of folder.
inline void InstallScript(const QString& folder, const QByteArray& body) {
    const QString path = folder + QStringLiteral("/mirzel");
    ASSERT_TRUE(WriteFileBytes(path, "#!/bin/sh\n" + body));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner));
}

// Runs in folder with the calculator program named relative to it.
// The sample birth of examples/sample.in as a project of one month.
inline Project SampleProject() {
    return {QStringLiteral("Sample"),
            QStringLiteral("12 03 1975"),
            QStringLiteral("14 30"),
            QStringLiteral("3"),
            QStringLiteral("Moscow"),
            QStringLiteral("55 45"),
            QStringLiteral("37 37"),
            QStringLiteral("1"),
            false,
            {}};
}

// One run of the calculator at `program` in `folder` on its parameter file
// `parameterFile` there, standard input on the null device.
struct CalculatorOutcome {
    bool finished = false;
    int exitCode = -1;
    QByteArray console;  // standard output
};
inline CalculatorOutcome RunCalculatorIn(const QString& folder, const QString& program,
                                         const QString& parameterFile) {
    QProcess calculator;
    calculator.setWorkingDirectory(folder);
    calculator.setStandardInputFile(QProcess::nullDevice());
    calculator.start(program, {parameterFile});
    CalculatorOutcome outcome;
    outcome.finished = calculator.waitForFinished(60000);
    outcome.exitCode = calculator.exitCode();
    outcome.console = calculator.readAllStandardOutput();
    return outcome;
}

inline RunSetup RunSetupIn(const QString& folder,
                           const QString& program = QStringLiteral("./mirzel")) {
    return {folder, program, QStringLiteral("mirzel")};
}

}  // namespace vestrel
