/*
 * Sets the fog distances and the backdrop's alpha from the hero's height on each physics step of
 * the fly scene. Values come from the stored origins, not the current ones, so repeated steps
 * don't add up.
 */
#include "game/ChangeHeightFog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

void ChangeHeightFog::FixedUpdate() {
    engine::GameObject* hero = Modules::mainCharacter.get();
    if (!hero || Modules::statusGame != StatusGame::flyScene) return;
    ApplyHeight(hero->transform()->position().y);
}

void ChangeHeightFog::ApplyHeight(float height) {
    // At height 40 of 50, f is 0.8: the fog starts at 14, its end would be 26 but is held at 30,
    // and alpha is 0.2. maxHeight must not be zero.
    const float f = height / maxHeight;
    engine::RenderSettings::fogStartDistance = std::max(fogOrigin.x - f * fogOrigin.x, fogMinValue.x);
    engine::RenderSettings::fogEndDistance = std::max(fogOrigin.y - f * fogOrigin.y, fogMinValue.y);
    if (matBGFakeCity)
        matBGFakeCity->color = {colorOrigin.r, colorOrigin.g, colorOrigin.b, std::max(1.0f - f, 0.0f)};
}

void ChangeHeightFog::ResetValue() {
    engine::RenderSettings::fogStartDistance = fogOrigin.x;
    engine::RenderSettings::fogEndDistance = fogOrigin.y;
    if (matBGFakeCity) matBGFakeCity->color = colorOrigin;
}

}  // namespace Korvane::Dashvale
