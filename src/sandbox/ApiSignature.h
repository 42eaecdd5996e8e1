#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sandbox {

// The server's side of the game-server request signature, written from the rules rather than
// shared with the client: the parameters sorted by key, "key=value" joined by "&" without the
// "file" parameter (in a GET, "&" inside a value whose key contains "picture" written as "%26"),
// the key appended, SHA-1, 40 lowercase hexadecimal digits.
class ApiSignature {
  public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    static std::string BaseString(Params params, bool isGet);
    // The lowercase SHA-1 of base + key.
    static std::string Sign(std::string_view base, std::string_view key);
    // Compares in constant time.
    static bool Matches(std::string_view base, std::string_view key, std::string_view signature);

    ApiSignature() = delete;
};

}  // namespace Sandbox
