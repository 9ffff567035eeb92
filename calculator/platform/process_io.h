// The calculator's few operating-system calls, kept in one place so that the
// rest of the program is plain standard C++.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace mirzel {

// Binary standard output and error (every line ends in an explicit CR LF) and Ctrl+C
// ending the program at once with status 255. Call once at start.
void ConsoleInit();

// Writes bytes to standard output, buffered: they are flushed by the first
// write 50 ms or more after the last flush (the first write at once), by
// the program's end, the fatal stop and Ctrl+C.
void ConsoleWrite(std::string_view text);

// The fatal stop: when standard input is a terminal the message goes straight
// to the terminal between two line breaks and one key press is awaited there
// (Ctrl+C then ends at once, as anywhere else, with the terminal's modes put
// back); otherwise it goes to standard error and nothing waits. Then the
// run-time error line on standard output and exit status 255.
[[noreturn]] void FatalError(std::string_view message);

// A file opened with the C library, or the system's error number (errno)
// of the failed open.
struct OpenedFile {
    std::FILE* stream = nullptr;
    int errorNumber = 0;
};

// Binary mode on every platform: the files' bytes are taken as they are.
// Opening for reading never waits (a FIFO without a writer reads as empty).
OpenedFile OpenFileForReading(const std::string& path);
OpenedFile OpenFileForWriting(const std::string& path);  // created or cut to nothing

// The result file: the fatal stop and Ctrl+C flush the stream registered
// here before the program ends, so that every line written before the stop
// is in the file. Its writes and its close go through the two calls below,
// which hold a Ctrl+C back until they are done: the buffer then always holds
// whole lines when the stop flushes it. nullptr: no stream.
void KeepOnStop(std::FILE* stream);
// fwrite of all bytes; false when not all of them were taken.
bool WriteKept(std::FILE* stream, std::string_view bytes);
// fflush and fclose, and the stream is no longer kept; the first failure's
// errno, or 0.
int CloseKept(std::FILE* stream);

// True for the error numbers of a missing file or of a missing folder on its
// path.
bool IsMissingPathError(int errorNumber);

}  // namespace mirzel
