// For the tests that run the built calculator: a private temporary folder,
// and one run of the program there in a session of its own, with /dev/null
// as input (so that the fatal stop never waits for a key), optional limits
// set in the child before the start, and a kill after a time limit, which
// counts as a failure of the run. On Windows the input is NUL and only the
// time limit exists (RunnerHasLimits says which).
#pragma once

#if defined(_WIN32)
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "testing/files.h"

namespace mirzel {

#ifndef MIRZEL_PATH
#error "MIRZEL_PATH must name the calculator built by the project"
#endif

namespace calculator_process {

namespace fs = std::filesystem;

using mirzel::Folder;
using mirzel::ReadFile;
using mirzel::WriteFile;

struct Outcome {
    int status = -1;  // exit status; 1000 + signal number when a signal ended it
    bool timedOut = false;
    std::string out;  // standard output
    std::string err;  // standard error
};

struct Limits {
    int seconds = 30;               // the run is killed after this
    long long fileBytes = -1;       // RLIMIT_FSIZE in the child; -1 none
    long long interruptAfter = -1;  // SIGINT once standard output passed this many bytes; -1 never
};

#if defined(_WIN32)

// File size limits and interrupts need POSIX.
inline constexpr bool RunnerHasLimits = false;

namespace detail {

inline std::wstring Widen(const std::string& text) {
    std::wstring wide(text.size() + 1, L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(),
                                      static_cast<int>(wide.size()));
    wide.resize(n > 0 ? static_cast<std::size_t>(n - 1) : 0);
    return wide;
}

// The command line as the C runtime splits it again: arguments in quotes,
// backslashes before a quote doubled.
inline std::wstring Quoted(const std::wstring& argument) {
    std::wstring quoted = L"\"";
    std::size_t slashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++slashes;
        } else {
            if (c == L'"')
                quoted.append(slashes + 1, L'\\');
            slashes = 0;
        }
        quoted += c;
    }
    quoted.append(slashes, L'\\');
    return quoted + L"\"";
}

inline void ReadAll(HANDLE pipe, std::string* into) {
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        into->append(buffer, got);
    }
}

// One start; status stays -1 when the calculator could not be started, and
// err then names the call that failed with its error code.
inline Outcome RunOnce(const fs::path& folder, const std::vector<std::string>& arguments,
                       const Limits& limits) {
    Outcome outcome;
    std::wstring command = detail::Quoted(detail::Widen(MIRZEL_PATH));
    for (const std::string& argument : arguments) {
        command += L" " + detail::Quoted(detail::Widen(argument));
    }
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0)) {
        outcome.err = "CreatePipe failed: error " + std::to_string(GetLastError());
        return outcome;
    }
    if (!CreatePipe(&errRead, &errWrite, &inherit, 0)) {
        outcome.err = "CreatePipe failed: error " + std::to_string(GetLastError());
        CloseHandle(outRead);
        CloseHandle(outWrite);
        return outcome;
    }
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    // NUL as input, as the front end gives it.
    HANDLE input = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                               OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    PROCESS_INFORMATION process{};
    const BOOL started =
        CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                       folder.wstring().c_str(), &startup, &process);
    if (!started)
        outcome.err = "CreateProcess failed: error " + std::to_string(GetLastError());
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    if (input != INVALID_HANDLE_VALUE)
        CloseHandle(input);
    if (!started) {
        CloseHandle(outRead);
        CloseHandle(errRead);
        return outcome;
    }
    std::thread outReader(detail::ReadAll, outRead, &outcome.out);
    std::thread errReader(detail::ReadAll, errRead, &outcome.err);
    const DWORD waited =
        WaitForSingleObject(process.hProcess, static_cast<DWORD>(limits.seconds) * 1000);
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1000);
        WaitForSingleObject(process.hProcess, INFINITE);
        outcome.timedOut = true;
    }
    outReader.join();
    errReader.join();
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    outcome.status = static_cast<int>(status);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    CloseHandle(outRead);
    CloseHandle(errRead);
    return outcome;
}

}  // namespace detail

// Under Wine a start fails now and then (seen once in some thousands of
// starts, with no output at all): a start is tried up to three times.
inline Outcome RunCalculator(const fs::path& folder, const std::vector<std::string>& arguments,
                             const Limits& limits = {}) {
    Outcome outcome;
    for (int attempt = 0; attempt < 3; ++attempt) {
        outcome = detail::RunOnce(folder, arguments, limits);
        if (outcome.status != -1)
            break;
        Sleep(100);
    }
    return outcome;
}

#else

inline constexpr bool RunnerHasLimits = true;

namespace detail {

// Drains what is there; false once the writer has closed its end.
inline bool Drain(int fd, std::string& into) {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, static_cast<std::size_t>(got));
        } else {
            return got < 0;  // 0: end of file; -1: nothing more for now
        }
    }
}

}  // namespace detail

// Runs the calculator in folder with the given arguments. The console comes
// through pipes, which a file size limit does not touch.
inline Outcome RunCalculator(const fs::path& folder, const std::vector<std::string>& arguments,
                             const Limits& limits = {}) {
    std::vector<std::string> argv{MIRZEL_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& text : argv) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);

    Outcome outcome;
    int out[2];
    int err[2];
    if (::pipe(out) != 0) {
        return outcome;
    }
    if (::pipe(err) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return outcome;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        const int in = ::open("/dev/null", O_RDONLY);
        if (in < 0 || ::chdir(folder.c_str()) != 0) {
            ::_exit(127);
        }
        if (limits.fileBytes >= 0) {
            // A write past the limit then fails with EFBIG, as on a full disk.
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = static_cast<rlim_t>(limits.fileBytes);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::dup2(in, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        for (const int fd : {out[0], out[1], err[0], err[1]}) {
            ::close(fd);
        }
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    if (child < 0) {
        ::close(out[0]);
        ::close(err[0]);
        return outcome;
    }
    for (const int fd : {out[0], err[0]}) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.seconds);
    bool interrupted = false;
    bool outOpen = true;
    bool errOpen = true;
    int status = 0;
    pid_t done = 0;
    while (outOpen || errOpen || done == 0) {
        if (outOpen) {
            outOpen = detail::Drain(out[0], outcome.out);
        }
        if (errOpen) {
            errOpen = detail::Drain(err[0], outcome.err);
        }
        if (!interrupted && limits.interruptAfter >= 0 && done == 0 &&
            static_cast<long long>(outcome.out.size()) > limits.interruptAfter) {
            // Frozen first, so that the signal surely meets a running
            // computation, not one that has just ended.
            ::kill(child, SIGSTOP);
            ::kill(child, SIGINT);
            ::kill(child, SIGCONT);
            interrupted = true;
        }
        if (done == 0) {
            done = ::waitpid(child, &status, WNOHANG);
        }
        if (done == 0 && std::chrono::steady_clock::now() >= deadline) {
            // A calculator that never ends is a failure, not a stray process
            // left behind in its own session.
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            outcome.timedOut = true;
            done = child;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::close(out[0]);
    ::close(err[0]);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    return outcome;
}

#endif

}  // namespace calculator_process

}  // namespace mirzel
