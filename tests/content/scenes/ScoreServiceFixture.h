/*
 * Runs a local HTTP server in place of the online score service, together with a game fixture that
 * talks to it. A test fills in the scripted answers, calls PointTheGameHere so the game's static
 * links lead to the server, steps the game with Run and then reads back the recorded requests. The
 * handlers run on the server's threads while the test runs on its own, so they share the maps and
 * lists through one mutex. The links are statics that outlive a test, which is why TearDown
 * empties them.
 */
#pragma once
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"
#include "meta/GetCountryPlayer.h"
#include "meta/Modules.h"
#include "meta/PageAchievement.h"
#include "sandbox/SandboxServer.h"

namespace scenetest {

// A score service on 127.0.0.1 whose answers each test writes: the post's answer, each
// board's text, pictures by path and the geocoding document. It keeps every request's form.
class ScriptedScores {
  public:
    struct Request {
        std::string path;
        httplib::Params params;
    };

    ScriptedScores() {
        server.http().set_keep_alive_timeout(1);
        server.http().Post(R"(/(post-score|get-score|get-score-country|get-data-multiplayer))",
                           [this](const httplib::Request& request, httplib::Response& response) {
                               // The lock covers recording the request and copying out everything
                               // the answer needs, so one request sees a consistent script.
                               std::unique_lock lock(mutex);
                               requests.push_back({request.path, request.params});
                               const std::string path = request.path;
                               const int delay = delayMs;
                               // A path without a scripted answer gets the text "null" with status
                               // 200; the constructor scripts "/post-score" alone.
                               auto it = answers.find(path);
                               const std::string body = it == answers.end() ? "null" : it->second;
                               const int status = path == "/post-score" ? postStatus : 200;
                               // Released before the sleep, so a delayed answer does not block the
                               // test in Answer or Requests, nor the other handlers.
                               lock.unlock();
                               if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
                               response.status = status;
                               response.set_content(body, "text/plain");
                           });
        server.http().Get(R"(/pictures/(.+))",
                          [this](const httplib::Request& request, httplib::Response& response) {
                              std::lock_guard lock(mutex);
                              // Recorded before the lookup, so a picture that ends in a 404 still
                              // counts as a hit. The key is the whole path, "/pictures/" included.
                              pictureHits.push_back(request.path);
                              auto it = pictures.find(request.path);
                              if (it == pictures.end()) {
                                  response.status = 404;
                                  return;
                              }
                              response.set_content(it->second, "image/png");
                          });
        server.http().Get("/maps/api/geocode/xml", [this](const httplib::Request& request,
                                                          httplib::Response& response) {
            std::lock_guard lock(mutex);
            // A query without "latlng" is kept as an empty string, so the list has one entry for
            // each geocoding request.
            geocodeQueries.push_back(request.has_param("latlng") ? request.get_param_value("latlng") : "");
            response.set_content(geocode, "application/xml");
        });
        // The routes are registered before the start, so the first request already finds its
        // handler.
        started = server.Start();
        answers["/post-score"] = "Done";
    }
    // The handlers use the mutex and the maps through `this`. Those members are declared after
    // `server` and so are destroyed before it, which means the server has to be stopped here,
    // while they still exist.
    ~ScriptedScores() { server.Stop(); }

    void Answer(const std::string& path, const std::string& body) {
        std::lock_guard lock(mutex);
        answers[path] = body;
    }
    // Gives copies in order of arrival, so the result stays valid while more requests come in.
    std::vector<Request> Requests(const std::string& path) {
        std::lock_guard lock(mutex);
        std::vector<Request> out;
        for (const Request& r : requests)
            if (r.path == path) out.push_back(r);
        return out;
    }
    std::vector<std::string> PictureHits() {
        std::lock_guard lock(mutex);
        return pictureHits;
    }
    // Points the game's score links and geocoding host here.
    void PointTheGameHere() const {
        using Korvane::Dashvale::Modules;
        const std::string base = server.baseUrl();
        Modules::linkPost = base + "/post-score";
        Modules::linkGet = base + "/get-score";
        Modules::linkGetCountry = base + "/get-score-country";
        Modules::linkGetDataMultiplayer = base + "/get-data-multiplayer";
        // Only the host goes here; the route served above is /maps/api/geocode/xml, so the game
        // has to add that path itself.
        Korvane::Dashvale::GetCountryPlayer::linkGeocode = base;
    }

    Sandbox::SandboxServer server{{}};
    bool started = false;
    // Hold this when touching the fields below directly while the server may be answering.
    std::mutex mutex;
    std::map<std::string, std::string> answers;
    std::map<std::string, std::string> pictures;
    std::string geocode;
    int postStatus = 200;
    int delayMs = 0;
    std::vector<Request> requests;
    std::vector<std::string> pictureHits;
    std::vector<std::string> geocodeQueries;
};

// The real game without its own back end, its score links set by each test.
class ScoreServiceFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Korvane::Dashvale::Modules::fbName = Korvane::Dashvale::Modules::fbLinkAvatar = "Null";
    }
    void TearDown() override {
        GameFixture::TearDown();
        using Korvane::Dashvale::Modules;
        Modules::linkPost.clear();
        Modules::linkGet.clear();
        Modules::linkGetCountry.clear();
        Modules::linkGetDataMultiplayer.clear();
        Korvane::Dashvale::GetCountryPlayer::linkGeocode.clear();
        Modules::fbName = Modules::fbLinkAvatar = "Null";
        // The device is a singleton, so a position set by one test would otherwise carry over into
        // the next.
        engine::Device::Instance().Location().SetDesktopPosition(std::nullopt);
    }
    Korvane::Dashvale::GameHost::Options HostOptions() override {
        Korvane::Dashvale::GameHost::Options options = GameFixture::HostOptions();
        options.embeddedBackend = false;
        return options;
    }

    // Steps the game for `seconds` of game time; while a request is in flight the clock stands
    // and frames of no time run until it is answered (in real time, bounded).
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) {
            // The limit applies to each frame, not to the whole call. When it runs out the game
            // simply steps on, and the test's own checks have to notice the missing answer.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            // The count is read again after every empty frame, so a follow-up request started
            // while an answer is being handled is waited for too.
            while (engine::HttpClient::Default().InFlight() > 0 && std::chrono::steady_clock::now() < limit) {
                host->Step(0.0f);
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            Step();
        }
    }
    // A failed ASSERT leaves only this helper, so a caller that needs the page must check
    // HasFatalFailure before going on.
    void OpenResultsFromTheMenu() {
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTopRun"));
        ASSERT_TRUE(Korvane::Dashvale::Modules::containAchievement->activeSelf());
    }
    Korvane::Dashvale::PageAchievement* Page() {
        return Korvane::Dashvale::PageAchievement::Find(Korvane::Dashvale::Modules::containAchievement.get());
    }
};

}  // namespace scenetest
