// Whether a process still runs: what the tests of a killed calculator ask.
#pragma once

#include <QtGlobal>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <signal.h>
#endif

namespace vestrel {

inline bool ProcessIsRunning(qint64 pid) {
    if (pid <= 0)
        return false;
#if defined(Q_OS_WIN)
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return false;
    DWORD code = 0;
    const bool running = ::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
#else
    return ::kill(pid_t(pid), 0) == 0;
#endif
}

}  // namespace vestrel
