/*
 * Connects the score routes to the table: a request's fields go through ScoreRequest, then into or
 * out of table_, and the result is written as plain text. The two picture and geocoding routes
 * answer without touching the table. The table has its own database connection, separate from the
 * one the host lends through WithDatabase.
 */
#include "sandbox/ScoreSandbox.h"

#include <httplib.h>

#include <optional>

#include "sandbox/AvatarPictures.h"
#include "sandbox/SandboxLog.h"
#include "sandbox/SandboxServer.h"

namespace Sandbox {
namespace {

void Plain(httplib::Response& response, const std::string& text, int status = 200) {
    response.status = status;
    response.set_content(text, "text/plain; charset=utf-8");
}

}  // namespace

std::string ScoreSandbox::BoardText(const std::vector<ScoreTable::Row>& rows) {
    if (rows.empty()) return "null";
    std::string text;
    for (const ScoreTable::Row& row : rows) {
        // Even a row with an empty name and picture yields ";;0", so the text is empty only before
        // the first row.
        if (!text.empty()) text += '\n';
        text += row.name + ";" + row.avatar + ";" + std::to_string(row.score);
    }
    return text;
}

// The handlers are stored in the server and several capture this object, which is why it must
// outlive the serving and cannot be copied. A table that failed to open does not stop
// registration: posts then answer 500 and boards "null".
ScoreSandbox::ScoreSandbox(SandboxServer& server, const std::string& databasePath) : table_(databasePath) {
    httplib::Server& http = server.http();
    http.Post(std::string(kPostPath), [this](const httplib::Request& request, httplib::Response& response) {
        const std::optional<ScoreTable::Entry> entry = ScoreRequest::Post(request.params);
        if (!entry) {
            Plain(response, "refused: a table, a player and a whole score are needed", 400);
            return;
        }
        if (!table_.Post(*entry)) {
            SandboxLog::Warning("score service: a score could not be stored");
            Plain(response, "error", 500);
            return;
        }
        Plain(response, "Done");
    });
    // Builds the handler for a board route. The returned lambda holds its own copies of the
    // pointer and the flag, so it stays valid after this local is gone when the constructor ends.
    const auto board = [this](bool byCountry) {
        return [this, byCountry](const httplib::Request& request, httplib::Response& response) {
            const std::string country =
                byCountry ? ScoreRequest::Field(request.params, "country") : std::string();
            // Top reads an empty country as no filter, so without this check a country request
            // lacking its country would get the world board.
            if (byCountry && (country.empty() || country == "Null")) {
                Plain(response, "null");
                return;
            }
            Plain(response, BoardText(table_.Top(ScoreRequest::Field(request.params, "table"),
                                                 ScoreRequest::Limit(request.params), country)));
        };
    };
    http.Post(std::string(kWorldPath), board(false));
    http.Post(std::string(kMultiplayerPath), board(false));
    http.Post(std::string(kCountryPath), board(true));
    http.Get(std::string(AvatarPictures::kPathPrefix) + R"((\d{1,3})\.png)",
             [](const httplib::Request& request, httplib::Response& response) {
                 // The route pattern lets through one to three digits, so stoi gets a value from 0
                 // to 999 and cannot throw here.
                 const std::string& png = AvatarPictures::Png(std::stoi(request.matches[1].str()));
                 if (png.empty()) {
                     Plain(response, "no such picture", 404);
                     return;
                 }
                 response.set_content(png, "image/png");
             });
    http.Get(std::string(kGeocodePath), [this](const httplib::Request& request, httplib::Response& response) {
        const bool valid = ScoreRequest::ValidPosition(ScoreRequest::Field(request.params, "latlng"));
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GeocodeResponse>\n";
        // The outcome is told inside the document: an invalid position gets INVALID_REQUEST in the
        // XML, with no HTTP error status set.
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
