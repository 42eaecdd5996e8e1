/*
 * Starts a program through two forks, so that the caller has only the short-lived middle child to
 * wait for. The grandchild runs the program, and a close-on-exec pipe tells the caller how that
 * went: end of file means exec succeeded, an errno value means a step failed.
 */
#include "engine/platform/DetachedProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

// With keep = 5 this closes 3 to 4, then 6 and up. With keep = 3 the first range would be empty,
// so it is skipped. The loop is the fallback when close_range fails.
void CloseDescriptorsExcept(int keep) {
    if (keep > 3) ::close_range(3, static_cast<unsigned>(keep - 1), 0);
    if (::close_range(static_cast<unsigned>(keep + 1), UINT_MAX, 0) == 0) return;
    for (int fd = keep + 1; fd < 1024; ++fd) ::close(fd);
}

void ReportAndExit(int pipeFd, int code) {
    // Copied first, because write may change errno.
    int error = errno;
    ssize_t ignored = ::write(pipeFd, &error, sizeof error);
    (void)ignored;
    ::_exit(code);
}

// In the grandchild: only async-signal-safe calls until execvp.
[[noreturn]] void RunProgram(char* const* argv, int pipeFd) {
    int devNull = ::open("/dev/null", O_RDONLY);
    if (devNull >= 0) {
        ::dup2(devNull, STDIN_FILENO);
        if (devNull != STDIN_FILENO) ::close(devNull);
    }
    CloseDescriptorsExcept(pipeFd);
    ::execvp(argv[0], argv);
    ReportAndExit(pipeFd, 127);
    ::_exit(127);
}

int WaitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return 0;  // SIGCHLD ignored by the app: nothing to collect
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

// The pipe closes on a successful exec (O_CLOEXEC) or carries the errno of the failure.
int ReadSpawnError(int pipeFd) {
    int error = 0;
    ssize_t n;
    do {
        n = ::read(pipeFd, &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace

bool DetachedProcess::Spawn(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    // The pointers borrow from args, which outlives the call. The array is built before fork
    // because the child should not allocate memory.
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        Log::Error(std::string("Device: could not start ") + args[0] + " (" + std::strerror(errno) + ")");
        return false;
    }
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ::setsid();  // the program must not die with the game's terminal or process group
        // The second fork leaves the program without session leadership, so it cannot pick up a
        // controlling terminal by opening one.
        pid_t grandchild = ::fork();
        if (grandchild < 0) ReportAndExit(fds[1], 1);
        if (grandchild > 0) ::_exit(0);
        RunProgram(argv.data(), fds[1]);
    }
    // Saved before close can overwrite it. The parent must close its write end before reading, or
    // the read would never see end of file.
    int forkError = errno;
    ::close(fds[1]);
    int error = child < 0 ? forkError : 0;
    if (child > 0) {
        WaitFor(child);
        error = ReadSpawnError(fds[0]);
    }
    ::close(fds[0]);
    if (error == 0) return true;
    Log::Error(std::string("Device: could not start ") + args[0] + " (" + std::strerror(error) + ")");
    return false;
}

}  // namespace engine
