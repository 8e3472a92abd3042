/*
 * Runs the game binary as a child process and follows it by polling with short sleeps. The
 * constructor spawns it, and `pid` then carries the state the other methods go by: above zero
 * while there is a child to signal and reap, -1 once the start has failed or the exit has been
 * collected.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "support/Scratch.h"

extern char** environ;

namespace test {

GameProcess::GameProcess(const std::string& stderrPath) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char* argv[] = {const_cast<char*>(POMKA_GAME_BINARY), nullptr};
    if (posix_spawn(&pid, POMKA_GAME_BINARY, &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

GameProcess::~GameProcess() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
}

int GameProcess::Terminate(int timeoutMs) {
    if (pid <= 0) return -1;
    kill(pid, SIGTERM);
    return WaitForExit(timeoutMs);
}

int GameProcess::WaitForExit(int timeoutMs) {
    if (pid <= 0) return -1;
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            // The child is reaped here, so the system may give its number to another process;
            // clearing it keeps the destructor from killing that one.
            pid = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // After a timeout `pid` stays set, which leaves the child for the destructor to kill and reap.
    return -1;
}

bool GameProcess::WaitForText(const std::string& path, const std::string& text, int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 20) {
        if (ReadFile(path).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void CopyRunFolderHere() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(POMKA_RUN_DIR)) {
        // Files at the top of the run folder are skipped. A file that already exists at the target
        // makes the copy throw, as no overwrite option is given.
        if (entry.is_directory()) fs::copy(entry.path(), entry.path().filename(), fs::copy_options::recursive);
    }
}

}  // namespace test
