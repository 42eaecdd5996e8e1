// The sandbox score service's request reader, on a form body as httplib decodes it: an accepted
// post carries a table, a player and a non-negative score, and nothing it stores can split a
// board line; the limit stays in range.
#include <httplib.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzQuiet.h"
#include "sandbox/ScoreRequest.h"
#include "sandbox/ScoreSandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    const std::string body(reinterpret_cast<const char*>(data), size);
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    using Sandbox::ScoreRequest;
    if (const auto entry = ScoreRequest::Post(params)) {
        if (entry->table.empty() || entry->idUser.empty() || entry->idUser == "Null" || entry->score < 0)
            std::abort();
        for (const std::string* field : {&entry->name, &entry->avatar})
            if (field->find_first_of(";\n\r") != std::string::npos) std::abort();
        const std::string line =
            Sandbox::ScoreSandbox::BoardText({{entry->name, entry->avatar, entry->score}});
        if (line.find('\n') != std::string::npos) std::abort();
    }
    const int limit = ScoreRequest::Limit(params);
    if (limit < 1 || limit > ScoreRequest::kMaxLimit) std::abort();
    ScoreRequest::ValidPosition(ScoreRequest::Field(params, "latlng"));
    return 0;
}
