/*
 * Checks the hoverboards in two ways: the catalog entries as the shop uses them (codes, prices,
 * notes), and the models built from those entries, measured vertex by vertex through the probe
 * helpers. The tests walk the catalog instead of a fixed list, so a new board is measured without
 * a change here, though the expected count of codes and notes must then be raised.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ModelProbe.h"
#include "content/models/BoardBuilder.h"
#include "content/models/BoardCatalog.h"
#include "content/models/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace Korvane::Dashvale;
using engine::GameObject;

namespace {

TEST(BoardModel, TenBoardsWithShopIdentities) {
    std::set<std::string> codes;
    std::set<int> notes;
    for (const BoardLook& look : BoardCatalog::Boards()) {
        codes.insert(std::string(look.code));
        notes.insert(look.note);
        if (look.code == "001") {
            EXPECT_EQ(look.cost, 0.0f);
        } else {
            EXPECT_GE(look.cost, 10000.0f) << look.code;
            EXPECT_LE(look.cost, 150000.0f) << look.code;
        }
    }
    EXPECT_EQ(codes.size(), 10u);
    // Codes are padded to three digits: 9 becomes "00" + "9", 10 becomes "0" + "10".
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(codes.count((i < 10 ? "00" : "0") + std::to_string(i))) << i;
    EXPECT_EQ(notes.size(), 10u) << "one description each";
    EXPECT_NE(BoardCatalog::Board("002"), nullptr) << "the first-crash reward";
    EXPECT_EQ(BoardCatalog::Board("011"), nullptr);
}

// Each board rides at the deck height the rider's clips stand on, hovers clear of the ground,
// and has the length and width its look (and its shop description) gives.
TEST(BoardModel, BoardsSitUnderTheRiderAtTheirOwnSize) {
    engine::World world;
    for (const BoardLook& look : BoardCatalog::Boards()) {
        GameObject* board = BoardBuilder::Build(look);
        // The deck without what stands up from it (fins).
        probe::Box deck;
        probe::ForEachVertex(*board, [&](glm::vec3 p) {
            if (p.y < Skeleton::kDeckTop + 0.02f) deck.Add(p);
        });
        // Accepts 0.004 to 0.016 above the deck height. The filter above cuts only at 0.02, so a
        // deck slightly too high is still measured and fails here instead of being filtered away.
        EXPECT_NEAR(deck.max.y, Skeleton::kDeckTop + 0.01f, 0.006f) << look.code;
        EXPECT_GT(probe::Bounds(*board).min.y, 0.04f) << look.code << " hovers";
        EXPECT_NEAR(deck.size().z, look.length, 0.03f) << look.code;
        // Wings and a flared swallowtail stand out past the deck's width.
        const float extra = look.wings                       ? 0.3f
                            : look.tail == BoardEnd::Swallow ? 0.03f
                            : look.bumpers                   ? 0.015f
                                                             : 0.004f;
        // The first matching feature decides the allowance: a board with wings and a swallowtail
        // gets 0.3, not 0.03.
        EXPECT_GE(deck.size().x, look.width - 0.01f) << look.code;
        EXPECT_LE(deck.size().x, look.width + extra) << look.code;
        const GameObject* glow = board->FindChild("Glow");
        ASSERT_NE(glow, nullptr) << look.code;
        EXPECT_GT(glm::length(glow->GetComponent<engine::MeshRenderer>()->material->emissive), 0.3f)
            << look.code;
    }
}

TEST(BoardModel, EveryBoardLooksDifferent) {
    engine::World world;
    // Holds the measurements of one board, so that each pair can be compared after all of them are
    // built.
    struct Seen {
        std::string code;
        std::map<uint32_t, float> colours;
        probe::Box box;
        size_t triangles;
    };
    std::vector<Seen> seen;
    for (const BoardLook& look : BoardCatalog::Boards()) {
        GameObject* board = BoardBuilder::Build(look);
        seen.push_back({std::string(look.code), probe::ColourAreas(*board), probe::Bounds(*board),
                        board->GetComponent<engine::MeshRenderer>()->mesh->triangleCount()});
    }
    // Starting b at a + 1 visits each pair once and never compares a board with itself.
    for (size_t a = 0; a < seen.size(); ++a)
        for (size_t b = a + 1; b < seen.size(); ++b) {
            EXPECT_NE(probe::DominantColour(seen[a].colours), probe::DominantColour(seen[b].colours))
                << seen[a].code << " vs " << seen[b].code;
            EXPECT_GT(probe::ColourDifference(seen[a].colours, seen[b].colours), 0.5f)
                << seen[a].code << " vs " << seen[b].code;
            // Either difference is enough: two boards of equal size pass if their triangle counts
            // differ. Sizes are compared as vectors, so 0.015 more in length and 0.015 more in
            // width give about 0.021 and count as different.
            const bool otherOutline = glm::length(seen[a].box.size() - seen[b].box.size()) > 0.02f ||
                                      seen[a].triangles != seen[b].triangles;
            EXPECT_TRUE(otherOutline) << seen[a].code << " and " << seen[b].code << " share a shape";
        }
}

}  // namespace
