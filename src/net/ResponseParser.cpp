/*
 * Looks up the parser registered for an API path and hands it the JSON; an unknown path yields a
 * plain Response that carries the error.
 */
#include "net/ResponseParser.h"

namespace NetWork {

std::shared_ptr<Response> ResponseParser::ToObjectEx(const std::string& api, const std::string& json) {
    auto it = responseParsers.find(api);
    if (it == responseParsers.end()) {
        auto failed = std::make_shared<Response>();
        failed->code = HttpRespCode::SerializeFail;
        failed->error = "[" + api + "]: error=no answer parser is registered for this API";
        return failed;
    }
    return it->second.Invoke(api, json);
}

}  // namespace NetWork
