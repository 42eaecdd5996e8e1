/*
 * Checks layer names and masks, rays, sphere overlaps, and that queries keep up with objects moved
 * by code. The `Queries` fixture puts three walls on different layers along +z, and its tests
 * query them without stepping the World, so a collider must be found as soon as it is created. The
 * last test steps a World and asks from inside FixedUpdate, where the order of callbacks within a
 * frame decides what is seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

using namespace engine;
using namespace physics_test;

namespace {

TEST(Layers, NamesMasksAndUnknownNames) {
    const char* names[] = {"Default", "QRX-Hero", "QRX-Terrain", "QRX-Barrier", "QRX-Night"};
    // A layer's number is its place in this list, and the masks below are built from those
    // numbers.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(LayerMask::NameToLayer(names[i]), i);
        EXPECT_EQ(LayerMask::LayerToName(i), names[i]);
    }
    EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
    EXPECT_EQ(LayerMask::GetMask("QRX-Hero", "QRX-Barrier"), (1 << 1) | (1 << 3));
    ErrorCapture errors;
    // An unknown name adds no bit and logs one line, while the known name beside it still counts.
    EXPECT_EQ(LayerMask::GetMask({"QRX-Night", "Nope"}), 1 << 4);
    EXPECT_EQ(errors.lines.size(), 1u);
}

class Queries : public ::testing::Test {
  protected:
    void SetUp() override {
        // Three walls across the +z ray from the origin, nearest first.
        near_ = Box("Near", {0, 0, 5}, {2, 2, 1});
        middle_ = Box("Middle", {0, 0, 10}, {2, 2, 1});
        middle_->layer = LayerMask::NameToLayer("QRX-Barrier");
        far_ = Box("Far", {0, 0, 15}, {2, 2, 1});
        far_->layer = LayerMask::NameToLayer("QRX-Terrain");
    }
    // A member, so it exists before SetUp makes the walls and is new for each test; settings
    // changed in one test do not rest on another's World.
    World world_;
    GameObject* near_;
    GameObject* middle_;
    GameObject* far_;
};

TEST_F(Queries, RaycastReturnsTheNearestHitOnTheMaskedLayers) {
    struct Case {
        int mask;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // Walls are 1 thick, so the near faces lie half a unit before the centres: 4.5, 9.5 and 14.5.
    // The 9.0 limit ends just short of Middle's face, and an infinite limit has to work like a
    // long one.
    const Case cases[] = {
        {Physics::AllLayers, 100, "Near", 4.5f},
        {LayerMask::GetMask("QRX-Barrier", "QRX-Terrain"), 100, "Middle", 9.5f},
        {LayerMask::GetMask("QRX-Terrain"), std::numeric_limits<float>::infinity(), "Far", 14.5f},
        {LayerMask::GetMask("QRX-Hero"), 100, nullptr, 0},
        {LayerMask::GetMask("QRX-Barrier"), 9.0f, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected : "none");
        RaycastHit hit;
        // The direction has length 2 on purpose: distances must come out in world units, so Near
        // is at 4.5 and not 2.25.
        bool found = Physics::Raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask, hit);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.gameObject->name, c.expected);
        EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<Collider>());
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at the origin and runs along z, so the point's z equals the distance.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
        EXPECT_EQ(hit.rigidbody, nullptr);
    }
}

TEST_F(Queries, RaysSkipTriggersOnRequestAndTheColliderTheyStartIn) {
    GameObject* gate = Box("Gate", {0, 0, 2}, {2, 2, 0.5f});
    gate->GetComponent<Collider>()->isTrigger = true;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, hit));
    EXPECT_EQ(hit.gameObject, gate) << "triggers are met by default";
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, hit,
                                 QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject, near_);
    // Changes what a ray does when the call names no trigger choice. The next two calls show the
    // new default, then an explicit Collide overriding it, just as Ignore overrode the old default
    // above.
    Physics::SetQueriesHitTriggers(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, hit));
    EXPECT_EQ(hit.gameObject, near_);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers, hit,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject, gate);

    // Starts at the centre of Near, which spans 4.5 to 5.5, so Middle is the first wall met from
    // outside.
    ASSERT_TRUE(Physics::Raycast({0, 0, 5}, {0, 0, 1}, 100, Physics::AllLayers, hit));
    EXPECT_EQ(hit.gameObject, middle_) << "a ray starting inside Near does not meet it";

    ErrorCapture errors;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 100, Physics::AllLayers, hit));
    EXPECT_FALSE(Physics::Raycast({0, std::nanf(""), 0}, {0, 0, 1}, 100, Physics::AllLayers, hit));
    // One line for both calls: the zero direction returns false silently, the NaN returns false
    // and logs.
    EXPECT_EQ(errors.lines.size(), 1u)
        << "a NaN is a bug worth a line; a zero direction simply meets nothing";
}

// Exact, not by bounding boxes: the shield and the continue clear the track with one query.
TEST_F(Queries, OverlapSphereFindsExactlyTheCollidersWithinTheRadius) {
    // This scene sits around z = -20, well away from the fixture's walls, so they cannot enter the
    // results.
    GameObject* inside = GameObject::Create("Inside");
    inside->transform()->SetPosition({0, 2.4f, -20});  // surface 1.9 from the centre
    inside->AddComponent<SphereCollider>()->radius = 0.5f;
    GameObject* outside = GameObject::Create("Outside");
    outside->transform()->SetPosition({0, -2.6f, -20});  // surface 2.1 away
    outside->AddComponent<SphereCollider>()->radius = 0.5f;
    // The nearest corner is at (1.5, 1.5) from the centre, and the square root of 1.5² + 1.5² is
    // 2.12, over the radius of 2. A test of bounding boxes alone would let it in.
    Box("Corner", {2, 2, -20}, {1, 1, 1});  // its box overlaps the query's, its nearest corner is 2.12 away
    Box("Near corner", {-1.8f, -1.8f, -20}, {1, 1, 1});  // nearest corner 1.84 away
    // Encloses the whole query sphere, with its faces 5 units from the centre, so it is found
    // because colliders count as solid, not as surfaces.
    GameObject* around = Box("Around", {0, 0, -20}, {10, 10, 10});
    around->layer = LayerMask::NameToLayer("QRX-Night");
    Ball("Body", {2.2f, 0, -20})->GetComponent<Rigidbody>()->useGravity =
        false;  // a body's collider counts too

    auto names = [](const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(c->gameObject()->name);
        return out;
    };
    std::vector<Collider*> found = Physics::OverlapSphere({0, 0, -20}, 2.0f);
    // Results come in the order of instance ids, which here is the order of creation, so the list
    // can be compared directly.
    EXPECT_EQ(names(found), (std::vector<std::string>{"Inside", "Near corner", "Around", "Body"}));
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), [](Collider* a, Collider* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    }));

    std::vector<Collider*> reused;
    reused.reserve(8);
    // Room for 8 was reserved and three are found, so the vector has no need to reallocate and the
    // pointer must stay the same.
    const Collider* const* storage = reused.data();
    int count = Physics::OverlapSphereNonAlloc({0, 0, -20}, 2.0f, reused, ~LayerMask::GetMask("QRX-Night"));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(names(reused), (std::vector<std::string>{"Inside", "Near corner", "Body"}));
    EXPECT_EQ(reused.data(), storage) << "filled in place";
    // No hit must also clear the vector, or the three colliders from the call before would remain.
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 50, -20}, 1.0f, reused), 0);
    EXPECT_TRUE(reused.empty());
}

// Track segments are moved every frame by code; a collider must be found where its object is.
TEST(MovingColliders, PlatformMovedTenUnitsIsFoundAtItsNewPlaceNextStep) {
    struct Mover : Component {
        int frame = 0;
        void LateUpdate() override {
            // Moves the parent, not the collider's own object, so the platform has to follow
            // through the hierarchy.
            if (++frame == 3) transform()->Translate({10, 0, 0});
        }
    };
    struct Prober : Component {
        std::vector<std::pair<bool, bool>> seen;  // (hit at the old place, hit at the new place)
        void FixedUpdate() override {
            RaycastHit hit;
            // The platform is 2 wide, covering x from -1 to 1 and later from 9 to 11, so exactly
            // one of the two rays should hit.
            bool oldPlace = Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, Physics::AllLayers, hit);
            bool newPlace = Physics::Raycast({10, 5, 0}, {0, -1, 0}, 10, Physics::AllLayers, hit);
            seen.emplace_back(oldPlace, newPlace);
        }
    };
    World world;
    GameObject* segment = GameObject::Create("Segment");
    segment->AddComponent<Mover>();
    Box("Platform", {0, 0, 0}, {2, 1, 2}, segment);
    auto* prober = GameObject::Create("Prober")->AddComponent<Prober>();
    world.RunFrames(5, kStep);
    ASSERT_EQ(prober->seen.size(), 5u);
    // FixedUpdate runs before LateUpdate in a frame, so the probe of the third frame (index 2)
    // still sees the old place and the move shows from index 3 on.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(prober->seen[i], std::make_pair(true, false)) << "step " << i;
    for (int i = 3; i < 5; ++i) EXPECT_EQ(prober->seen[i], std::make_pair(false, true)) << "step " << i;
}

}  // namespace
