#include "model/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString RunningProgramFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#if defined(Q_OS_LINUX)
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    const QString target = self.canonicalFilePath();
    if (!target.isEmpty())
        return QFileInfo(target).absolutePath();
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

Qt::CaseSensitivity FilePathCase()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}
