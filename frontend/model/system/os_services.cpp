/*
 * Answers questions whose answer depends on the operating system, with the branch picked at
 * compile time by the Q_OS macros. Most functions keep no state. The termination functions share a
 * socket pair and a flag: the signal handler writes to one end, a notifier in the event loop reads
 * the other, sets the flag and quits the loop. That path needs the application object to exist
 * before it is set up.
 */
#include "model/system/os_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTemporaryFile>
#include <QThread>
#include <string>

#if defined(Q_OS_WIN)
#include "model/place/embedded_zones.h"
#endif

#if defined(Q_OS_UNIX)
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(Q_OS_WIN)
#include <windows.h>
#endif

namespace vestrel {

QString RunningProgramFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#if defined(Q_OS_LINUX)
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    // Empty when the link cannot be resolved to an existing file; the current folder is the answer
    // then.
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
        // A name that fits comes back shorter than the buffer; a cut one fills it exactly. The
        // buffer then doubles, 260 to 520 to 1040, and the call is repeated.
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

bool FolderTakesNewFiles(const QString& folder) {
#if defined(Q_OS_WIN)
    // The probe removes its file when it goes out of scope, so the folder is left as it was.
    QTemporaryFile probe(folder + QStringLiteral("/write-probe-XXXXXX"));
    return probe.open();
#else
    return QFileInfo(folder).isWritable();
#endif
}

bool HasFolderPart(const QString& fileName) {
#if defined(Q_OS_WIN)
    return fileName.contains(u'/') || fileName.contains(u'\\') || fileName.contains(u':');
#else
    return fileName.contains(u'/');
#endif
}

#if defined(Q_OS_UNIX)
void KeepFileOwner(int handle, uint ownerId, uint groupId) {
    struct stat now {};
    if (handle < 0 || ::fstat(handle, &now) != 0 ||
        (now.st_uid == ownerId && now.st_gid == groupId))
        return;
    // Only root may give a file away; anyone may keep its group if a member.
    if (::fchown(handle, uid_t(ownerId), gid_t(groupId)) != 0) {
        // An id of -1 leaves the owner unchanged. A refusal here is accepted too, so the result
        // goes unused.
        [[maybe_unused]] const int keptGroup = ::fchown(handle, uid_t(-1), gid_t(groupId));
    }
}

namespace {

// The handler writes to [0], the event loop reads from [1]. A value of -1 means not set up, which
// is also how a second call is told from the first.
int terminationSockets[2] = {-1, -1};
// Set in the event loop and not in the handler, so a plain bool is enough.
bool terminationRequested = false;

void OnTerminationSignal(int) {
    const char byte = 1;
    // Async-signal-safe; a full socket already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(terminationSockets[0], &byte, 1);
}

}  // namespace

void QuitOnTerminationSignals() {
    if (terminationSockets[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, terminationSockets) != 0) {
        // Back to -1, so a later call can try again; the signals keep the action they had.
        terminationSockets[0] = terminationSockets[1] = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(terminationSockets[1], QSocketNotifier::Read,
                                         QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        // The byte must be taken out, or the notifier would fire again without end.
        [[maybe_unused]] const ssize_t read = ::read(terminationSockets[1], &byte, 1);
        // Set before quit(), so that whatever quit() sets off already sees the request.
        terminationRequested = true;
        QCoreApplication::quit();
    });
    // The handlers come last: from here on a signal finds both sockets open. SA_RESTART lets
    // interrupted system calls resume where the system supports it.
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}
bool TerminationRequested() {
    return terminationRequested;
}
#else
void KeepFileOwner(int, uint, uint) {}
void QuitOnTerminationSignals() {}
bool TerminationRequested() {
    return false;
}
#endif

bool RemoveFolderTree(const QString& path) {
#if defined(Q_OS_WIN)
    // 99 tries with 10 ms after each, then the last one below. The calling thread sleeps
    // meanwhile.
    for (int attempt = 1; attempt < 100; ++attempt) {
        if (QDir(path).removeRecursively())
            return true;
        QThread::msleep(10);
    }
#endif
    return QDir(path).removeRecursively();
}

Qt::CaseSensitivity FilePathCase() {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

// Callers must be ready for null: on Windows an id with neither a carried file nor a fixed offset
// gives it.
std::unique_ptr<ZoneRules> SystemZoneRules(const QByteArray& zoneId) {
#if defined(Q_OS_WIN)
    if (std::unique_ptr<ZoneRules> file = ZoneFileRules(EmbeddedZoneFile(zoneId)))
        return file;
    // Ids of one fixed offset ("UTC", "UTC+03:00") have no zone file: Qt
    // knows them itself on every system.
    if (zoneId == "UTC" || zoneId.startsWith("UTC+") || zoneId.startsWith("UTC-"))
        return QtZoneRules(zoneId);
    return nullptr;
#else
    return QtZoneRules(zoneId);
#endif
}

}  // namespace vestrel
