/*
 * Looks up a response header by linear scan, comparing lengths first so that a mere prefix does
 * not match.
 */
#include "engine/platform/HttpClientResponse.h"

#include <strings.h>

namespace engine {

std::string HttpClientResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (key.size() == name.size() && ::strncasecmp(key.data(), name.data(), name.size()) == 0)
            return value;
    }
    return {};
}

}  // namespace engine
