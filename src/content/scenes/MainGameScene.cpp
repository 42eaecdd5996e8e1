/*
 * Assembles the main scene from its builders: start-up data, sound sources, camera and street, the
 * running track with its page component, the interface, and the helpers that need all of these.
 * The page component made by the track stage is the hub; the menu cast, the dialogs and the touch
 * area are written into it. Builders find each other's objects by name, so the order of calls
 * matters: what is looked up must have been built before. The roots are activated at the very end.
 */
#include "content/scenes/MainGameScene.h"

#include "content/MoneySide.h"
#include "content/models/BoardBuilder.h"
#include "content/models/CharacterBuilder.h"
#include "content/models/CharacterCatalog.h"
#include "content/models/PatrolCarBuilder.h"
#include "content/scenes/BonusRoadPanels.h"
#include "content/scenes/ChallengeDialog.h"
#include "content/scenes/ChaserStage.h"
#include "content/scenes/CooldownDialogs.h"
#include "content/scenes/DebugKeys.h"
#include "content/scenes/HeroPage.h"
#include "content/scenes/LanguageIcons.h"
#include "content/scenes/LanguagePicker.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/MenuLayer.h"
#include "content/scenes/MissionPanels.h"
#include "content/scenes/MissionsDialog.h"
#include "content/scenes/MysteryBoxPage.h"
#include "content/scenes/PageShells.h"
#include "content/scenes/RecordPage.h"
#include "content/scenes/ReminderAndStore.h"
#include "content/scenes/ResultsPage.h"
#include "content/scenes/RunFeedback.h"
#include "content/scenes/RunHud.h"
#include "content/scenes/SaveMeDialog.h"
#include "content/scenes/SceneRoots.h"
#include "content/scenes/SettingsDialogs.h"
#include "content/scenes/ShopPage.h"
#include "content/scenes/TrackStage.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/WorldEffects.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/HeroController.h"
#include "game/LoadDataGame.h"
#include "game/PageMainGame.h"
#include "game/PageMainGameInput.h"
#include "game/RunEffectPanel.h"
#include "meta/GetCountryPlayer.h"
#include "meta/ListResourcesGame.h"
#include "meta/MessageListLanguage.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

constexpr glm::vec4 kCover{0.07f, 0.09f, 0.17f, 1.0f};
// The menu's cast as the menu camera frames it: the chaser just behind the hero on the left, its
// patrol car parked beside the right-hand rails, clear of the lane.
constexpr glm::vec3 kPointStartEnemyLeft{-1.9f, 0.0f, 2.2f};
constexpr glm::vec3 kPointPoliceCar{6.5f, 0.0f, 13.0f};
constexpr float kAnglePoliceCar = -12.0f;

void SoundPool(engine::GameObject& root) {
    // The list is static and outlives a scene, so a second build must drop the earlier sources
    // before it adds its own.
    Modules::audioSource.clear();
    for (int i = 0; i < MainGameScene::kSoundSources; ++i) {
        auto* source = root.AddComponent<engine::AudioSource>();
        // Sources stay silent when their root is activated and sound only when told to play.
        source->playOnAwake = false;
        Modules::audioSource.emplace_back(source);
    }
}

engine::Text* WaitMomentLabel(engine::GameObject* canvas) {
    engine::GameObject* panel =
        UiKit::Node(canvas, "WaitMoment", UiRect::Centre({0.0f, 0.0f}, {360.0f, 80.0f}));
    // The notice starts hidden. Only its label is returned, so whoever shows the notice has to
    // reach the panel as the label's parent.
    panel->SetActive(false);
    UiKit::Panel(panel, "Background", UiRect::Fill(), UiStyle::kPanel);
    UiKit::LabelSetup wait;
    wait.localized = false;  // ListResourcesGame writes it, in the built-in font
    return UiKit::Label(panel, "Text", UiRect::Fill(10.0f), wait);
}

// What BuildInterface has to pass on to the steps after it; the debug keys are given the same
// picker as the menu.
struct Interface {
    MessageListLanguage* picker = nullptr;
};

// The references the main page hands to Modules when it is created.
void AssignSceneReferences(engine::GameObject* pages, engine::GameObject* dialogs) {
    // A name that is not found leaves a null reference here, without any message. A renamed page
    // or dialog therefore has to be renamed in this list too.
    Modules::containMainGame = pages->FindChild("containMainGame");
    Modules::containHeroConstruct = pages->FindChild("containHeroConstruct");
    Modules::containAchievement = pages->FindChild("containAchievement");
    Modules::containShopItem = pages->FindChild("containShopItem");
    Modules::containHighScore = pages->FindChild("containHighScore");
    Modules::containOpenBox = pages->FindChild("containOpenBox");
    Modules::mesSaveMeBox = dialogs->FindChild("mesSaveMeBox");
    Modules::mesNotEnoughKey = dialogs->FindChild("mesNotEnoughKey");
    Modules::bonusFirstBox = dialogs->FindChild("bonusFirstBox");
}

