/*
 * Finds the folder of the running program and tells whether a file name carries a folder part,
 * with the system's branch chosen at compile time. The folder comes from Qt once an application
 * object exists, otherwise from the system itself, and the current folder is the last resort.
 */
#include "model/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <string>

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

QString RunningProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#if defined(Q_OS_LINUX)
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString target = self.canonicalFilePath();
    if (!target.isEmpty())
        return QFileInfo(target).absolutePath();
#elif defined(Q_OS_WIN)
    // Long paths: grow the buffer until the whole name fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            break;
        // A path that does not fit comes back cut, with a length equal to the buffer's size, so
        // only a smaller length is a whole path.
        if (length < buffer.size()) {
            buffer.resize(length);
            return QFileInfo(QString::fromStdWString(buffer)).absolutePath();
        }
        buffer.resize(buffer.size() * 2);
    }
#endif
    // Elsewhere the program's path is known only through the application object.
    return QDir::currentPath();
}

bool HasFolderPart(const QString& fileName)
{
#if defined(Q_OS_WIN)
    return fileName.contains(u'/') || fileName.contains(u'\\') || fileName.contains(u':');
#else
    return fileName.contains(u'/');
#endif
}
