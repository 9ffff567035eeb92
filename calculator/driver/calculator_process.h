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

#ifndef MIRZEL_PATH
#error "MIRZEL_PATH must name the calculator built by the project"
#endif

namespace calculator_process {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class Folder {
public:
    Folder()
        : path_(fs::temp_directory_path() / ("mirzel_test_" + std::to_string(::getpid()) + "_" +
                                             std::to_string(std::random_device{}()))) {
        fs::create_directories(path_);
    }
    ~Folder() {
        std::error_code error;
        // Folders that a test made read-only must become removable again.
        for (const auto& entry : fs::recursive_directory_iterator(path_, error)) {
            if (entry.is_directory(error) && !entry.is_symlink(error)) {
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, error);
            }
        }
        fs::remove_all(path_, error);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

struct Outcome {
    int status = -1;  // exit status; 1000 + signal number when a signal ended it
    bool timedOut = false;
    std::string console;  // standard output and standard error together
};

struct Limits {
    int seconds = 30;            // the run is killed after this
    long long fileBytes = -1;    // RLIMIT_FSIZE in the child; -1 none
};

// Runs the calculator in folder with the given arguments. The console comes
// through a pipe, which a file size limit does not touch.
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
    int console[2];
    if (::pipe(console) != 0) {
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
        ::dup2(console[1], 1);
        ::dup2(console[1], 2);
        ::close(console[0]);
        ::close(console[1]);
        ::execv(pointers[0], pointers.data());
        ::_exit(127);
    }
    ::close(console[1]);
    if (child < 0) {
        ::close(console[0]);
        return outcome;
    }
    ::fcntl(console[0], F_SETFL, ::fcntl(console[0], F_GETFL) | O_NONBLOCK);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(limits.seconds);
    int status = 0;
    pid_t done = 0;
    char buffer[4096];
    for (;;) {
        ssize_t got = 0;
        while ((got = ::read(console[0], buffer, sizeof buffer)) > 0) {
            outcome.console.append(buffer, static_cast<std::size_t>(got));
        }
        if (done != 0 && got == 0) {
            break;  // ended, and everything it wrote has been read
        }
        if (done == 0) {
            done = ::waitpid(child, &status, WNOHANG);
        }
        if (done == 0 && std::chrono::steady_clock::now() >= deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            outcome.timedOut = true;
            done = child;
        }
        if (done == 0 || got < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ::close(console[0]);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
    return outcome;
}

}  // namespace calculator_process
