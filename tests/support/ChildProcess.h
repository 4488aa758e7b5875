#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

/// What a child process is started with.
struct ChildOptions {
    std::string Program;
    std::vector<std::string> Arguments;
    // The child's whole environment; a sanitizer run's settings are added to it.
    std::vector<std::string> Environment;
    // Where its standard output goes; left empty, it shares this process's.
    std::string OutFile;
    std::string ErrorFile;
    // Left empty, the child starts in this process's folder.
    std::string WorkingFolder;
    // Runs in the child before the program starts: limits, a plainer user.
    std::function<void()> Prepare;
};

/// A program run as a process of its own, such as the game or its play driver. What it writes is copied into its
/// files from this process, so that limits set on the child do not reach them. One still running at the end is killed.
class ChildProcess {
public:
    explicit ChildProcess(ChildOptions options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit status, or -signal when a signal ended it; none while it runs.
    std::optional<int> Poll();
    // The exit status once it has ended, however long that takes.
    int Wait();
    // The exit status, or none while it still runs after the limit; `meanwhile` runs between looks.
    std::optional<int> WaitFor(std::chrono::milliseconds limit, const std::function<void()>& meanwhile = {});
    // The exit status, killing it first when it still runs after the limit.
    int WaitOrKill(std::chrono::milliseconds limit);
    int Kill();
    void Signal(int signal);
    // True once the process handles the signal itself, that is once its main loop is set up.
    bool WaitUntilHandling(int signal, std::chrono::milliseconds limit) const;

    std::string Out() const;
    std::string Errors() const;

private:
    class Relay;

    void Ended(int status);

    pid_t _pid = -1;
    std::optional<int> _status;
    std::string _outFile, _errorFile;
    std::unique_ptr<Relay> _out, _errors;
};

} // namespace test
