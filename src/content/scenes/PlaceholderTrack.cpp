/*
 * Builds a simple track out of boxes for four themes and registers it with the terrain pool. For
 * each theme Fill makes one set of shared meshes and materials, creates the template segments
 * under the holder, and writes a list of terrain codes that refers to some templates twice. Codes
 * tie the two together: the same Code call names a segment and its list entry.
 */
#include "content/scenes/PlaceholderTrack.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/CreatePoolTerrains.h"
#include "game/TerrainInformation.h"

namespace Korvane::Dashvale {
namespace {

constexpr std::array<PlaceholderTrack::Theme, 4> kThemes{{
    {"City street", 'A', 40.0f, 10, 2, false},
    {"Rail yard", 'B', 50.0f, 10, 2, false},
    {"Night market", 'C', 36.0f, 10, 2, false},
    {"Bonus road", 'D', 30.0f, 8, 0, true},
}};

struct Palette {
    glm::vec4 ground, rails, kerb;
    glm::vec3 glow;
};

// Matched to kThemes by position, so both tables must keep the same order and length. The first
// two themes have a black glow and so emit no light.
constexpr std::array<Palette, 4> kPalettes{{
    {{0.36f, 0.34f, 0.33f, 1}, {0.62f, 0.55f, 0.47f, 1}, {0.86f, 0.58f, 0.34f, 1}, {0, 0, 0}},
    {{0.42f, 0.45f, 0.50f, 1}, {0.30f, 0.40f, 0.56f, 1}, {0.55f, 0.66f, 0.80f, 1}, {0, 0, 0}},
    {{0.17f, 0.13f, 0.24f, 1}, {0.95f, 0.30f, 0.70f, 1}, {0.30f, 0.90f, 0.90f, 1}, {0.35f, 0.12f, 0.30f}},
    {{0.90f, 0.74f, 0.30f, 1}, {1.00f, 0.92f, 0.55f, 1}, {0.98f, 0.55f, 0.20f, 1}, {0.20f, 0.15f, 0.05f}},
}};

constexpr float kTrackWidth = 15.0f;
// Three lanes of this width fill kTrackWidth exactly.
constexpr float kLaneSpacing = 5.0f;
constexpr float kGroundDepth = 0.5f;

// Pads to two digits, so 'A' and 3 give "A03". The buffer has room for any int.
std::string Code(char prefix, int index) {
    char code[16];
    std::snprintf(code, sizeof code, "%c%02d", prefix, index);
    return code;
}

// Shared by all segments of a theme, so changing a material on one segment changes its look on the
// others.
struct ThemeParts {
    std::shared_ptr<engine::Mesh> ground, rail, kerb;
    std::shared_ptr<engine::Material> groundLook, railLook, kerbLook;
};

ThemeParts PartsFor(const PlaceholderTrack::Theme& theme, const Palette& palette) {
    ThemeParts parts;
    parts.ground = engine::Mesh::Box({kTrackWidth, kGroundDepth, theme.length});
    parts.rail = engine::Mesh::Box({0.4f, 0.15f, theme.length});
    parts.kerb = engine::Mesh::Box({1.0f, 0.35f, theme.length});
    parts.groundLook =
        std::make_shared<engine::Material>(palette.ground, std::string(theme.name) + " ground");
    parts.railLook = std::make_shared<engine::Material>(palette.rails, std::string(theme.name) + " rails");
    parts.railLook->emissive = palette.glow;
    parts.kerbLook = std::make_shared<engine::Material>(palette.kerb, std::string(theme.name) + " kerb");
    parts.kerbLook->emissive = palette.glow;
    return parts;
}

engine::GameObject* Piece(engine::GameObject* parent, const char* name, glm::vec3 at,
                          const std::shared_ptr<engine::Mesh>& mesh,
                          const std::shared_ptr<engine::Material>& look) {
    engine::GameObject* piece = engine::GameObject::Create(name, parent);
    piece->transform()->SetLocalPosition(at);
    piece->AddComponent<engine::MeshRenderer>(mesh, look);
    return piece;
}

// The caller's index must be unique within the theme, because the code built from it is the
// segment's identity in TerrainInformation.
engine::GameObject* Segment(engine::GameObject& holder, const PlaceholderTrack::Theme& theme,
                            const ThemeParts& parts, int index) {
    const std::string code = Code(theme.prefix, index);
    engine::GameObject* segment = engine::GameObject::Create("Terrain" + code, &holder);
    auto* info = segment->AddComponent<TerrainInformation>();
    info->codeTerrain = code;
    info->lengthTerrain = theme.length;
    info->supportMenu = !theme.bonus;
    info->containDisplays = engine::GameObject::Create("ContainDisplays", segment);
    info->containInsteads = engine::GameObject::Create("ContainInsteads", segment);
    info->coinDisplays = engine::GameObject::Create("CoinDisplays", segment);
    info->coinInsteads = engine::GameObject::Create("CoinInsteads", segment);

    // Lowered by half its depth so that the top surface lies at y = 0; rails and kerbs are raised
    // by half their heights, 0.075 and 0.175, to stand on it.
    engine::GameObject* ground =
        Piece(segment, "Ground", {0.0f, -kGroundDepth / 2, 0.0f}, parts.ground, parts.groundLook);
    ground->layer = engine::LayerMask::NameToLayer("QRX-Terrain");
    // Matches the drawn box. The ground alone gets a collider, so rails and kerbs are only seen.
    ground->AddComponent<engine::BoxCollider>()->size = {kTrackWidth, kGroundDepth, theme.length};
    for (int lane = -1; lane <= 1; ++lane) {
        // Lane centres fall at -5, 0 and 5, with a rail 0.75 to each side: the left lane's rails
        // are at -5.75 and -4.25.
        const float x = static_cast<float>(lane) * kLaneSpacing;
        Piece(segment, "RailL", {x - 0.75f, 0.075f, 0.0f}, parts.rail, parts.railLook);
        Piece(segment, "RailR", {x + 0.75f, 0.075f, 0.0f}, parts.rail, parts.railLook);
    }
    // Half a kerb's width in from the border: 7.5 - 0.5 = 7, so the kerb covers 6.5 to 7.5 and
    // ends flush with the ground.
    const float edge = kTrackWidth / 2 - 0.5f;
    Piece(segment, "KerbL", {-edge, 0.175f, 0.0f}, parts.kerb, parts.kerbLook);
    Piece(segment, "KerbR", {edge, 0.175f, 0.0f}, parts.kerb, parts.kerbLook);
    return segment;
}

}  // namespace

const PlaceholderTrack::Theme* PlaceholderTrack::Themes(int& count) {
    count = static_cast<int>(kThemes.size());
    return kThemes.data();
}

// Counts list entries, repeats included: 3 * 12 + 8 = 44. Fill creates only 38 objects, since a
// repeat adds a code and no segment.
int PlaceholderTrack::SegmentCount() {
    int total = 0;
    for (const Theme& theme : kThemes) total += theme.templates + theme.repeats;
    return total;
}

// Appends to the pool's lists without clearing them, so a second call would add the whole track
// again.
void PlaceholderTrack::Fill(CreatePoolTerrains& pool, engine::GameObject& holder) {
    for (size_t t = 0; t < kThemes.size(); ++t) {
        const Theme& theme = kThemes[t];
        const ThemeParts parts = PartsFor(theme, kPalettes[t]);
        ListCodeTerrain codes;
        for (int i = 0; i < theme.templates; ++i) {
            pool.listTypeTerrain.emplace_back(Segment(holder, theme, parts, i));
            codes.listTerrain.push_back(Code(theme.prefix, i));
        }
        // Picks every third template from 1 on, so two repeats list A01 and A04 again. The result
        // must stay below the template count, or the code would name no segment: ten templates
        // allow three repeats (1, 4 and 7).
        for (int i = 0; i < theme.repeats; ++i) codes.listTerrain.push_back(Code(theme.prefix, i * 3 + 1));
        // One list per theme, in the order of kThemes.
        pool.listSceneTerrain.push_back(std::move(codes));
    }
}

}  // namespace Korvane::Dashvale
