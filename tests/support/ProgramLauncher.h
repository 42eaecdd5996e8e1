#pragma once
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

// How the tests start the project's own programs. Normally directly; when the tests run under
// an emulator (tools/cross-arm64.sh sets DASHVALE_TEST_LAUNCHER="qemu-aarch64"), a
// program of the target's architecture is started through it, since the host cannot run it.
inline std::vector<std::string> LauncherWords() {
    std::vector<std::string> words;
    const char* launcher = std::getenv("DASHVALE_TEST_LAUNCHER");
    std::istringstream in(launcher ? launcher : "");
    for (std::string word; in >> word;) words.push_back(word);
    // execve wants a path: the launcher's first word is looked up on PATH.
    if (!words.empty() && words[0].find('/') == std::string::npos) {
        std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
        for (std::string dir; std::getline(path, dir, ':');)
            if (!dir.empty() && ::access((dir + "/" + words[0]).c_str(), X_OK) == 0) {
                words[0] = dir + "/" + words[0];
                break;
            }
    }
    return words;
}

// The words of a command line that runs `program` with `args`.
inline std::vector<std::string> LaunchArgv(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> argv = LauncherWords();
    argv.push_back(program);
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
}

// The launcher as the start of a shell command ("" or "'/usr/bin/qemu-aarch64' ").
inline std::string LauncherShellPrefix() {
    std::string prefix;
    for (const std::string& word : LauncherWords()) prefix += "'" + word + "' ";
    return prefix;
}

}  // namespace testsupport
