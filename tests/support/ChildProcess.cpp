/*
 * Starts a program as a child process, captures its output in files and reports how it ended. The
 * constructor sets up a pipe and a reading thread for each requested stream, then forks and runs
 * the program. Poll and Wait collect the exit status, and both go through Ended, which waits for
 * the reading threads to finish. Once a status is known, the output files are therefore complete,
 * and the process id is not used again by the calls that wait, kill or signal.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

/// Copies what the child writes into a pipe to a file, on a thread of this process.
class ChildProcess::Relay {
public:
    // The file is emptied at once: nothing of an earlier run may be read as this one's.
    explicit Relay(const std::string& file) : _file(file, std::ios::binary | std::ios::trunc) {
        // Close-on-exec keeps the pipe's ends out of programs started later; a stray copy of the
        // write end would keep the reader from ever seeing the end. The copies made by dup2 do not
        // inherit the flag, so the child's own output stays open.
        if (pipe2(_fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        _thread = std::thread([this] {
            char buffer[4096];
            for (;;) {
                const ssize_t count = read(_fds[0], buffer, sizeof buffer);
                if (count < 0 && errno == EINTR) continue;
                // Zero means that the last write end has been closed, which is how the thread
                // learns that it is done.
                if (count <= 0) break;
                _file.write(buffer, count);
                // Flushed after each piece so that Out and Errors can be read while the child is
                // still running.
                _file.flush();
            }
        });
    }
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;
    // The thread is joined before the read end is closed, as it may still be reading from it.
    ~Relay() {
        Finish();
        close(_fds[0]);
    }
    int WriteEnd() const { return _fds[1]; }
    void CloseWriteEnd() {
        if (_fds[1] >= 0) close(_fds[1]);
        _fds[1] = -1;
    }
    // Once the child has ended: everything it wrote is in the file.
    void Finish() {
        // Our own write end goes first: while it is open, read never reports the end and the join
        // would wait forever.
        CloseWriteEnd();
        if (_thread.joinable()) _thread.join();
    }

private:
    std::ofstream _file;
    int _fds[2] = {-1, -1};
    std::thread _thread;
};

ChildProcess::ChildProcess(ChildOptions options) : _outFile(options.OutFile), _errorFile(options.ErrorFile) {
    if (!_outFile.empty()) _out = std::make_unique<Relay>(_outFile);
    if (!_errorFile.empty()) _errors = std::make_unique<Relay>(_errorFile);
    // The child gets only the variables listed in the options, so sanitizer settings of this
    // process have to be passed on by name.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
        if (const char* value = std::getenv(name)) options.Environment.push_back(std::string(name) + "=" + value);
    // These pointers lead into the strings of options, which must not change again before execve.
    // Both lists end with a null pointer, as execve requires.
    std::vector<char*> argv{options.Program.data()};
    for (std::string& argument : options.Arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& variable : options.Environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    _pid = fork();
    if (_pid == 0) {
        if (_out) dup2(_out->WriteEnd(), 1);
        if (_errors) dup2(_errors->WriteEnd(), 2);
        // The child leaves with _exit so that it neither runs this process's exit handlers nor
        // writes out its buffered streams a second time. Status 126 tells a failed folder change
        // from 127, a program that could not be started.
        if (!options.WorkingFolder.empty() && chdir(options.WorkingFolder.c_str()) != 0) _exit(126);
        if (options.Prepare) options.Prepare();
        execve(options.Program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // The child holds its own copies by now; the reader can only see the end once ours are closed.
    if (_out) _out->CloseWriteEnd();
    if (_errors) _errors->CloseWriteEnd();
}

ChildProcess::~ChildProcess() {
    if (_pid > 0 && !_status) Kill();
}

// A normal exit gives its code, a death by signal the negative signal number, so a killed child
// reports -9.
void ChildProcess::Ended(int status) {
    _status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    if (_out) _out->Finish();
    if (_errors) _errors->Finish();
}

// Never blocks. A stored status is returned without another waitpid, because a child can be
// collected only once.
std::optional<int> ChildProcess::Poll() {
    if (_status) return _status;
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) == _pid) Ended(status);
    return _status;
}

int ChildProcess::Wait() {
    if (_status) return *_status;
    int status = 0;
    waitpid(_pid, &status, 0);
    Ended(status);
    return *_status;
}

// Checks every 5 ms and runs meanwhile between checks. When the limit passes it returns nothing
// and leaves the child running. The child is polled before the clock is looked at, so one that has
// already ended is reported even with a limit of zero.
std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds limit, const std::function<void()>& meanwhile) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Poll()) {
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        if (meanwhile) meanwhile();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return _status;
}

int ChildProcess::WaitOrKill(std::chrono::milliseconds limit) {
    if (std::optional<int> status = WaitFor(limit)) return *status;
    return Kill();
}

// Waits after the signal so that no zombie stays behind. A child that ended by itself just before
// reports its own status, not -9.
int ChildProcess::Kill() {
    if (_status) return *_status;
    kill(_pid, SIGKILL);
    return Wait();
}

void ChildProcess::Signal(int signal) {
    // After the child has been collected its id may belong to another process, so nothing is sent.
    if (!_status) kill(_pid, signal);
}

// Lets a caller hold back a signal until the child has installed its handler; sent earlier, it
// would meet the default action.
bool ChildProcess::WaitUntilHandling(int signal, std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
        std::string line;
        // SigCgt is a hexadecimal mask of the caught signals, with signal n at bit n - 1. SIGTERM,
        // 15, is bit 14, so a mask of 4000 means it is handled.
        while (std::getline(status, line))
            if (line.rfind("SigCgt:", 0) == 0 && (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1))
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string ChildProcess::Out() const {
    return ReadFile(_outFile);
}

std::string ChildProcess::Errors() const {
    return ReadFile(_errorFile);
}

} // namespace test
