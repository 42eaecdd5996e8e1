#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "sandbox/ApiCall.h"

namespace httplib {
struct Request;
}

namespace Sandbox {

class SandboxConfig;

// Reads one request of the game-server API into a verified ApiCall: the query of a GET, or the
// body of a POST as URL-encoded or multipart form fields, a JSON object of texts, or the
// encrypted envelope {"encrypted", "timestamp", "signature"} around such an object. Every
// signature is checked with the configured key (both of an encrypted body); a request that is
// not signed, or not signed right, is refused with code 1099, and one that cannot be read with
// code 20001. Safe to call from any thread.
class ApiCallReader {
  public:
    struct Result {
        std::optional<ApiCall> call;
        std::int32_t code = 0;  // when refused
        std::string message;
        std::string signature;       // of the parameters, when read
        std::int64_t timestamp = 0;  // the signed "timestamp" parameter, when read
    };

    static Result Read(const httplib::Request& request, const std::string& path, const SandboxConfig& config);

    ApiCallReader() = delete;
};

}  // namespace Sandbox
