// For the tests that run the built calculator: a private temporary folder,
// and one run of the program there in a session of its own, with /dev/null
// as input (so that the fatal stop never waits for a key), optional limits
// set in the child before the start, and a kill after a time limit, which
// counts as a failure of the run. POSIX only.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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
    int seconds = 30;             // the run is killed after this
    long long fileBytes = -1;     // RLIMIT_FSIZE in the child; -1 none
    long long interruptAfter = -1;  // SIGINT once standard output passed this many bytes; -1 never
};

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

}  // namespace calculator_process

}  // namespace mirzel
