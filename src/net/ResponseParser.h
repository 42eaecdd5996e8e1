#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "net/CallbackDef.h"
#include "net/Response.h"

namespace NetWork {

// The registry from API path (exactly as in the request's `api`) to the parser of its answer
// class. The message classes fill it before the first request is sent (ChargeApiParsers).
class ResponseParser {
  public:
    using Parser = CallbackDef::OnCallBackResp2;  // (api, json) -> answer
    static inline std::map<std::string, Parser, std::less<>> responseParsers;

    // Maps the text onto T for that path; a later registration of the same path replaces it.
    template <class T>
    static void Register(const std::string& api) {
        responseParsers[api] = Parser([](std::string, std::string json) -> std::shared_ptr<Response> {
            return Response::ToObject<T>(json);
        });
    }
    static bool IsRegistered(std::string_view api) {
        return responseParsers.find(api) != responseParsers.end();
    }

    // The answer for the path; SerializeFail when no parser is registered for it. A parser
    // that gives nothing gives nothing here (the transport reports SerializeFailEx).
    static std::shared_ptr<Response> ToObjectEx(const std::string& api, const std::string& json);
    static std::shared_ptr<Response> ToObject(const std::string& api, const std::string& json) {
        return ToObjectEx(api, json);
    }

    ResponseParser() = delete;
};

}  // namespace NetWork
