#include <gtest/gtest.h>

#include <vector>

#include "AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/MoveToMagnet.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;

// The loading scene's pools: coins on segments below a pool root. When the pools are built,
// room is made for every coin to fly at once; coins taken off their segment by the magnet
// then join the scene's roots without the list growing, and go back where they were.
TEST(MoveToMagnet, FlyingCoinsJoinTheRootsInTheRoomMadeWhenThePoolsWereBuilt) {
    engine::World world;
    GameObject* pool = GameObject::Create("PoolTerrains");
    std::vector<GameObject*> coins;
    for (int segment = 0; segment < 4; ++segment) {
        GameObject* parent = GameObject::Create("Segment", pool);
        for (int i = 0; i < 10; ++i) {
            GameObject* coin = GameObject::Create("Coin", parent);
            coin->transform()->SetLocalPosition({0.0f, 1.0f, static_cast<float>(i)});
            MoveToMagnet::Prepare(*coin);
            coins.push_back(coin);
        }
    }
    engine::Scene& scene = world.activeScene();
    const size_t roots = scene.roots().size();
    MoveToMagnet::ReserveFlights(*pool);
    world.RunFrames(2, 1.0f / 60.0f);

    const long before = alloc_counter::Count();
    for (GameObject* coin : coins) {
        auto* mover = coin->GetComponent<MoveToMagnet>();
        mover->Rearm();
        mover->Begin();
    }
    EXPECT_EQ(alloc_counter::Count() - before, 0);
    EXPECT_EQ(scene.roots().size(), roots + coins.size()) << "every flying coin is a root";

    for (GameObject* coin : coins) coin->GetComponent<MoveToMagnet>()->DestroyMe();
    EXPECT_EQ(scene.roots().size(), roots);
    EXPECT_EQ(coins[13]->parent(), pool->children()[1].get());
    EXPECT_EQ(coins[13]->transform()->localPosition(), glm::vec3(0.0f, 1.0f, 3.0f));
}

}  // namespace
}  // namespace Korvane::Dashvale
