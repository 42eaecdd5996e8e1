#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "content/GameHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "meta/Modules.h"
#include "support/LocalTime.h"
#include "support/TempDir.h"

namespace scenetest {

using testsupport::LocalTime;
using testsupport::TempDir;

// The real game on a fresh preference store in a temporary folder, at a fixed local time.
// Launch() starts it as the program does (loading scene first); Relaunch() ends that game and
// starts another on the same store, as a restart of the program would (in-memory language
// back to its start value, everything else as the last game left it).
class GameFixture : public ::testing::Test {
  protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        engine::PreferenceStore::SetDefaultPath(storePath);
        engine::Device::Instance().SetClock([] { return LocalTime(2026, 3, 9, 18, 45, 10); });
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        engine::Screen::dpi = 160.0f;
        Korvane::Dashvale::Modules::indexLanguage = 0;
    }
    void TearDown() override {
        host.reset();
        engine::Input::Reset();
        engine::Time::timeScale = 1.0f;
        static TempDir parking;
        engine::PreferenceStore::SetDefaultPath(parking.File("prefs.sqlite"));
        engine::Device::Instance().SetClock({});
    }

    virtual Korvane::Dashvale::GameHost::Options HostOptions() {
        Korvane::Dashvale::GameHost::Options options;
        options.sounds = false;  // no sound cache written outside the test's folder
        return options;
    }

    void Launch() {
        host = std::make_unique<Korvane::Dashvale::GameHost>(HostOptions());
        std::string error;
        ASSERT_TRUE(host->Start(error)) << error;
    }
    void Relaunch() {
        host.reset();
        Korvane::Dashvale::Modules::indexLanguage = 0;
        Launch();
    }
    // Launches and waits until the main scene runs and its opening panel is gone.
    void LaunchToMenu() {
        Launch();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt)) << "the main scene never opened";
        Wait(0.7f);
    }

    // Launches, skips the first-run guide and starts a run with the desktop's start key.
    void LaunchToRun() {
        LaunchToMenu();
        if (HasFatalFailure()) return;
        Korvane::Dashvale::Modules::gameGuide = "NO";
        PressKey(engine::KeyCode::Return);
        Wait(2.0f);
        ASSERT_EQ(Korvane::Dashvale::Modules::statusGame, Korvane::Dashvale::StatusGame::play);
    }

    void Step() { host->Step(kDt); }
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) Step();
    }
    // An object of the active scene's interface by its path below "Canvas", shown or not.
    engine::GameObject* Ui(const std::string& path) const {
        engine::GameObject* canvas = host->world().activeScene().FindRoot("Canvas");
        engine::GameObject* object = canvas ? canvas->FindChild(path) : nullptr;
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    // A finger's tap on the middle of an interface object.
    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        const glm::vec4 r = object->GetComponent<engine::RectTransform>()->screenRect();
        const glm::vec2 centre(r.x + r.z / 2, r.y + r.w / 2);
        engine::Input::QueuePointerDown(centre);
        Step();
        engine::Input::QueuePointerUp(centre);
        Step();
    }
    void PressKey(engine::KeyCode key) {
        engine::Input::QueueKey(key, true);
        Step();
        engine::Input::QueueKey(key, false);
        Step();
    }

    TempDir dir;
    std::string storePath = dir.File("prefs.sqlite");
    std::unique_ptr<Korvane::Dashvale::GameHost> host;
};

}  // namespace scenetest
