#include "sandbox/ScoreSandbox.h"

#include <httplib.h>

#include <charconv>
#include <optional>

#include "sandbox/SandboxLog.h"
#include "sandbox/SandboxServer.h"

namespace Sandbox {
namespace {

std::string Field(const httplib::Request& request, const char* name) {
    return request.has_param(name) ? request.get_param_value(name) : std::string();
}

std::optional<long long> WholeNumber(const std::string& text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// A stored value may not break the board's line format: separators and line breaks become
// spaces.
std::string LineSafe(std::string text) {
    for (char& c : text)
        if (c == ';' || c == '\n' || c == '\r') c = ' ';
    return text;
}

int Limit(const httplib::Request& request) {
    const std::optional<long long> limit = WholeNumber(Field(request, "limit"));
    if (!limit || *limit <= 0) return ScoreSandbox::kDefaultLimit;
    return static_cast<int>(std::min<long long>(*limit, ScoreSandbox::kMaxLimit));
}

void Plain(httplib::Response& response, const std::string& text, int status = 200) {
    response.status = status;
    response.set_content(text, "text/plain; charset=utf-8");
}

// Whether `text` is "latitude,longitude" with both numbers in range.
bool ValidPosition(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    try {
        size_t used = 0;
        const double lat = std::stod(text.substr(0, comma), &used);
        if (used != comma) return false;
        const std::string rest = text.substr(comma + 1);
        const double lng = std::stod(rest, &used);
        return used == rest.size() && lat >= -90.0 && lat <= 90.0 && lng >= -180.0 && lng <= 180.0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string ScoreSandbox::BoardText(const std::vector<ScoreTable::Row>& rows) {
    if (rows.empty()) return "null";
    std::string text;
    for (const ScoreTable::Row& row : rows) {
        if (!text.empty()) text += '\n';
        text += row.name + ";" + row.avatar + ";" + std::to_string(row.score);
    }
    return text;
}

ScoreSandbox::ScoreSandbox(SandboxServer& server, const std::string& databasePath) : table_(databasePath) {
    httplib::Server& http = server.http();
    http.Post(std::string(kPostPath), [this](const httplib::Request& request, httplib::Response& response) {
        ScoreTable::Entry entry;
        entry.table = Field(request, "table");
        entry.idUser = Field(request, "idUser");
        const std::optional<long long> score = WholeNumber(Field(request, "score"));
        if (entry.table.empty() || entry.idUser.empty() || entry.idUser == "Null" || !score || *score < 0) {
            Plain(response, "refused: a table, a player and a whole score are needed", 400);
            return;
        }
        entry.score = *score;
        entry.name = LineSafe(Field(request, "name"));
        entry.avatar = LineSafe(Field(request, "avatar"));
        entry.country = Field(request, "country");
        if (!table_.Post(entry)) {
            SandboxLog::Warning("score service: a score could not be stored");
            Plain(response, "error", 500);
            return;
        }
        Plain(response, "Done");
    });
    const auto board = [this](bool byCountry) {
        return [this, byCountry](const httplib::Request& request, httplib::Response& response) {
            const std::string country = byCountry ? Field(request, "country") : std::string();
            if (byCountry && (country.empty() || country == "Null")) {
                Plain(response, "null");
                return;
            }
            Plain(response, BoardText(table_.Top(Field(request, "table"), Limit(request), country)));
        };
    };
    http.Post(std::string(kWorldPath), board(false));
    http.Post(std::string(kMultiplayerPath), board(false));
    http.Post(std::string(kCountryPath), board(true));
    http.Get(std::string(kGeocodePath), [this](const httplib::Request& request, httplib::Response& response) {
        const bool valid = ValidPosition(Field(request, "latlng"));
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n";
        if (!valid) {
            xml += " <status>INVALID_REQUEST</status>\n";
        } else {
            xml +=
                " <status>OK</status>\n <result>\n"
                "  <address_component><long_name>High Street</long_name><short_name>High St</short_name>"
                "<type>route</type></address_component>\n"
                "  <address_component><long_name>" +
                geocodeCountry + "</long_name><short_name>" + geocodeCountry +
                "</short_name><type>country</type><type>political</type></address_component>\n </result>\n";
        }
        xml += "</GeocodeResponse>\n";
        response.set_content(xml, "application/xml; charset=utf-8");
    });
}

}  // namespace Sandbox
