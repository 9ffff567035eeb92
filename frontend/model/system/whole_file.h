// Files written whole or not at all, and the system's reason when not.
#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

namespace vestrel {

// Writes the bytes into the open file and through to the system. False when
// the system does not take them all, with its reason as Qt words it (in the
// interface's language where Qt has the words: "No space left on device",
// "Permission denied"; the platform's own message otherwise).
bool WriteThrough(QFileDevice& file, const QByteArray& bytes, QString& problem);

// The bytes as the whole file at path, replacing an old one in a single step;
// on failure the old file stays as it was, no partial file is left and
// `problem` holds the reason.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString& problem);

}  // namespace vestrel
