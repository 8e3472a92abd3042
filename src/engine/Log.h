#pragma once
// The plain-text log "PomkaFWT.log": recreated at every start, one printf-style write
// at a time under a lock, flushed after each write so that it is complete up to the
// last line even when the program dies.

#include <cstdio>
#include <mutex>
#include <string>

class Log {
public:
    explicit Log(const std::string& path);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // The local time as "%X, %d/%m/%Y" (at most 20 characters).
    static std::string LogTimeText();

    void Write(const char* text);

private:
    std::FILE* file = nullptr;
    std::mutex lock;
};

// One formatted write; texts that are not formats of their own go through "%s".
void LogPrintf(Log* log, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The log of the running program (created first by start-up, deleted last at teardown).
extern Log* pLog;
