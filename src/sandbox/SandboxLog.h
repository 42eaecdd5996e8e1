#pragma once
#include <string_view>

namespace Sandbox {

// Log lines of the back end's request handlers. They run on the server's threads, while the
// engine log belongs to the main thread, so these lines go straight to stderr, one whole line
// at a time. Never handed a key, a signature input or a body.
class SandboxLog {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);

    SandboxLog() = delete;
};

}  // namespace Sandbox