// The in-run layer, and what the main page reaches: its layers, the dialogs that hold the back
// key, and the touch area its input steers with.
void ConnectPage(PageMainGame& page, engine::GameObject* pages, engine::GameObject* dialogs) {
    engine::GameObject* main = pages->FindChild("containMainGame");
    // Without the main page's container nothing below is connected, neither the touch area nor the
    // dialogs.
    if (!main) return;
    engine::TouchArea* touch = RunHud::Build(main, page);
    // The input component sits on the page's own object, outside the canvas, so the touch area has
    // to be handed to it.
    if (auto* input = page.gameObject()->GetComponent<PageMainGameInput>()) input->touchArea = touch;
    page.mesPauseGame = dialogs->FindChild("mesPauseGame");
    page.mesSetting = dialogs->FindChild("mesSetting");
    page.getSkisBox = dialogs->FindChild("getSkisBox");
    page.getKeysBox = dialogs->FindChild("getKeysBox");
    page.missionsBox = dialogs->FindChild("missionsBox");
    page.challengeBox = dialogs->FindChild("challengeBox");
    page.rateBox = dialogs->FindChild("rateBox");
    page.shareFBBox = dialogs->FindChild("shareFBBox");
    page.inviteFBBox = dialogs->FindChild("inviteFBBox");
    // Emptied first, so that connecting the page again does not list a dialog twice.
    page.listMessages.clear();
    // Dialogs that do not exist are left out, so the list holds no null entries. A new dialog that
    // should hold the back key needs its name here and must be built before ConnectPage runs.
    for (const char* name : {"mesSaveMeBox", "mesPauseGame", "mesCountTime", "mesNotEnoughKey", "mesSetting",
                             "getSkisBox", "getKeysBox", "missionsBox", "challengeBox", "MessageListLanguage",
                             "rateBox", "shareFBBox", "inviteFBBox", "bonusFirstBox"})
        if (engine::GameObject* dialog = dialogs->FindChild(name)) page.listMessages.emplace_back(dialog);
}

// Dialogs the menu opens whose contents arrive later: a titled shell with a close button until
// then, made only where no builder put the real one.
void DialogShells(engine::GameObject* dialogs) {
    const std::pair<const char*, const char*> shells[] = {{"getSkisBox", "menuGetHoverboard"},
                                                          {"getKeysBox", "menuGetKeys"},
                                                          {"missionsBox", "menuMissions"},
                                                          {"challengeBox", "menuChallenge"},
                                                          {"inviteFBBox", "menuInvite"}};
    // The test by name makes the call order matter: run before the real builders, this would put a
    // shell in place of each dialog and leave two objects of one name once the real one came.
    for (const auto& [name, title] : shells)
        if (!dialogs->FindChild(name)) PageShells::Dialog(dialogs, name, title);
}

// The page's menu characters: the chosen hero's model and board come from the model builders.
void MenuCast(PageMainGame& page, engine::GameObject& props) {
    page.scaleHero = 1.0f;  // the models are built to the world's scale
    page.pointStartEnemyLeft = kPointStartEnemyLeft;
    page.pointPoliceCar = kPointPoliceCar;
    page.anglePoliceCar = kAnglePoliceCar;
    engine::GameObject* car = PatrolCarBuilder::Build(&props);
    car->name = "policeCar";
    // The car waits out of sight under the props until it is switched on.
    car->SetActive(false);
    page.policeCar = car;
    // The page makes its models through these two callbacks. They capture nothing, so they stay
    // valid after this function returns and can be called for one hero code after another.
    page.buildHeroModel = [](const std::string& code, engine::GameObject* parent) -> engine::GameObject* {
        engine::GameObject* model = CharacterBuilder::BuildHero(code, {}, parent);
        // The look may be missing for a code the catalogue does not know. The body code is copied
        // only when there is a model, a look and a HeroController on the parent; otherwise the
        // controller keeps the one it had.
        const CharacterLook* look = CharacterCatalog::Hero(code);
        if (auto* hero = model && look ? parent->GetComponent<HeroController>() : nullptr)
            hero->codeBody = std::string(look->codeBody);
        return model;
    };
    page.buildBoardModel = [](const std::string& code, engine::GameObject* parent) {
        return BoardBuilder::Build(code, parent);
    };
}

