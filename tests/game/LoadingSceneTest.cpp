/*
 * Tests the loading phase, in which CreatePoolTerrains builds the track segments, LoadController
 * fills a bar from that progress and the main scene then opens. The fixture tests run the whole
 * game: one samples the bar frame by frame, the other inspects the pools after the scene change.
 * The remaining tests drive the builder alone in a bare world, where CallStart has to come before
 * the first step.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/GameFixture.h"
#include "content/track/TrackLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/CreatePoolTerrains.h"
#include "game/LoadController.h"
#include "game/TerrainController.h"
#include "game/TerrainInformation.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;

class LoadingScene : public scenetest::GameFixture {};

// Whether the main scene's track has taken `segment` out of its pool.
bool OnTrack(const GameObject* segment) {
    // An empty reference or a controller of another type gives null here, which counts as nothing
    // being on the track.
    const auto* track = dynamic_cast<const TerrainController*>(Modules::terrainController.get());
    if (!track) return false;
    // Segments are compared by address, since two pooled segments may carry the same code.
    for (const auto& shown : track->listShowTerrain)
        if (shown.get() == segment) return true;
    return false;
}

// The bar follows the pool builder and is exactly full once the last segment exists; the main
// scene opens 1.2 s of game time after that, never earlier.
TEST_F(LoadingScene, TheBarFillsWithTheLastSegmentAndTheMainSceneFollows1point2SecondsLater) {
    Launch();
    GameObject* pool = host->world().activeScene().FindRoot("PoolTerrains");
    ASSERT_NE(pool, nullptr);
    auto* builder = pool->GetComponent<CreatePoolTerrains>();
    auto* controller = host->world().activeScene().FindRoot("LoadController")->GetComponent<LoadController>();
    engine::Image* bar = controller->imgProgress.get();
    ASSERT_NE(bar, nullptr);

    // A value of -1 means not seen yet. Each moment is recorded once, and the loop gives up after
    // 600 frames.
    float builtAt = -1.0f, fullAt = -1.0f, openedAt = -1.0f;
    for (int frame = 0; frame < 600 && openedAt < 0.0f; ++frame) {
        // Read before the step, so that the frame which fills the bar can be shown to have begun
        // below 1.
        const float before = bar->fillAmount;
        Step();
        // This comes before any further use of the bar, a raw pointer taken from the loading scene
        // that must not be read once another scene is active.
        if (host->activeSceneName() == "MainGame") {
            openedAt = engine::Time::time;
            break;
        }
        // The test for a total above 0 is needed because 0 of 0 would otherwise look like a
        // finished build before anything is counted.
        if (builtAt < 0.0f && builder->totalObject > 0 && builder->runTime == builder->totalObject)
            builtAt = engine::Time::time;
        if (fullAt < 0.0f && bar->fillAmount >= 1.0f) {
            fullAt = engine::Time::time;
            EXPECT_LT(before, 1.0f);
            EXPECT_EQ(bar->fillAmount, 1.0f) << "exactly full, not past it";
            EXPECT_EQ(bar->color, controller->colorEnd);
        }
        if (builtAt < 0.0f) {
            EXPECT_LT(bar->fillAmount, 1.0f) << "full before the last segment, at " << engine::Time::time;
        }
    }
    ASSERT_GT(builtAt, 0.0f);
    ASSERT_GT(fullAt, 0.0f);
    ASSERT_GT(openedAt, 0.0f) << "the main scene never opened";
    const TrackLayout layout = TrackLayout::Load(TrackLayout::DefaultFolder());
    size_t codes = 0;
    // Codes are summed over all themes with repeats included, because a repeated code is built
    // again as its own segment.
    for (const TrackTheme& theme : layout.themes()) codes += theme.listTerrain.size();
    EXPECT_EQ(builder->totalObject, static_cast<int>(codes)) << "one pool entry per code of the track data";
    EXPECT_GE(builtAt, 1.0f) << "building starts after the first second";
    // Both moments are sampled only after a whole Step, so the limit allows two frames on top of
    // the 0.02 s.
    EXPECT_LE(fullAt - builtAt, 0.02f + 2 * kDt) << "the next check shows it";
    EXPECT_GE(openedAt - fullAt, 1.2f - 1e-4f);
    EXPECT_LE(openedAt - fullAt, 1.2f + 2 * kDt);
}

TEST_F(LoadingScene, ThePoolsOutliveTheSceneOneHiddenSegmentPerCodeInOrder) {
    Launch();
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    GameObject* pool = Modules::poolTerrains.get();
    ASSERT_NE(pool, nullptr) << "the pool object survived the scene change";
    ASSERT_NE(Modules::poolOthers.get(), nullptr);
    EXPECT_EQ(host->world().persistentScene().FindRoot("PoolTerrains"), pool);
    EXPECT_EQ(host->world().activeScene().FindRoot("SegmentTemplates"), nullptr)
        << "the templates went with the scene";

    const auto* builder = pool->GetComponent<CreatePoolTerrains>();
    // The sizes must match before the loop uses one index for both lists.
    ASSERT_EQ(builder->listUseTerrain.size(), builder->listSceneTerrain.size());
    EXPECT_EQ(static_cast<int>(pool->children().size()), builder->totalObject);
    for (size_t theme = 0; theme < builder->listUseTerrain.size(); ++theme) {
        const auto& codes = builder->listSceneTerrain[theme].listTerrain;
        const auto& segments = builder->listUseTerrain[theme].listTerrain;
        ASSERT_EQ(segments.size(), codes.size()) << "theme " << theme;
        for (size_t i = 0; i < codes.size(); ++i) {
            GameObject* segment = segments[i].get();
            ASSERT_NE(segment, nullptr);
            EXPECT_EQ(segment->parent(), pool);
            // By now the main scene has taken some segments for its track, so a segment's state is
            // compared with the track's list instead of being expected hidden.
            EXPECT_EQ(segment->activeSelf(), OnTrack(segment)) << "only the track's segments are shown";
            EXPECT_EQ(segment->GetComponent<TerrainInformation>()->codeTerrain, codes[i]);
        }
    }
}

// The builder on its own: one segment per physics step, whatever the frame rate; a code without
// a template leaves an empty place, and a theme without codes keeps its index.
TEST(CreatePoolTerrains, BuildsOneSegmentPerPhysicsStepAndKeepsEveryThemeInItsPlace) {
    engine::World world;
    GameObject* templates = GameObject::Create("Templates");
    templates->SetActive(false);
    GameObject* original = GameObject::Create("Terrain", templates);
    original->AddComponent<TerrainInformation>()->codeTerrain = "A00";
    auto* builder = GameObject::Create("Pool")->AddComponent<CreatePoolTerrains>();
    builder->listTypeTerrain = {original};
    // The themes hold 2, 0 and 2 codes, which makes the total of 4; Z99 counts although it has no
    // template.
    builder->listSceneTerrain = {ListCodeTerrain({"A00", "A00"}), ListCodeTerrain(),
                                 ListCodeTerrain({"Z99", "A00"})};
    builder->CallStart();
    EXPECT_EQ(builder->totalObject, 4);
    EXPECT_FLOAT_EQ(builder->GetPercent(), 0.0f);

    int steps = 0;
    // A frame of 0.05 s holds two or three physics steps of 0.02 s.
    for (int frame = 0; frame < 10 && builder->mesStart; ++frame) {
        // The number of physics steps in a frame comes from how far fixedTime moved: 0.04 s at
        // 0.02 s a step is 2. Rounding is needed because the float quotient may fall just under a
        // whole number.
        const float before = engine::Time::fixedTime;
        world.Step(0.05f);
        steps +=
            static_cast<int>(std::lround((engine::Time::fixedTime - before) / engine::Time::fixedDeltaTime));
        // The last frame can hold more steps than there are codes left. With 2 and then 3 steps
        // the count is 5, while runTime stops at 4.
        EXPECT_EQ(builder->runTime, std::min(steps, 4));
    }
    EXPECT_FLOAT_EQ(builder->GetPercent(), 1.0f);
    ASSERT_EQ(builder->listUseTerrain.size(), 3u);
    EXPECT_EQ(builder->listUseTerrain[0].listTerrain.size(), 2u);
    EXPECT_TRUE(builder->listUseTerrain[1].listTerrain.empty());
    ASSERT_EQ(builder->listUseTerrain[2].listTerrain.size(), 2u);
    // The empty reference keeps the position, so index 1 still belongs to the second code of the
    // theme.
    EXPECT_FALSE(builder->listUseTerrain[2].listTerrain[0]) << "no template has Z99";
    EXPECT_TRUE(builder->listUseTerrain[2].listTerrain[1]);
    EXPECT_NE(builder->listUseTerrain[0].listTerrain[0].get(),
              builder->listUseTerrain[0].listTerrain[1].get())
        << "a repeated code gets an instance of its own";
}

TEST(CreatePoolTerrains, NothingToBuildCountsAsDone) {
    engine::World world;
    auto* builder = GameObject::Create("Pool")->AddComponent<CreatePoolTerrains>();
    // No template and no code is set, so the progress cannot come from dividing by the total; one
    // step must still bring it to 1.
    builder->CallStart();
    world.Step(0.05f);
    EXPECT_FLOAT_EQ(builder->GetPercent(), 1.0f) << "a loading bar waiting for 0 of 0 would never fill";
}

}  // namespace
}  // namespace Korvane::Dashvale
