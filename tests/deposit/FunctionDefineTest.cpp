#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "deposit/FunctionDefine.h"
#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "net/Commodity.h"
#include "net/HelperFuncs.h"

using NetWork::FunctionDefine;

namespace {

class FunctionDefineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the folder name, so tests run side by side do not share a
        // store.
        dir = std::filesystem::temp_directory_path() /
              ("dv-fd-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::PreferenceStore::SetDefaultPath((dir / "prefs.sqlite").string());
    }
    void TearDown() override {
        engine::PreferenceStore::SetDefaultPath("");
        std::filesystem::remove_all(dir);
    }
    // The world is not used by name; asking for it makes sure the caller has one alive for the new
    // object to live in.
    FunctionDefine* Launch(engine::World&) {
        return engine::GameObject::Create("FunctionDefine")->AddComponent<FunctionDefine>();
    }
    std::filesystem::path dir;
};

TEST_F(FunctionDefineTest, AssignsTheUserIdOnceAndKeepsItAcrossLaunches) {
    // Declared outside both blocks, so the id outlives the first world and can be compared in the
    // second.
    int32_t first = 0;
    {
        engine::World world;
        FunctionDefine* fd = Launch(world);
        first = fd->userId;
        // The id is drawn from 10000 to 49999.
        EXPECT_GE(first, 10000);
        EXPECT_LT(first, 50000);
        EXPECT_EQ(NetWork::HelperFuncs::GetUserId(), first);
    }
    engine::PreferenceStore::SetDefaultPath((dir / "prefs.sqlite").string());  // reopen from disk
    {
        engine::World world;
        EXPECT_EQ(Launch(world)->userId, first) << "a stored id is never redrawn";
    }
}

// An id of 0 is treated like a missing one: a new id is drawn and written back over the stored 0.
TEST_F(FunctionDefineTest, AStoredZeroCountsAsUnassigned) {
    auto& store = engine::PreferenceStore::Default();
    store.SetInt(FunctionDefine::kUserIdKey, 0);
    store.Save();
    engine::World world;
    EXPECT_GE(Launch(world)->userId, 10000);
    EXPECT_EQ(store.GetInt(FunctionDefine::kUserIdKey), FunctionDefine::Instance->userId);
}

TEST_F(FunctionDefineTest, EventsReachTheirListenersOnly) {
    engine::World world;
    FunctionDefine* fd = Launch(world);
    auto pack = std::make_shared<NetWork::Commodity>();
    pack->id = 3;
    int paid = 0, failed = 0;
    // The handle is needed later to detach this listener.
    auto handle = fd->chargeSuccessCallBackParams1.Attach([&](std::shared_ptr<NetWork::Commodity> c) {
        EXPECT_EQ(c, pack);
        ++paid;
    });
    fd->OnChargeSucc(pack);
    fd->OnChargeFailed(pack, 1, "declined", false);  // no failure listener: only the log line
    fd->chargeSuccessCallBackParams1.Detach(handle);
    // Sent after the detach, so the count must stay at 1.
    fd->OnChargeSucc(pack);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(FunctionDefineTest, SettingsFillTheFieldsAndSecretsComeFromTheEnvironment) {
    // The file also offers an authKey, which must lose to the value from the environment.
    std::ofstream(dir / "settings.json") << R"({"payCenterUrl": "http://127.0.0.1:9/", "isPayCenter": true,
        "payCenterAppKey": "app-1", "serverEmail": "help@example.com", "authKey": "must-not-be-used"})";
    engine::Settings settings;
    ASSERT_TRUE(settings.Load((dir / "settings.json").string()));
    // Set before the launch and ApplySettings, so it is in place whenever the key is read.
    setenv("DASHVALE_AUTH_KEY", "sign-key", 1);
    engine::World world;
    FunctionDefine* fd = Launch(world);
    fd->ApplySettings(settings);
    // The environment belongs to the process, so the variable is removed before another test can
    // see it.
    unsetenv("DASHVALE_AUTH_KEY");
    EXPECT_EQ(fd->payCenterUrl, "http://127.0.0.1:9") << "no trailing slash";
    EXPECT_TRUE(fd->isPayCenter);
    EXPECT_EQ(fd->payCenterAppKey, "app-1");
    EXPECT_EQ(fd->serverEmail, "help@example.com");
    EXPECT_EQ(fd->authKey, "sign-key");
}

}  // namespace
