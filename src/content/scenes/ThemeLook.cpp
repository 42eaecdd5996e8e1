/*
 * Compares the track's theme index with the last one applied, starting from -1, and on a
 * difference writes that theme's look into the render settings, the main light and the height fog.
 */
#include "content/scenes/ThemeLook.h"

#include "content/track/TrackTheme.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/ChangeHeightFog.h"
#include "game/TerrainController.h"

namespace Korvane::Dashvale {

ThemeLook::Look ThemeLook::From(const TrackTheme& theme) {
    const TrackTheme::Palette& p = theme.palette;
    return {p.sky, p.fog, p.light, p.ambient, p.fogStart, p.fogEnd};
}

void ThemeLook::LateUpdate() {
    const auto* track = GetComponent<TerrainController>();
    if (track && track->indexScenesNow != shown_) Apply(track->indexScenesNow);
}

void ThemeLook::Apply(int theme) {
    // Recorded before the range check, so an index without a look is tried once and not again
    // every frame.
    shown_ = theme;
    // With three looks, 0 to 2 pass; -1 and 3 change nothing on the scene.
    if (theme < 0 || static_cast<size_t>(theme) >= looks.size()) return;
    const Look& look = looks[static_cast<size_t>(theme)];
    engine::RenderSettings::fog = true;
    engine::RenderSettings::backdropColor = glm::vec4(look.sky, 1.0f);
    engine::RenderSettings::fogColor = glm::vec4(look.fog, 1.0f);
    auto* heightFog = GetComponent<ChangeHeightFog>();
    if (heightFog) {
        heightFog->fogOrigin = {look.fogStart, look.fogEnd};
        heightFog->colorOrigin = glm::vec4(look.sky, 1.0f);
    }
    // During a flight the height fog owns the distances; it returns to these when it lands.
    if (!heightFog || !heightFog->enabled()) {
        engine::RenderSettings::fogStartDistance = look.fogStart;
        engine::RenderSettings::fogEndDistance = look.fogEnd;
    }
    if (engine::Light* sun = engine::Light::main()) {
        sun->color = look.light;
        sun->ambient = look.ambient;
    }
}

}  // namespace Korvane::Dashvale
