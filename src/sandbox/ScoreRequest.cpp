/*
 * Turns raw form fields into checked values for the score routes. Post and Limit read their fields
 * through Field and parse numbers with WholeNumber, while ValidPosition parses its two decimals
 * itself. Unusable input comes back as no entry, the default limit or false, and no state is kept
 * between calls.
 */
#include "sandbox/ScoreRequest.h"

#include <algorithm>
#include <charconv>
#include <exception>

namespace Sandbox {
namespace {

// The whole text must be the number: "12" gives 12, while "12x", " 12", "+12" and a value too
// large for long long give nothing.
std::optional<long long> WholeNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

std::string ScoreRequest::Field(const Params& params, const char* name) {
    const auto it = params.find(name);
    return it == params.end() ? std::string() : it->second;
}

std::string ScoreRequest::LineSafe(std::string text) {
    for (char& c : text)
        if (c == ';' || c == '\n' || c == '\r') c = ' ';
    return text;
}

std::optional<ScoreTable::Entry> ScoreRequest::Post(const Params& params) {
    ScoreTable::Entry entry;
    entry.table = Field(params, "table");
    entry.idUser = Field(params, "idUser");
    const std::optional<long long> score = WholeNumber(Field(params, "score"));
    if (entry.table.empty() || entry.idUser.empty() || entry.idUser == "Null" || !score || *score < 0)
        return std::nullopt;
    entry.score = *score;
    entry.name = LineSafe(Field(params, "name"));
    entry.avatar = LineSafe(Field(params, "avatar"));
    entry.country = Field(params, "country");
    return entry;
}

int ScoreRequest::Limit(const Params& params) {
    const std::optional<long long> limit = WholeNumber(Field(params, "limit"));
    if (!limit || *limit <= 0) return kDefaultLimit;
    // Clamped before the cast, so a huge limit cannot overflow int: 5000 becomes 100.
    return static_cast<int>(std::min<long long>(*limit, kMaxLimit));
}

bool ScoreRequest::ValidPosition(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    try {
        size_t used = 0;
        const double lat = std::stod(text.substr(0, comma), &used);
        // For "51.5,-0.12" the comma is at 4 and stod must use exactly 4 characters; the rest must
        // likewise be used up, which also refuses a second comma.
        if (used != comma) return false;
        const std::string rest = text.substr(comma + 1);
        const double lng = std::stod(rest, &used);
        return used == rest.size() && lat >= -90.0 && lat <= 90.0 && lng >= -180.0 && lng <= 180.0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Sandbox
