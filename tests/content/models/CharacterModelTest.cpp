/*
 * Checks the built bodies and the gear they wear against what the game expects of them: size, bone
 * names, colours, shop entries and fit. Bodies come from the builders, are measured with the probe
 * helpers, and where a pose matters are first animated by stepping the fixture's world. The gear
 * tests extend the same fixture with helpers that hang a model under its mount bone and move a
 * body to a chosen moment of a clip, so gear is measured in the place it takes on the moving body.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ModelProbe.h"
#include "content/models/BoardBuilder.h"
#include "content/models/CharacterBuilder.h"
#include "content/models/CharacterCatalog.h"
#include "content/models/ChaserClipLibrary.h"
#include "content/models/GearBuilder.h"
#include "content/models/GearMounts.h"
#include "content/models/HeroClipLibrary.h"
#include "content/models/PatrolCarBuilder.h"
#include "content/models/Pose.h"
#include "content/models/Skeleton.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace Korvane::Dashvale;
using engine::AnimationPlayer;
using engine::GameObject;

namespace {

// The bones the game finds by name: the rig, and the gear bones the attached models go on.
const char* const kBoneNames[] = {"Hips",      "Torso",     "Head",      "UpperArmL", "LowerArmL", "HandL",
                                  "UpperArmR", "LowerArmR", "HandR",     "UpperLegL", "LowerLegL", "FootL",
                                  "UpperLegR", "LowerLegR", "FootR",     "BoneSkis",  "BoneRide",  "BoneBack",
                                  "BoneHandL", "BoneHandR", "BoneFootL", "BoneFootR"};

// Names the game gives attached models and removes by name: no part of a body may carry one.
const char* const kAttachedNames[] = {"Skis",   "ShoeLeft", "ShoeRight", "Magnet",
                                      "Rocket", "Cable",    "Parasol"};

class CharacterModel : public ::testing::Test {
  protected:
    // GoogleTest makes a new fixture object for each test, so bodies built in one test are not
    // there in the next.
    engine::World world;

    // The chaser comes last, after the heroes in catalog order. Tests that loop over this list
    // therefore hold the chaser to the same rules as the heroes.
    std::vector<GameObject*> Cast() {
        std::vector<GameObject*> cast;
        for (const CharacterLook& look : CharacterCatalog::Heroes())
            cast.push_back(CharacterBuilder::BuildHero(look.code));
        cast.push_back(CharacterBuilder::BuildChaser());
        return cast;
    }
};

TEST_F(CharacterModel, EveryBodyStandsAboutOnePointEightTallOnTheGround) {
    for (GameObject* body : Cast()) {
        const probe::Box b = probe::Bounds(*body);
        EXPECT_NEAR(b.min.y, 0.0f, 0.01f) << body->name << " stands on y = 0";
        EXPECT_GE(b.max.y, 1.72f) << body->name;
        EXPECT_LE(b.max.y, 1.92f) << body->name;
        EXPECT_LT(b.size().x, 0.8f) << body->name << ": arms down, not spread";
        EXPECT_LT(b.size().z, 0.6f) << body->name;
    }
}

TEST_F(CharacterModel, BonesAreFoundByNameOnceAndNoPartTakesAnAttachedModelsName) {
    for (GameObject* body : Cast()) {
        for (const char* bone : kBoneNames) {
            // Exactly one: with two nodes of the same name, it would depend on the search order
            // which of them the gear ends up on.
            EXPECT_EQ(probe::CountNamed(*body, bone), 1) << body->name << " " << bone;
            EXPECT_NE(probe::FindByName(*body, bone), nullptr) << body->name << " " << bone;
        }
        for (const char* attached : kAttachedNames)
            EXPECT_EQ(probe::CountNamed(*body, attached), 0) << attached;
        // The board bone is empty until a board is attached: the spare-board switch reads that.
        EXPECT_TRUE(probe::FindByName(*body, "BoneSkis")->children().empty());
        EXPECT_NE(body->GetComponent<AnimationPlayer>(), nullptr);
    }
}

TEST_F(CharacterModel, TheSevenHaveTheirOwnColourSchemes) {
    std::vector<GameObject*> cast = Cast();
    std::vector<std::map<uint32_t, float>> schemes;
    for (GameObject* body : cast) schemes.push_back(probe::ColourAreas(*body));
    // The list includes the chaser, so each hero must also differ in colour from the chaser, not
    // just from the other heroes.
    for (size_t a = 0; a < cast.size(); ++a)
        for (size_t b = a + 1; b < cast.size(); ++b) {
            EXPECT_GT(probe::ColourDifference(schemes[a], schemes[b]), 0.5f)
                << cast[a]->name << " vs " << cast[b]->name;
            EXPECT_NE(probe::DominantColour(schemes[a]), probe::DominantColour(schemes[b]))
                << cast[a]->name << " vs " << cast[b]->name;
        }
}

TEST_F(CharacterModel, CatalogGivesShopIdentities) {
    std::set<std::string> codes, bodies;
    std::set<int> notes;
    for (const CharacterLook& look : CharacterCatalog::Heroes()) {
        codes.insert(std::string(look.code));
        bodies.insert(std::string(look.codeBody));
        notes.insert(look.note);
        if (look.code == "001") {
            EXPECT_EQ(look.cost, 0.0f);
        } else {
            EXPECT_GE(look.cost, 10000.0f) << look.code;
            EXPECT_LE(look.cost, 150000.0f) << look.code;
        }
    }
    // Sets drop duplicates, so a code used twice in place of another leaves one missing and the
    // comparison fails. The same holds for the notes, which run from 0 while the codes run from 1.
    EXPECT_EQ(codes, (std::set<std::string>{"001", "002", "003", "004", "005", "006", "007"}));
    EXPECT_EQ(bodies.size(), 7u);
    EXPECT_EQ(notes, (std::set<int>{0, 1, 2, 3, 4, 5, 6})) << "one description each";
    EXPECT_EQ(CharacterCatalog::Heroes().front().code, "001");
    // An unknown code gives null from the catalog and from the builder alike, so callers can test
    // the pointer.
    EXPECT_EQ(CharacterCatalog::Hero("008"), nullptr);
    EXPECT_EQ(CharacterBuilder::BuildHero("008"), nullptr);
}

// A copy plays on its own nodes; the original stands still.
TEST_F(CharacterModel, ACopyAnimatesItsOwnNodes) {
    GameObject* original = CharacterBuilder::BuildHero("003");
    GameObject* copy = GameObject::Instantiate(*original);
    copy->transform()->SetPosition({3, 0, 0});
    auto* player = copy->GetComponent<AnimationPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->clipCount(), original->GetComponent<AnimationPlayer>()->clipCount());
    const std::string arm = std::string(Skeleton::Path(Bone::UpperArmL));
    // Both rotations are taken before anything plays; they are the rest poses that the later
    // checks compare with.
    const glm::quat originalArm = original->FindChild(arm)->transform()->localRotation();
    const glm::quat copiedArm = copy->FindChild(arm)->transform()->localRotation();

    ASSERT_TRUE(player->Play("RunNormal", 1.75f, true));
    world.RunFor(0.2f);
    // The inverse of the old rotation times the new one is the turn between them, and its angle
    // tells how far the arm moved, whatever the axis.
    EXPECT_GT(glm::degrees(
                  glm::angle(glm::inverse(copiedArm) * copy->FindChild(arm)->transform()->localRotation())),
              10.0f);
    // Exact equality is meant here: nothing may write to the original's nodes, so not even
    // rounding can creep in.
    EXPECT_EQ(original->FindChild(arm)->transform()->localRotation(), originalArm);
    EXPECT_FALSE(original->GetComponent<AnimationPlayer>()->isPlaying());
}

// Gear placed as the game places it (a copy under the named bone at the body's local point,
// angle and scale) sits where it is worn.
class GearFit : public CharacterModel {
  protected:
    // Hangs the model under the bone its mount names and returns it for measuring. Failures are
    // reported with EXPECT because GoogleTest's fatal ASSERT macros work only in functions
    // returning void. The item name also becomes the node's name, as the game finds attached
    // models by it.
    GameObject* Wear(GameObject* body, const char* item, GameObject* model) {
        GearMount m;
        EXPECT_TRUE(GearMounts::Find(item, CodeBody(body), m)) << item;
        // The probe's search returns a pointer to const, but the bone is about to get a child.
        GameObject* bone = const_cast<GameObject*>(probe::FindByName(*body, m.nameBoneAdd));
        EXPECT_NE(bone, nullptr) << m.nameBoneAdd;
        model->SetParent(bone, false);
        model->name = item;
        // Point, angle and scale are relative to the bone, so they are set after the parent.
        model->transform()->SetLocalPosition(m.localPoint);
        model->transform()->SetLocalEulerAngles(m.localAngle);
        model->transform()->SetLocalScale(m.localScale);
        return model;
    }
    // Maps a built body back to its catalog entry through the node name. A body that matches no
    // hero, such as the chaser, gives an empty code.
    std::string_view CodeBody(GameObject* body) {
        for (const CharacterLook& look : CharacterCatalog::Heroes())
            if (look.nodeName == body->name) return look.codeBody;
        return {};
    }
    // `at` is a fraction of the clip, not a time. The clip plays at speed 1, so fraction times
    // length is the world time to advance: 0.25 of a clip of 0.8 s is a step of 0.2 s.
    void Pose(GameObject* body, const char* clip, float at) {
        auto* player = body->GetComponent<AnimationPlayer>();
        player->Play(clip, 1.0f, true);
        world.Step(0.0f);
        world.Step(at * player->GetClip(clip)->length());
    }
};

TEST_F(GearFit, EveryItemHasAMountOnEveryBody) {
    // One mount for each of the seven bodies; a new hero needs an entry under each of these items.
    for (const char* item : {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Cable"})
        EXPECT_EQ(GearMounts::For(item).size(), 7u) << item;
    GearMount m;
    // Either half of the key can fail the lookup: first an item without mounts, then a body code
    // that does not exist.
    EXPECT_FALSE(GearMounts::Find("Umbrella", "N01", m));
    EXPECT_FALSE(GearMounts::Find("Skis", "X99", m));
}

TEST_F(GearFit, SneakersCoverTheFeetAndStandOnTheGround) {
    for (const CharacterLook& look : CharacterCatalog::Heroes()) {
        GameObject* body = CharacterBuilder::BuildHero(look.code);
        for (Side side : {Side::Left, Side::Right}) {
            const bool left = side == Side::Left;
            // Measured before the shoe is put on, so the shoe cannot count as part of the foot it
            // has to cover.
            const probe::Box foot =
                probe::Bounds(*body->FindChild(Skeleton::Path(left ? Bone::FootL : Bone::FootR)));
            const GameObject* shoe = Wear(body, left ? "ShoeLeft" : "ShoeRight", GearBuilder::Sneaker(side));
            const probe::Box s = probe::Bounds(*shoe);
            // Axes 0 and 2 are x and z, the outline seen from above. The shoe may fall short of
            // the foot's edge by at most 0.005 on each side; its height is checked separately
            // below.
            for (int axis : {0, 2}) {
                EXPECT_LE(s.min[axis], foot.min[axis] + 0.005f) << look.code;
                EXPECT_GE(s.max[axis], foot.max[axis] - 0.005f) << look.code;
            }
            EXPECT_NEAR(s.min.y, 0.0f, 0.012f) << look.code;
        }
    }
}

// Its harness rests on the outside of whatever the back carries (a pack, a bulky jacket).
TEST_F(GearFit, JetpackRestsOnWhatTheBackCarries) {
    for (const CharacterLook& look : CharacterCatalog::Heroes()) {
        GameObject* body = CharacterBuilder::BuildHero(look.code);
        // Bodies face +z, so the smallest z is the outside of the back. It is read before the
        // jetpack is attached.
        const float back = probe::OwnBounds(*body->FindChild(Skeleton::Path(Bone::Torso))).min.z;
        const GameObject* pack = Wear(body, "Rocket", GearBuilder::Jetpack());
        // Compares the origin of the pack's node, not its bounds, so the model has to be built
        // with its origin where the harness meets the back.
        EXPECT_NEAR(pack->transform()->position().z, back, 0.025f) << look.code;
    }
}

TEST_F(GearFit, MagnetIsHeldOutAheadWhileRunning) {
    GameObject* body = CharacterBuilder::BuildHero("001");
    const GameObject* magnet = Wear(body, "Magnet", GearBuilder::Magnet());
    // Four moments spread over the cycle, so that a swing of the arm cannot carry the magnet back
    // to the body unnoticed.
    for (float at : {0.0f, 0.25f, 0.5f, 0.75f}) {
        Pose(body, "RunMagnet", at);
        const probe::Box m = probe::Bounds(*magnet);
        EXPECT_GT(m.max.z, probe::OwnBounds(*body->FindChild("Hips/Torso")).max.z + 0.5f) << at;
        EXPECT_GT(m.min.y, 0.8f) << at;
    }
}

TEST_F(GearFit, RiderSitsOnTheHoverbikeWithHandsOnTheBars) {
    GameObject* body = CharacterBuilder::BuildHero("001");
    GameObject* bike = Wear(body, "Cable", GearBuilder::Hoverbike());
    const GameObject* pelvis = body->FindChild("Hips");
    for (float at : {0.0f, 0.3f, 0.6f}) {
        Pose(body, "RunCable", at);
        // Both matrices are read anew after each pose, because the clip moves the pelvis and the
        // bone the bike hangs on.
        const glm::mat4 toBike = bike->transform()->worldToLocalMatrix();
        const glm::mat4 m = pelvis->transform()->localToWorldMatrix();
        float seat = 1e9f;
        // Each vertex goes from the pelvis to the world and from there into the bike's space. The
        // lowest one is where the rider touches the seat, and it is compared with a seat height
        // given in that same space.
        for (const auto& v : pelvis->GetComponent<engine::MeshRenderer>()->mesh->vertices())
            seat = std::min(seat, glm::vec3(toBike * m * glm::vec4(v.position, 1)).y);
        EXPECT_NEAR(seat, Skeleton::kSeatTop, 0.03f) << at;
        for (std::string_view palm : {Skeleton::kBoneHandL, Skeleton::kBoneHandR}) {
            const glm::vec3 p(toBike * glm::vec4(probe::FindByName(*body, palm)->transform()->position(), 1));
            // Only height and forward distance are compared. The hands hold the bar on opposite
            // sides, so x differs between them and is left out.
            EXPECT_LT(glm::distance(glm::vec2(p.y, p.z), glm::vec2(0.98f, 0.42f)), 0.1f)
                << palm << " at " << at;
        }
    }
}

TEST(PatrolCar, ParksOnItsWheelsWithItsLampsLit) {
    engine::World world;
    GameObject* car = PatrolCarBuilder::Build();
    const probe::Box b = probe::Bounds(*car);
    EXPECT_NEAR(b.min.y, 0.0f, 0.01f);
    EXPECT_NEAR(b.size().z, 4.24f, 0.1f);
    EXPECT_NEAR(b.size().x, 1.95f, 0.1f);
    for (const char* lamp : {"LightAmber", "LightBlue", "Headlights", "TailLights"}) {
        // Fatal on a missing lamp, since the next line reads its material. An emissive colour of
        // 0.2 in each channel has length 0.35 and counts as lit.
        const GameObject* node = car->FindChild(lamp);
        ASSERT_NE(node, nullptr) << lamp;
        EXPECT_GT(glm::length(node->GetComponent<engine::MeshRenderer>()->material->emissive), 0.3f) << lamp;
    }
}

}  // namespace
