#include "process_io.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#if defined(_WIN32)
#include <conio.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace mirzel {

namespace {

constexpr int FatalStatus = 255;

// The one piece of state outside the records: the stops happen in a signal
// handler (or, on Windows, the console's control thread) and in FatalError,
// far from the driver that owns the result file.
std::FILE* volatile keptStream = nullptr;

// The console's bytes wait in standard output's buffer: one write() a
// table line costs a pipe reader a wake-up each. A write flushes them once
// FlushInterval has passed since the last flush (the first write at once),
// so the front end's day count moves; every end of the program flushes.
// 4 KiB, a pipe's page: a 120-month table is then about 20 writes instead
// of 3,600, and what is shown never lags far behind the search.
constexpr auto FlushInterval = std::chrono::milliseconds(50);
constexpr std::size_t ConsoleBufferBytes = 4096;
std::chrono::steady_clock::time_point lastConsoleFlush{};

// The stops' flush: the result file and the console.
void FlushKept() {
    std::FILE* const stream = keptStream;
    if (stream != nullptr) {
        std::fflush(stream);
    }
    std::fflush(stdout);
}

#if defined(_WIN32)
BOOL WINAPI OnConsoleBreak(DWORD kind) {
    if (kind == CTRL_C_EVENT || kind == CTRL_BREAK_EVENT) {
        // Runs on a thread of its own: the stream's lock lets a write in
        // progress finish first.
        FlushKept();
        _exit(FatalStatus);
    }
    return FALSE;
}

// The C runtime's _isatty calls any character device a terminal, NUL too
// (the front end starts the calculator with standard input on NUL): only a
// real console has a console mode.
bool InputIsConsole() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

void ShowAndWaitOnTerminal(const std::string& text) {
    if (!InputIsConsole()) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
        return;
    }
    HANDLE out =
        CreateFileA("CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (out != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteConsoleA(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        CloseHandle(out);
    }
    while (_kbhit()) {
        (void)_getch();
    }
    (void)_getch();
}
#else
// While the kept stream or the console is written or the kept stream
// closed (inKeptCall), Ctrl+C only marks the stop, which that call makes
// when it is done: the handler itself then meets buffers of whole texts and
// no stdio call on them under way. Flags, not a blocked signal, so that a
// line costs no system call.
volatile std::sig_atomic_t inKeptCall = 0;
volatile std::sig_atomic_t stopPending = 0;

void OnInterrupt(int) {
    if (inKeptCall != 0) {
        stopPending = 1;
        return;
    }
    FlushKept();
    _exit(FatalStatus);
}

// Marks a call on the kept stream for the life of the object; a Ctrl+C that
// came meanwhile ends the program when it ends.
class KeptCall {
public:
    KeptCall() {
        inKeptCall = 1;
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
    ~KeptCall() {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        inKeptCall = 0;
        std::atomic_signal_fence(std::memory_order_seq_cst);
        if (stopPending != 0) {
            FlushKept();
            _exit(FatalStatus);
        }
    }
    KeptCall(const KeptCall&) = delete;
    KeptCall& operator=(const KeptCall&) = delete;
};

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) {
            return;
        }
        done += static_cast<std::size_t>(n);
    }
}

