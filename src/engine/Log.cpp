/*
 * Writes the log file: LogPrintf formats into a local buffer and Write appends it under the lock.
 * If the file cannot be opened, later writes do nothing.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <ctime>

Log* pLog = nullptr;

Log::Log(const std::string& path) {
    file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) LogPrintf(this, "Started: %s\n\n", LogTimeText().c_str());
}

Log::~Log() {
    if (file == nullptr) return;
    LogPrintf(this, "\nFinished: %s\n", LogTimeText().c_str());
    std::fclose(file);
}

std::string Log::LogTimeText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%X, %d/%m/%Y", &local);
    // "23:59:58, 31/12/2024" is exactly 20 characters; a locale with a longer %X is cut here.
    text[20] = '\0';
    return text;
}

void Log::Write(const char* text) {
    if (file == nullptr) return;
    // Covers both the write and the flush, so threads cannot mix their texts.
    std::lock_guard<std::mutex> guard(lock);
    std::fputs(text, file);
    std::fflush(file);
}

void LogPrintf(Log* log, const char* format, ...) {
    if (log == nullptr) return;
    char text[1024] = {};  // a line holds at most 1023 characters; longer ones are cut
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    log->Write(text);
}
