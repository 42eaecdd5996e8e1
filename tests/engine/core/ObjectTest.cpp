/*
 * Checks how game objects are copied, destroyed, found, parented and carried across scene loads,
 * and how random draws behave. Objects are created through static calls while a World is alive on
 * the test's stack. Ref handles are used where an object is expected to vanish, because they can
 * still be asked after it is gone. Destruction and scene changes are checked after the world has
 * been stepped.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Holds a reference to an object, one to a component and a list of references, so that a copy has
// to repoint each of these forms. The plain value shows that ordinary fields are copied too.
class Link : public Component {
  public:
    Ref<GameObject> target;
    Ref<Link> peer;
    std::vector<Ref<Transform>> points;
    int value = 0;
};

// Compares each axis separately, with a tolerance of 1e-4 for rounding in the transform maths.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST(Objects, InstantiateRepointsReferencesInsideTheCopyOnly) {
    World world;
    auto* outside = GameObject::Create("Outside");
    auto* root = GameObject::Create("Root");
    auto* child = GameObject::Create("Child", root);
    auto* rootLink = root->AddComponent<Link>();
    auto* childLink = child->AddComponent<Link>();
    rootLink->target = child;
    rootLink->peer = childLink;
    // One target inside the copied subtree and one outside it, in the same list: the first must be
    // repointed, the second kept.
    rootLink->points = {child->transform(), outside->transform()};
    childLink->target = outside;
    childLink->value = 7;

    GameObject* copy = GameObject::Instantiate(*root);
    auto* copyLink = copy->GetComponent<Link>();
    GameObject* copyChild = copy->FindChild("Child");
    ASSERT_NE(copyChild, nullptr);
    // If the copy shared the original's child, the pointer checks below would pass without proving
    // anything.
    ASSERT_NE(copyChild, child);
    EXPECT_EQ(copyLink->target.get(), copyChild);
    EXPECT_EQ(copyLink->peer.get(), copyChild->GetComponent<Link>());
    EXPECT_EQ(copyLink->points[0].get(), copyChild->transform());
    EXPECT_EQ(copyLink->points[1].get(), outside->transform()) << "references leaving the subtree stay";
    EXPECT_EQ(copyChild->GetComponent<Link>()->target.get(), outside);
    EXPECT_EQ(copyChild->GetComponent<Link>()->value, 7);
    EXPECT_EQ(rootLink->target.get(), child) << "the original is untouched";
}

TEST(Objects, InstantiateWithPlacementAndParent) {
    World world;
    auto* parent = GameObject::Create("P");
    parent->transform()->SetPosition({10, 0, 0});
    auto* original = GameObject::Create("O");
    // The quaternion takes w first, so this is the identity rotation. The position is in world
    // space: under a parent at x = 10, world x = 1 becomes local x = 1 - 10 = -9.
    GameObject* copy = GameObject::Instantiate(*original, {1, 2, 3}, glm::quat(1, 0, 0, 0), parent);
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_TRUE(Near(copy->transform()->position(), {1, 2, 3}));
    EXPECT_TRUE(Near(copy->transform()->localPosition(), {-9, 2, 3}));
}

TEST(Objects, DestroyedObjectReadsAsMissingAfterTheFrame) {
    World world;
    auto* a = GameObject::Create("A");
    auto* b = GameObject::Create("B", a);
    // After the step the raw pointers a and b must not be used any more, so the later checks go
    // through these handles.
    Ref<GameObject> refA = a, refB = b;
    Ref<Link> refLink = b->AddComponent<Link>();
    Object::Destroy(a);
    EXPECT_TRUE(refA) << "still there until the frame ends";
    world.Step(0.016f);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB) << "children go with their parent";
    EXPECT_FALSE(refLink);
    EXPECT_EQ(refB.get(), nullptr);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

TEST(Objects, DelayedDestroyRunsOnTheGameClock) {
    World world;
    Ref<GameObject> a = GameObject::Create("A");
    Object::Destroy(a.get(), 0.5f);
    // Eight frames reach 0.4 s, short of the 0.5 s delay. The next three reach 0.55 s, one frame
    // past it, so rounding in the summed time cannot decide the result.
    world.RunFor(0.4f, 0.05f);
    EXPECT_TRUE(a);
    world.RunFor(0.15f, 0.05f);
    EXPECT_FALSE(a);
}

TEST(Objects, FindByChildPathAndActiveRules) {
    World world;
    auto* canvas = GameObject::Create("Canvas");
    auto* panel = GameObject::Create("Panel", canvas);
    auto* label = GameObject::Create("Label", panel);
    EXPECT_EQ(canvas->FindChild("Panel/Label"), label);
    EXPECT_EQ(canvas->FindChild("Panel/Missing"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Label"), label);
    EXPECT_EQ(GameObject::Find("Label"), label);
    // Only the middle object is switched off. Label keeps its own flag, yet the global search
    // skips it because an ancestor is inactive.
    panel->SetActive(false);
    EXPECT_EQ(canvas->FindChild("Panel/Label"), label) << "child paths find inactive objects";
    EXPECT_EQ(GameObject::Find("Label"), nullptr) << "global search only finds active ones";
}

TEST(Objects, TransformHierarchyAndReparenting) {
    World world;
    auto* parent = GameObject::Create("P");
    parent->transform()->SetPosition({0, 0, 10});
    parent->transform()->SetEulerAngles({0, 90, 0});
    auto* child = GameObject::Create("C", parent);
    child->transform()->SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(Near(child->transform()->position(), {1, 0, 10}));  // +z turned 90° about y is +x
    EXPECT_TRUE(Near(child->transform()->eulerAngles(), {0, 90, 0}));

    // True keeps the world placement. With no parent left, local and world position are the same,
    // so the local position becomes (1, 0, 10).
    child->SetParent(nullptr, true);
    EXPECT_TRUE(Near(child->transform()->position(), {1, 0, 10}));
    // False keeps the local numbers and lets the world position change. The parent's 90° turn
    // takes (1, 0, 10) to (10, 0, -1), and its offset of 10 along z gives (10, 0, 9).
    child->SetParent(parent, false);
    EXPECT_TRUE(Near(child->transform()->localPosition(), {1, 0, 10}));
    EXPECT_TRUE(Near(child->transform()->position(), {10, 0, 9}));

    auto* e = GameObject::Create("E");
    // Three different angles, so an axis swapped between setting and reading would show.
    e->transform()->SetLocalEulerAngles({30, 45, 60});
    EXPECT_TRUE(Near(e->transform()->localEulerAngles(), {30, 45, 60}));
}

TEST(Objects, ScenesReplaceTheirObjectsAndKeepSurvivors) {
    World world;
    int built = 0;
    world.RegisterScene("Main", [&](Scene&) {
        // Counts the builder's runs, to show that one load builds the scene exactly once.
        ++built;
        GameObject::Create("MainRoot");
    });
    auto* keeper = GameObject::Create("Keeper");
    keeper->DontDestroyOnLoad();
    Ref<GameObject> doomed = GameObject::Create("Doomed");
    EXPECT_TRUE(world.LoadScene("Main"));
    world.Step(0.016f);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_NE(GameObject::Find("MainRoot"), nullptr);
    EXPECT_EQ(world.activeScene().name(), "Main");
    // A name that was not registered is refused through the return value.
    EXPECT_FALSE(world.LoadScene("Nowhere"));
}

TEST(RandomDraws, RangesAndSeeding) {
    Random::InitState(42);
    int first = Random::Range(0, 1000);
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), first) << "same seed, same sequence";
    bool sawZero = false, sawTwo = false;
    // Both start at the wrong end of the range, so the first draw replaces them.
    float lo = 1, hi = 0;
    // Enough draws to come near both ends: the chance that 20000 uniform values all miss the
    // lowest thousandth is about 2 in a billion. The fixed seed makes the outcome the same on each
    // run.
    for (int i = 0; i < 20000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3) << "the upper bound is excluded";
        sawZero |= v == 0;
        sawTwo |= v == 2;
        float f = Random::Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        float u = Random::value();
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_TRUE(sawZero && sawTwo);
    // Equal bounds leave no value once the upper one is excluded, so this case has to return the
    // bound itself.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

}  // namespace
