#pragma once
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameFixture.h"
#include "engine/platform/HttpClient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HeroContacts.h"
#include "game/HeroController.h"
#include "meta/ChallengeController.h"
#include "meta/MissionRecordCheck.h"
#include "meta/MissionsController.h"
#include "meta/Modules.h"
#include "sandbox/MissionSandbox.h"
#include "sandbox/SandboxServer.h"

namespace scenetest {

// A listening 127.0.0.1 socket that never accepts: a service that takes the request and never
// answers. The port of a closed one is a service that cannot be reached.
class SilentPort {
  public:
    SilentPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, 8) == 0 && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~SilentPort() { Close(); }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

// The mission service of the local back end on 127.0.0.1, its tables set by each test, and
// the game's two links pointing at it; the dialogs' flags as a fresh process has them.
class MissionService {
  public:
    MissionService() {
        server.http().set_keep_alive_timeout(1);  // so that stopping it never waits on an idle connection
        missions = std::make_unique<Sandbox::MissionSandbox>(server);
        started = server.Start();
        PointAt(server.baseUrl());
        using Korvane::Dashvale::Modules;
        Modules::autoGetMissions = Modules::autoGetChallenge = true;
        Modules::dataMissionsNew.clear();
        Modules::dataChallengeNew.clear();
    }
    ~MissionService() {
        server.Stop();
        Korvane::Dashvale::Modules::linkGetMissions.clear();
        Korvane::Dashvale::Modules::linkGetChallenge.clear();
    }
    static void PointAt(const std::string& base) {
        Korvane::Dashvale::Modules::linkGetMissions =
            base + std::string(Sandbox::MissionSandbox::kMissionsPath);
        Korvane::Dashvale::Modules::linkGetChallenge =
            base + std::string(Sandbox::MissionSandbox::kChallengePath);
    }
    void ServeMission(const std::string& record) {
        missions->table().SetTable(std::string(Korvane::Dashvale::MissionRecordCheck::kMissionTable),
                                   {record});
    }
    void ServeChallenge(const std::string& record) {
        missions->table().SetTable(std::string(Korvane::Dashvale::MissionRecordCheck::kChallengeTable),
                                   {record});
    }
    // Steps frames that take no game time until the service has answered (real time).
    static void AwaitAnswer(Korvane::Dashvale::GameHost& host) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine::HttpClient::Default().InFlight() > 0 && std::chrono::steady_clock::now() < limit) {
            host.Step(0.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Sandbox::SandboxServer server{{}};
    std::unique_ptr<Sandbox::MissionSandbox> missions;
    bool started = false;
};

// The real game with the mission service, and the two dialogs opened from the menu as a
// player does.
class MissionServiceFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        service = std::make_unique<MissionService>();
        ASSERT_TRUE(service->started);
        server = &service->server;
    }
    void TearDown() override {
        GameFixture::TearDown();
        service.reset();
    }
    // The game's own back end would take the links over at its start.
    Korvane::Dashvale::GameHost::Options HostOptions() override {
        Korvane::Dashvale::GameHost::Options options = GameFixture::HostOptions();
        options.embeddedBackend = false;
        return options;
    }
    void PointAt(const std::string& base) { MissionService::PointAt(base); }
    void ServeMission(const std::string& record) { service->ServeMission(record); }
    void ServeChallenge(const std::string& record) { service->ServeChallenge(record); }

    // Waits for the service's answer in real time (the game clock stands still meanwhile),
    // then lets the dialog's poll pick it up.
    void AwaitService() {
        MissionService::AwaitAnswer(*host);
        Wait(0.3f);
    }

    Korvane::Dashvale::MissionsController* OpenMissions() {
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonMissions"));
        AwaitService();
        Wait(0.4f);  // the opening animation
        return Ui("Dialogs/missionsBox")->GetComponent<Korvane::Dashvale::MissionsController>();
    }
    Korvane::Dashvale::ChallengeController* OpenChallenge() {
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonChallenge"));
        AwaitService();
        Wait(0.4f);
        return Ui("Dialogs/challengeBox")->GetComponent<Korvane::Dashvale::ChallengeController>();
    }
    template <class Dialog>
    void Close(Dialog* dialog) {
        Tap(dialog->gameObject()->FindChild("Panel/ButtonClose"));
        Wait(0.8f);
        ASSERT_FALSE(dialog->gameObject()->activeSelf());
    }
    template <class Dialog>
    void ClickApplyCancel(Dialog* dialog) {
        Tap(dialog->imageButApplyCancel->gameObject());
    }
    // The empty state: the "no record" text up, the record view down.
    template <class Dialog>
    static bool ShowsEmpty(const Dialog* dialog) {
        return dialog->textNoContent->gameObject()->activeInHierarchy() &&
               !dialog->parentContent->activeInHierarchy();
    }
    template <class Dialog>
    static bool ShowsRecord(const Dialog* dialog) {
        return !dialog->textNoContent->gameObject()->activeInHierarchy() &&
               dialog->parentContent->activeInHierarchy();
    }

    void StartRun() {
        Korvane::Dashvale::Modules::gameGuide = "NO";
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay"));
        for (int frame = 0;
             Korvane::Dashvale::Modules::statusGame != Korvane::Dashvale::StatusGame::play && frame < 600;
             ++frame)
            Step();
        ASSERT_EQ(Korvane::Dashvale::Modules::statusGame, Korvane::Dashvale::StatusGame::play);
        Korvane::Dashvale::Modules::speedAddMoreUse = 0.0f;  // nothing ends the run meanwhile
    }
    // The hero takes a pick-up, as a contact with it does.
    static void TakeItem(Korvane::Dashvale::TypeItems kind, const std::string& letter = {}, int index = -1) {
        engine::GameObject* hero = Korvane::Dashvale::Modules::mainCharacter.get();
        ASSERT_NE(hero, nullptr);
        auto* runner = hero->GetComponent<Korvane::Dashvale::HeroController>();
        runner->valueChallenge = letter;
        runner->indexChallenge = index;
        hero->GetComponent<Korvane::Dashvale::HeroContacts>()->RunFunctionItem(kind, 0.0f, false);
    }

    std::unique_ptr<MissionService> service;
    Sandbox::SandboxServer* server = nullptr;
};

}  // namespace scenetest
