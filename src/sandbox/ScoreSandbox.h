#pragma once
#include <string>
#include <string_view>

#include "sandbox/ScoreRequest.h"
#include "sandbox/ScoreTable.h"

namespace Sandbox {

class SandboxServer;

// The local score service on the sandbox host, on SQLite (ScoreTable). Form POSTs:
//   "/post-score"            table, idUser, name, avatar, score, country, win, lose, fail → "Done"
//   "/get-score"             table, limit → the world board
//   "/get-score-country"     table, limit, country → the board of one country
//   "/get-data-multiplayer"  table, limit → the multiplayer board (the same rows here)
// A board answers one "name;avatar;score" line per player, best first, or "null" when empty.
// A post without a table, a player or a whole-number score is refused with 400 and stores
// nothing. GET "/maps/api/geocode/xml?latlng=…" answers a reverse-geocoding document naming
// `geocodeCountry` for any valid position, for tests and the sandbox's own runs. GET
// "/avatars/<n>.png" serves the players' pictures of AvatarPictures, for board answers to name.
class ScoreSandbox {
  public:
    static constexpr std::string_view kPostPath = "/post-score";
    static constexpr std::string_view kWorldPath = "/get-score";
    static constexpr std::string_view kCountryPath = "/get-score-country";
    static constexpr std::string_view kMultiplayerPath = "/get-data-multiplayer";
    static constexpr std::string_view kGeocodePath = "/maps/api/geocode/xml";
    static constexpr int kDefaultLimit = ScoreRequest::kDefaultLimit;
    static constexpr int kMaxLimit = ScoreRequest::kMaxLimit;

    // Registers the routes; call before the host starts and keep this object until the host
    // has stopped. `databasePath` ":memory:" keeps the scores for this run only.
    explicit ScoreSandbox(SandboxServer& server, const std::string& databasePath = ":memory:");
    ScoreSandbox(const ScoreSandbox&) = delete;
    ScoreSandbox& operator=(const ScoreSandbox&) = delete;

    std::string geocodeCountry = "GB";
    ScoreTable& table() { return table_; }

    // The board answer for `rows`: lines "name;avatar;score", or "null" for none.
    static std::string BoardText(const std::vector<ScoreTable::Row>& rows);

  private:
    ScoreTable table_;
};

}  // namespace Sandbox