// Goes to /dev/tty rather than standard output so that a redirected output
// still leaves the message on the screen. Without a terminal on standard
// input (front end, CI, pipes) nobody could press the key: standard error.
void ShowAndWaitOnTerminal(const std::string& text) {
    const int tty = isatty(STDIN_FILENO) ? ::open("/dev/tty", O_RDWR | O_NOCTTY) : -1;
    if (tty < 0) {
        WriteAll(STDERR_FILENO, text);
        return;
    }
    WriteAll(tty, text);
    termios saved{};
    const bool haveModes = tcgetattr(tty, &saved) == 0;
    if (haveModes) {
        termios raw = saved;
        // Without ISIG the interrupt key arrives as the awaited key, so the
        // terminal gets its modes back before the program ends on it; a
        // signal would end it with echo still off.
        raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        // TCSAFLUSH: keys typed before the message do not count.
        tcsetattr(tty, TCSAFLUSH, &raw);
    } else {
        tcflush(tty, TCIFLUSH);
    }
    char key = 0;
    (void)::read(tty, &key, 1);
    if (haveModes) {
        tcsetattr(tty, TCSANOW, &saved);
    }
    ::close(tty);
    // Ctrl+C ends the program at once, also here: no run-time error line.
    if (haveModes && (saved.c_lflag & ISIG) != 0 && saved.c_cc[VINTR] != _POSIX_VDISABLE &&
        static_cast<cc_t>(key) == saved.c_cc[VINTR]) {
        _exit(FatalStatus);
    }
}
#endif

}  // namespace

void ConsoleInit() {
    // Its own buffer: given none, the C library keeps its default size.
    static char consoleBuffer[ConsoleBufferBytes];
    std::setvbuf(stdout, consoleBuffer, _IOFBF, sizeof consoleBuffer);
#if defined(_WIN32)
    // Both streams: the texts carry their own CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleCtrlHandler(OnConsoleBreak, TRUE);
#else
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
#endif
}

void ConsoleWrite(std::string_view text) {
#if !defined(_WIN32)
    const KeptCall call;
#endif
    std::fwrite(text.data(), 1, text.size(), stdout);
    const auto now = std::chrono::steady_clock::now();
    if (now - lastConsoleFlush >= FlushInterval) {
        std::fflush(stdout);
        lastConsoleFlush = now;
    }
}

void FatalError(std::string_view message) {
    FlushKept();
    ShowAndWaitOnTerminal("\r\n" + std::string(message) + "\r\n");
    // The code place is fixed: there is only one way into the fatal stop.
    ConsoleWrite("Runtime error 255 at 0001:0000.\r\n");
    std::fflush(stdout);
    std::_Exit(FatalStatus);
}

namespace {

OpenedFile OpenFile(const std::string& path, const char* mode) {
    errno = 0;
    OpenedFile opened;
    opened.stream = std::fopen(path.c_str(), mode);
    if (opened.stream == nullptr) {
        opened.errorNumber = errno != 0 ? errno : EIO;
    }
    return opened;
}

}  // namespace

OpenedFile OpenFileForReading(const std::string& path) {
#if defined(_WIN32)
    return OpenFile(path, "rb");
#else
    // A FIFO would block the open until some writer comes: opened without
    // waiting, and read as usual afterwards (no writer then reads as its end).
    errno = 0;
    OpenedFile opened;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) {
        opened.errorNumber = errno != 0 ? errno : EIO;
        return opened;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    opened.stream = ::fdopen(fd, "rb");
    if (opened.stream == nullptr) {
        opened.errorNumber = errno != 0 ? errno : EIO;
        ::close(fd);
    }
    return opened;
#endif
}

OpenedFile OpenFileForWriting(const std::string& path) {
    return OpenFile(path, "wb");
}

bool IsMissingPathError(int errorNumber) {
    // ENOTDIR: a name on the path that should be a folder is a plain file,
    // so that folder does not exist either.
    return errorNumber == ENOENT || errorNumber == ENOTDIR;
}

void KeepOnStop(std::FILE* stream) {
    keptStream = stream;
}

bool WriteKept(std::FILE* stream, std::string_view bytes) {
#if !defined(_WIN32)
    const KeptCall call;
#endif
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
}

int CloseKept(std::FILE* stream) {
#if !defined(_WIN32)
    const KeptCall call;
#endif
    errno = 0;
    int failure = std::fflush(stream) == 0 ? 0 : (errno != 0 ? errno : EIO);
    if (keptStream == stream) {
        keptStream = nullptr;
    }
    errno = 0;
    if (std::fclose(stream) != 0 && failure == 0) {
        failure = errno != 0 ? errno : EIO;
    }
    return failure;
}

}  // namespace mirzel
