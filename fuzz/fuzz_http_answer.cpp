// An HTTP answer as the client reads it: status and header lines, then the body, with the
// redirect and size checks deciding as they come. Lines up to the first empty one are headers;
// the first byte sets the size cap and whether redirects are followed.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzQuiet.h"
#include "engine/platform/HttpAnswerReader.h"
#include "engine/platform/HttpClientResponse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    if (size == 0) return 0;
    const std::size_t cap = std::size_t{1} << (data[0] & 15);
    engine::HttpAnswerReader reader;
    const std::string url = (data[0] & 16) ? "https://pay.test:8443/api/v1/x" : "http://127.0.0.1:8080/api/x";
    reader.Start(url, (data[0] & 32) != 0, cap);
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    bool goOn = true;
    while (goOn && !rest.empty()) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end == rest.npos ? rest.size() : end + 1);
        rest.remove_prefix(line.size());
        if (line == "\r\n" || line == "\n") break;
        // curl hands over the address of the answer being read: sometimes another one.
        goOn = reader.Line(line, (line.size() & 7) == 0 ? "https://elsewhere.test/" : url);
    }
    while (goOn && !rest.empty()) {
        std::string_view chunk = rest.substr(0, 1 + rest.size() % 97);
        rest.remove_prefix(chunk.size());
        goOn = reader.Body(chunk);
    }
    if (reader.BodyText().size() > cap) std::abort();
    if (goOn != reader.StopReason().empty()) std::abort();
    engine::HttpClientResponse response;
    response.headers = reader.Headers();
    (void)response.Header("Location");
    (void)response.Header("content-type");
    return 0;
}
