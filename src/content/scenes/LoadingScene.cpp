/*
 * Builds the objects of the loading screen and wires them together. The canvas gets the title,
 * progress bar, label and transition panel; beside it stand the roots for the two pools and the
 * segment templates. LoadController then receives the pools, the bar and the panel, which makes it
 * the link between the work and what the screen shows. The roots are activated last, once those
 * references are in place.
 */
#include "content/scenes/LoadingScene.h"

#include "content/scenes/AerialPool.h"
#include "content/scenes/SceneRoots.h"
#include "content/scenes/TrackStage.h"
#include "content/scenes/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/CreatePoolTerrains.h"
#include "game/LoadController.h"
#include "game/RunEffectPanel.h"
#include "meta/AllLanguages.h"
#include "meta/TextLoading.h"

namespace Korvane::Dashvale {
namespace {

// Shared by the camera, the background panel and the transition panel, so the closing fade ends in
// the colour already behind the screen.
constexpr glm::vec4 kBackground{0.07f, 0.09f, 0.17f, 1.0f};
constexpr glm::vec4 kBarStart{0.93f, 0.36f, 0.26f, 1.0f};
constexpr glm::vec4 kBarEnd{0.36f, 0.86f, 0.42f, 1.0f};

void Camera(engine::GameObject& root) {
    auto* camera = root.AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kBackground;
    root.tag = "MainCamera";
}

engine::Image* ProgressBar(engine::GameObject* canvas) {
    const glm::vec2 size(LoadingScene::kBarWidth, LoadingScene::kBarHeight);
    // The frame is 8 larger than the bar in both directions, 368 by 34, and the fill's inset of 4
    // on each side brings it back to 360 by 26.
    engine::Image* frame = UiKit::Panel(canvas, "ProgressFrame", UiRect::Centre({0.0f, -110.0f}, size + 8.0f),
                                        UiStyle::kPanelInner);
    engine::Image* fill =
        UiKit::Panel(frame->gameObject(), "ProgressFill", UiRect::Fill(4.0f), kBarStart, false);
    // Filled mode makes fillAmount decide how much of the image is drawn. It starts at 0, an empty
    // bar, and LoadController gets this image as imgProgress.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    return fill;
}

void Title(engine::GameObject* canvas) {
    UiKit::LabelSetup shadow;
    shadow.text = std::string(AllLanguages::gameName);
    // A fixed Latin font, because the game's name does not change with the language.
    shadow.fixedFont =
        engine::FontLibrary::Instance().Get(engine::FontScript::Latin, engine::FontWeight::Bold);
    shadow.size = 76;
    shadow.color = UiStyle::kShadow;
    // Made before the title so that it lies underneath, 3 to the right and 3 lower.
    UiKit::Label(canvas, "TitleShadow", UiRect::Centre({3.0f, 117.0f}, {440.0f, 110.0f}), shadow);
    UiKit::LabelSetup title = shadow;
    title.color = UiStyle::kAccent;
    UiKit::Label(canvas, "Title", UiRect::Centre({0.0f, 120.0f}, {440.0f, 110.0f}), title);
}

}  // namespace

void LoadingScene::Build(engine::Scene&) {
    SceneRoots roots;
    Camera(*roots.Add("Main Camera"));

    engine::GameObject* canvas = roots.Add("Canvas");
    canvas->AddComponent<engine::Canvas>();
    UiKit::Panel(canvas, "Background", UiRect::Fill(), kBackground, false)->raycastTarget = false;
    Title(canvas);
    engine::Image* fill = ProgressBar(canvas);
    UiKit::LabelSetup loading;
    loading.size = UiStyle::kLabelSize;
    engine::Text* label =
        UiKit::Label(canvas, "TextLoading", UiRect::Centre({0.0f, -160.0f}, {kBarWidth, 40.0f}), loading);
    label->resizeTextForBestFit = false;  // the dots must not shrink the word
    label->gameObject()->AddComponent<TextLoading>();
    engine::GameObject* effect = UiKit::FadePanel(canvas, "EffectPanel", kBackground, 0.0f);
    effect->AddComponent<RunEffectPanel>();
    // Starts hidden; LoadController holds it as effectPanel.
    effect->SetActive(false);

    engine::GameObject* poolTerrains = roots.Add("PoolTerrains");
    // The builder has to exist before FillPools, which takes it by reference together with the
    // templates' root.
    auto* builder = poolTerrains->AddComponent<CreatePoolTerrains>();
    engine::GameObject* poolOthers = roots.Add("PoolOthers");
    AerialPool::Build(*poolOthers);
    engine::GameObject* templates = roots.Add("SegmentTemplates", false);
    TrackStage::FillPools(*builder, *templates);

    auto* controller = roots.Add("LoadController")->AddComponent<LoadController>();
    controller->poolTerrains = poolTerrains;
    controller->poolOthers = poolOthers;
    controller->imgProgress = fill;
    // The same colour the fill was created with, so the bar does not jump when the controller
    // starts to tint it.
    controller->colorStart = kBarStart;
    controller->colorEnd = kBarEnd;
    controller->effectPanel = effect;
    roots.ActivateAll();
}

}  // namespace Korvane::Dashvale
