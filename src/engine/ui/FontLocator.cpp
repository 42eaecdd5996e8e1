/*
 * Looks for a font file under the system font folders and, when given a pattern, asks fontconfig
 * by running fc-match as a child process. Match connects the child's output to a pipe, reads the
 * answer with a time limit, closes the pipe, reaps the child and then parses a path and a face
 * index. Match blocks its caller meanwhile, and a path is returned only if it names a regular
 * file.
 */
#include "engine/ui/FontLocator.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

constexpr const char* kFontRoots[] = {"/usr/share/fonts/", "/usr/local/share/fonts/"};
constexpr int kMatchTimeoutMs = 5000;
constexpr size_t kMaxAnswer = 4096;

bool IsFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Reads the child's answer until it closes its end, giving up after the time-out so a wedged
// fontconfig cache cannot stall the start of the game.
std::string ReadAnswer(int fd) {
    std::string answer;
    char buffer[512];
    // Only idle polls of 100 ms count towards the limit, so a child that keeps sending is bounded
    // by the answer size instead; the size is tested before each read, so the text may pass
    // kMaxAnswer by up to 511 bytes.
    for (int waited = 0; waited < kMatchTimeoutMs && answer.size() < kMaxAnswer;) {
        pollfd p{fd, POLLIN, 0};
        int ready = ::poll(&p, 1, 100);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        if (ready == 0) {
            waited += 100;
            continue;
        }
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(buffer, static_cast<size_t>(n));
    }
    return answer;
}

// Polls for about half a second (50 tries, 10 ms apart), then kills the child and waits for it, so
// no zombie process is left.
void Reap(pid_t child) {
    int status = 0;
    for (int i = 0; i < 50; ++i) {
        pid_t r = ::waitpid(child, &status, WNOHANG);
        if (r == child || (r < 0 && errno != EINTR)) return;
        ::usleep(10000);
    }
    ::kill(child, SIGKILL);
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::optional<FontLocator::Location> FontLocator::Find(std::string_view relativePath, long faceIndex,
                                                       std::string_view fcPattern) {
    if (!relativePath.empty() && relativePath.find("..") == std::string_view::npos) {
        for (const char* root : kFontRoots) {
            std::string path = std::string(root) + std::string(relativePath);
            if (IsFile(path)) return Location{path, faceIndex};
        }
    }
    if (fcPattern.empty()) return std::nullopt;
    return Match(fcPattern);
}

std::optional<FontLocator::Location> FontLocator::Match(std::string_view fcPattern) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::string pattern(fcPattern);
    std::string format = "%{file}\n%{index}\n";
    std::vector<char*> argv{const_cast<char*>("fc-match"), const_cast<char*>("-f"), format.data(),
                            pattern.data(), nullptr};
    pid_t child = 0;
    int rc = ::posix_spawnp(&child, "fc-match", &actions, nullptr, argv.data(), environ);
    // The actions are needed only for the spawn. The parent's own write end is closed next, before
    // reading, or the pipe would not reach end of file when the child exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        Log::Warning("fonts: fontconfig (fc-match) is not available");
        return std::nullopt;
    }
    std::string answer = ReadAnswer(fds[0]);
    ::close(fds[0]);
    Reap(child);
    size_t cut = answer.find('\n');
    if (cut == std::string::npos || cut == 0) return std::nullopt;
    // For an answer of /usr/share/fonts/a.ttc, newline, 2, newline, the path is the first line and
    // the index becomes 2; a missing number gives 0.
    Location found{answer.substr(0, cut), 0};
    found.faceIndex = std::strtol(answer.c_str() + cut + 1, nullptr, 10);
    if (!IsFile(found.path)) return std::nullopt;
    return found;
}

}  // namespace engine