// Builds the canvas from the dialogs to the pages and then joins them. The page and the resources
// must already exist, because references to both are filled in here.
Interface BuildInterface(engine::GameObject* root, ListResourcesGame& resources, PageMainGame& page) {
    Interface ui;
    root->AddComponent<engine::Canvas>();
    engine::GameObject* pages = UiKit::Node(root, "Pages", UiRect::Fill());
    engine::GameObject* dialogs = UiKit::Node(root, "Dialogs", UiRect::Fill());
    // The dialogs first: the pages' buttons need the picker.
    PageShells::Dialog(dialogs, "mesSaveMeBox", "playSaveMe");
    PageShells::Dialog(dialogs, "mesNotEnoughKey", "playKeyNeed");
    PageShells::Dialog(dialogs, "bonusFirstBox", "playBonusTitle");
    ui.picker = LanguagePicker::Build(dialogs);
    // The page sits outside the interface: it hears of a new language beside the canvas.
    ui.picker->listRefreshLanguage = {root, page.gameObject()};

    // The page builders receive the dialog layer or the picker so that they can link to dialogs
    // made above.
    MenuLayer::Build(pages, ui.picker, page);
    HeroPage::Build(pages, dialogs);
    ResultsPage::Build(pages, dialogs);
    ShopPage::Build(pages, dialogs);
    RecordPage::Build(pages);
    MysteryBoxPage::Build(pages, dialogs);
    SettingsDialogs::Attach(pages, dialogs, ui.picker);
    SaveMeDialog::Attach(dialogs);
    MissionsDialog::Build(dialogs);
    ChallengeDialog::Build(dialogs);
    CooldownDialogs::Build(dialogs);
    // Placed after the last dialog builder, to fill only the names still free, and before
    // ConnectPage, which lists the dialogs present at that moment.
    DialogShells(dialogs);
    ConnectPage(page, pages, dialogs);
    // Both panel builders look up the in-run layer by its path, so they follow ConnectPage, where
    // RunHud works on that layer.
    MissionPanels::Build(pages->FindChild("containMainGame/containUIPlay"));
    BonusRoadPanels::Build(pages->FindChild("containMainGame/containUIPlay"));
    resources.textWaitMoment = WaitMomentLabel(root);

    // The cover is added to the canvas after the pages and dialogs. Its start state and duration
    // are set here, before the roots are activated.
    engine::GameObject* opening = UiKit::FadePanel(root, "EffectPanel", kCover, 1.0f);
    auto* effect = opening->AddComponent<RunEffectPanel>();
    effect->startOpen = true;
    effect->timeRun = MainGameScene::kOpeningSeconds;
    // Kept until the end, when the pages and dialogs it searches for have been built.
    AssignSceneReferences(pages, dialogs);
    return ui;
}

}  // namespace

void MainGameScene::Build(engine::Scene&) {
    SceneRoots roots;
    engine::GameObject* startUp = roots.Add("LoadDataGame");
    engine::GameObject* resourcesRoot = roots.Add("ListResources");
    // The start-up component is given the object; the resources component is added to that object
    // just below.
    startUp->AddComponent<LoadDataGame>()->listResources = resourcesRoot;
    roots.Add("GetCountryPlayer")->AddComponent<GetCountryPlayer>();
    auto* resources = resourcesRoot->AddComponent<ListResourcesGame>();
    resources->listIconLang = LanguageIcons::All();

    SoundPool(*roots.Add("SoundPool"));
    // One camera object is shared by the backdrop, the world effects, the track and the run
    // feedback, so it is made ahead of them.
    engine::GameObject* mainCamera = roots.Add("Main Camera");
    MenuBackdrop::BuildCamera(*mainCamera);
    MenuBackdrop::BuildLight(*roots.Add("Sun"));
    engine::GameObject* street = roots.Add("Street");
    MenuBackdrop::BuildStreet(*street);
    MenuBackdrop::ApplySceneLook();
    WorldEffects::Build(*mainCamera, *roots.Add("WorldEffects"));
    PageMainGame* page = TrackStage::Build(*mainCamera, roots);
    ChaserStage::Build(roots);
    // The page keeps the menu's street so that it can reach it during the game.
    page->menuStreet = street;
    MenuCast(*page, *roots.Add("MenuProps"));

    engine::GameObject* canvas = roots.Add("Canvas");
    Interface ui = BuildInterface(canvas, *resources, *page);
    // Needs the in-run layer found by path under the canvas, so it cannot move above
    // BuildInterface.
    RunFeedback::Build(*roots.Add("RunFeedback"), *mainCamera,
                       canvas->FindChild("Pages/containMainGame/containUIPlay"));
    MoneySide::Build(roots);
    roots.Add("DebugKeys")->AddComponent<DebugKeys>()->listLanguage = ui.picker;
    ReminderAndStore::Build(roots);
    // Last on purpose: components wake with their references already set, and a root added after
    // this call would not be included.
    roots.ActivateAll();
}

}  // namespace Korvane::Dashvale
