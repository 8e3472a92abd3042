#pragma once
// The real game binary started in the current folder, headless, and ended the way a
// desktop ends it (SIGTERM).

#include <string>
#include <sys/types.h>

namespace test {

class GameProcess {
public:
    // Starts the binary with the current folder as its working directory; its standard
    // error goes to `stderrPath`.
    explicit GameProcess(const std::string& stderrPath);
    ~GameProcess();

    bool Started() const { return pid > 0; }
    // Sends SIGTERM and waits up to `timeoutMs`; the exit status, or -1 when the
    // program did not end on its own (it is then killed) or died of a signal.
    int Terminate(int timeoutMs);
    // Waits up to `timeoutMs` for the program to end by itself; its exit status as above.
    int WaitForExit(int timeoutMs);
    // Waits until the file exists and holds `text`, up to `timeoutMs`.
    static bool WaitForText(const std::string& path, const std::string& text, int timeoutMs);

private:
    pid_t pid = -1;
};

// Copies the built run folder (the data tree) into the current folder.
void CopyRunFolderHere();

}  // namespace test
