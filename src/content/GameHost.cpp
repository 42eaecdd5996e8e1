/*
 * Builds the game's world with its input, sound, drawing and payment parts, steps it frame by
 * frame, and reports what it shows. Start must succeed before frames are stepped; it sets up the
 * services first and loads the first scene last, so that the scene finds them ready. The waiting
 * methods all advance the game through Step and look at its state between frames, some also
 * watching the wall clock because web pages arrive in real time. AttachScenario wraps these waits,
 * the dump and the screenshot as steps that a scenario can call. The payment reports and waits
 * read shared UI instances, which may be null, rather than state held by the host.
 */
#include "content/GameHost.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <utility>
#include <vector>

#include "content/HttpWaitStep.h"
#include "content/MoneySide.h"
#include "content/autopilot/AutopilotStep.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/MainGameScene.h"
#include "content/sound/GameSounds.h"
#include "deposit/CreditCardUI.h"
#include "deposit/DepositInfoUI.h"
#include "deposit/WaittingUI.h"
#include "deposit/WebViewCanvas.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/platform/AndroidPlatform.h"
#include "engine/platform/Device.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpWebView.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"
#include "engine/ui/UIRenderer.h"
#include "game/HeroTuning.h"
#include "game/ModulesFields.h"
#include "game/ScenarioRunner.h"
#include "meta/Modules.h"
#include "meta/PageAchievement.h"

namespace Korvane::Dashvale {

GameHost::GameHost(Options options) : options_(std::move(options)) {}

GameHost::~GameHost() {
    // The drawing goes before the world it draws, the world before the window's GL context.
    interface_.reset();
    renderer_.reset();
    world_.reset();
    window_.reset();
    // This also runs after a Start that gave up at the window, before MoneySide::Begin was
    // reached.
    MoneySide::End();
}

// Registering only ties names to build functions; no scene is built until one is loaded by name.
void GameHost::RegisterScenes(engine::World& world) {
    world.RegisterScene(LoadingScene::kName, &LoadingScene::Build);
    world.RegisterScene(MainGameScene::kName, &MainGameScene::Build);
}

namespace {

// The application's state changes reach the device's listeners: a phone sends the game to the
// background and brings it back; on a desktop the window losing and regaining the focus stands
// for that (the system browser takes the focus while a payment runs in it).
void ForwardAppEvents(const SDL_Event& e) {
    // An event that the Android side has handled goes no further, so the device is not told of it
    // a second time.
    if (engine::AndroidPlatform::HandleEvent(e)) return;
    engine::Device& device = engine::Device::Instance();
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
            // The pause is announced before the save, so anything a listener puts into the store
            // while being notified is written as well.
            device.NotifyPause(true);
            // A phone may end a process in the background without telling it.
            engine::PreferenceStore::Default().Save();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            device.NotifyPause(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                // On a desktop, losing the focus sends NotifyFocus(false) and then
                // NotifyPause(true), and regaining it sends the opposite pair. Phones get only the
                // focus call here, because their pause comes from the two application events
                // above; sending it here too would report it twice.
                const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                device.NotifyFocus(focused);
#if !defined(__ANDROID__) && !defined(__IPHONEOS__)
                device.NotifyPause(!focused);
#endif
            }
            break;
        default:
            break;
    }
}

}  // namespace

// A window failure returns before the world exists, so Step and world() must not be used after it.
// A missing first scene fails at the very end, with everything else already built; the destructor
// then takes it down.
bool GameHost::Start(std::string& error) {
    if (options_.render) {
        window_ = std::make_unique<engine::Window>();
        engine::Window::Options wo;
        wo.width = options_.width;
        wo.height = options_.height;
        wo.hidden = options_.hiddenWindow;
        wo.vsync = options_.vsync;
        // The reason is copied out before the reset, since the window object that holds it is
        // destroyed there.
        if (!window_->Open(wo)) {
            error = window_->error();
            window_.reset();
            return false;
        }
        window_->SetEventHook(&ForwardAppEvents);
    }
    engine::AndroidPlatform::Install(engine::Device::Instance());
    world_ = std::make_unique<engine::World>(engine::World::Options{!options_.render, options_.seed});
    world_->AddSystem(&engine::HttpClient::Default());
    world_->AddSystem(&events_);
    // The jump was tuned with this gravity; the engine's default would make it float.
    engine::Physics::SetGravity({0.0f, HeroTuning::Shared().gravity, 0.0f});
    // Both branches leave interface_ set. Only the drawing run has renderer_, and its being null
    // is how the screenshot code recognises a headless run.
    if (options_.render) {
        renderer_ = std::make_unique<engine::Renderer>(*world_);
        interface_ = std::make_unique<engine::UIRenderer>(*renderer_);
    } else {
        // Nothing is drawn, but labels and layouts are kept up to date as on screen, so taps
        // land where a player's would.
        interface_ = std::make_unique<engine::UIRenderer>(*world_);
    }
    engine::AudioSystem::Options audio;
    // Open is called in every run; this flag alone decides whether a real output is asked for. A
    // headless run without soundOutput therefore goes through the same audio set-up with no
    // device.
    audio.openDevice = options_.render || options_.soundOutput;
    engine::AudioSystem::Instance().Open(audio);
    // The clips are put in place before the first scene loads, so objects built with it can
    // already find them.
    if (options_.sounds) GameSounds::Shared().FillModules();
    MoneySide::Options money;
    money.allowEmbedded = options_.embeddedBackend;
    money.embeddedDatabase = options_.embeddedDatabase;
    // An explicit choice wins in either direction; only an unset option follows render. A
    // rendering run with developerPage set to false therefore keeps the HTTP-driven web view.
    money.developerPage = options_.developerPage.value_or(options_.render);
    MoneySide::Begin(money);
    RegisterScenes(*world_);
    // Registration has to come first, because the scene is looked up by its name.
    if (!world_->LoadSceneNow(options_.firstScene)) {
        error = "there is no scene \"" + options_.firstScene + "\"";
        return false;
    }
    return true;
}

void GameHost::Step(float dt) {
    world_->Step(dt);
}

bool GameHost::RunUntilScene(std::string_view scene, float seconds, float dt) {
    // The limit is counted in frames of game time, not in wall time, and dt must be above zero.
    // One second at a dt of 0.25 gives 4 frames, and a part of a frame is rounded up.
    const int frames = static_cast<int>(std::ceil(seconds / dt));
    for (int i = 0; i < frames; ++i) {
        // The scene is checked before the step, so the step that follows is a full frame with it
        // active. If it opens during the second step, the third iteration sees it, steps once more
        // and returns true. A scene that opens only in the last allowed step still counts as too
        // late.
        const bool already = activeSceneName() == scene;
        Step(dt);
        if (already) return true;
    }
    return false;
}

// Before Start there is no world, and the name is empty instead of a null access.
std::string GameHost::activeSceneName() const {
    return world_ ? world_->activeScene().name() : std::string();
}

std::vector<std::string> GameHost::ShownChildren(std::string_view layer) const {
    std::vector<std::string> names;
    if (!world_) return names;
    // A scene without a "Canvas" root, or a canvas without the asked layer, gives an empty list,
    // the same as a layer with nothing shown.
    const engine::GameObject* canvas = world_->activeScene().FindRoot("Canvas");
    const engine::GameObject* parent = canvas ? canvas->FindChild(layer) : nullptr;
    if (!parent) return names;
    // A child must be active together with all its parents, so a hidden canvas or layer hides its
    // whole content. Objects marked for destruction can still be among the children until they are
    // removed, and are left out here.
    for (const auto& child : parent->children())
        if (child->activeInHierarchy() && !child->IsMarkedForDestroy()) names.push_back(child->name);
    return names;
}

std::vector<std::string> GameHost::ShownPages() const {
    return ShownChildren("Pages");
}

std::vector<std::string> GameHost::ShownDialogs() const {
    return ShownChildren("Dialogs");
}

NetWork::JsonValue GameHost::Dump() const {
    auto list = [](const std::vector<std::string>& names) {
        NetWork::JsonValue array = NetWork::JsonValue::MakeArray();
        for (const std::string& name : names) array.Append(name);
        return array;
    };
    NetWork::JsonValue dump = NetWork::JsonValue::MakeObject();
    dump.Set("scene", activeSceneName());
    dump.Set("pages", list(ShownPages()));
    dump.Set("dialogs", list(ShownDialogs()));
    // The Modules fields are added to the same top-level object, not to a nested one, so a
    // scenario finds them by name beside "scene" and "pages".
    ModulesFields::AppendTo(dump);
    dump.Set("autopilot", AutopilotStep::Report());
    dump.Set("deposit", DepositReport());
    dump.Set("boards", BoardsReport());
    return dump;
}

NetWork::JsonValue GameHost::BoardsReport() {
    NetWork::JsonValue report = NetWork::JsonValue::MakeObject();
    // The page may be absent. Every key is still written then, with empty boards and a false
    // statusPost, so readers need not test for missing members.
    const PageAchievement* page = PageAchievement::Find(Modules::containAchievement.get());
    auto rows = [page](PageAchievement::Board board) {
        NetWork::JsonValue array = NetWork::JsonValue::MakeArray();
        if (!page) return array;
        for (const ScoreBoardRows::Row& row : page->BoardRows(board)) {
            NetWork::JsonValue entry = NetWork::JsonValue::MakeObject();
            entry.Set("index", row.index);
            entry.Set("name", row.name);
            entry.Set("score", row.score);
            array.Append(entry);
        }
        return array;
    };
    report.Set("country", rows(PageAchievement::Board::country));
    report.Set("world", rows(PageAchievement::Board::world));
    report.Set("multiplayer", rows(PageAchievement::Board::multiplayer));
    report.Set("statusPost", page && page->statusPost);
    return report;
}

// Any of these UI instances may be null, which counts as not shown. For buyStatus, 0 is also
// reported when there is no page at all, so read it together with "page".
NetWork::JsonValue GameHost::DepositReport() {
    NetWork::JsonValue report = NetWork::JsonValue::MakeObject();
    const char* backend = MoneySide::backend() == MoneySide::Backend::embedded   ? "embedded"
                          : MoneySide::backend() == MoneySide::Backend::settings ? "settings"
                                                                                 : "none";
    report.Set("backend", backend);
    auto* dialog = NetWork::DepositInfoUI::Instance;
    auto* page = NetWork::WebViewCanvas::Instance;
    report.Set("dialog", dialog && dialog->isShown());
    report.Set("cardForm", NetWork::CreditCardUI::Instance && NetWork::CreditCardUI::Instance->isShown());
    report.Set("page", page && page->gameObject()->activeInHierarchy());
    report.Set("buyStatus", page ? page->buyStatus : 0);
    report.Set("waiting", NetWork::WaittingUI::Instance && NetWork::WaittingUI::Instance->HasOpenedUI());
    return report;
}

engine::HttpWebView* GameHost::PaymentWebView() {
    auto* page = NetWork::WebViewCanvas::Instance;
    if (!page || !page->gameObject()->activeInHierarchy()) return nullptr;
    // The cast gives null when the page uses another kind of web view, so a null result does not
    // prove that no payment page is open.
    return dynamic_cast<engine::HttpWebView*>(page->webView.get());
}

bool GameHost::PressOnPaymentPage(const std::string& label, float seconds, float dt, std::string& error,
                                  const std::vector<std::pair<std::string, std::string>>& typed) {
    // The page arrives in real time, which headless frames outrun: wait on both clocks.
    const int frames = static_cast<int>(std::ceil(seconds / dt));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0;; ++i) {
        // The view is fetched again in each round and not kept across Step, because a frame may
        // close the page or replace its view.
        engine::HttpWebView* view = PaymentWebView();
        // The text is searched only once loading has ended, so a half-loaded page is not acted on.
        // From the moment the label is found the outcome is final: a missing field or control
        // fails at once instead of waiting out the time.
        if (view && !view->IsLoading() && view->PageText().find(label) != std::string::npos) {
            // Fields are filled in the order given. If one is unknown, those before it have
            // already been typed into the page, but nothing is pressed.
            for (const auto& [field, value] : typed)
                if (!view->Type(field, value)) {
                    error = "the payment page has no field \"" + field + "\"";
                    return false;
                }
            if (view->Press(label)) return true;
            error = "the payment page has no control \"" + label + "\"";
            return false;
        }
        // The wait ends only when both limits are used up. With 10 seconds and a dt of 0.25, 40
        // headless frames may pass in an instant, and stepping goes on until 10 real seconds are
        // over; slow frames, on the other hand, still get all 40.
        if (i >= frames && std::chrono::steady_clock::now() - start >= std::chrono::duration<float>(seconds))
            break;
        Step(dt);
    }
    // The first message also covers a page that was still loading when the time ran out.
    error = PaymentWebView()
                ? "the payment page shows no \"" + label + "\" within " + std::to_string(seconds) + " s"
                : std::string("no payment page is open in the web view");
    return false;
}

bool GameHost::WaitForPaymentOutcome(float seconds, float dt) {
    // The payment counts as over only when the page exists, its buyStatus is at least 2, it is
    // hidden again and no waiting indicator is open. No page at all means not over, while a
    // missing waiting UI means nothing is waiting.
    auto over = [] {
        const auto* page = NetWork::WebViewCanvas::Instance;
        const bool waiting = NetWork::WaittingUI::Instance && NetWork::WaittingUI::Instance->HasOpenedUI();
        return page && page->buyStatus >= 2 && !page->gameObject()->activeInHierarchy() && !waiting;
    };
    const int frames = static_cast<int>(std::ceil(seconds / dt));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0;; ++i) {
        // This test comes before the limit, so an outcome reached in the last frame still counts.
        // If the condition already holds on entry, the method returns true without stepping a
        // frame.
        if (over()) return true;
        if (i >= frames && std::chrono::steady_clock::now() - start >= std::chrono::duration<float>(seconds))
            return false;
        Step(dt);
    }
}

bool GameHost::SaveScreenshot(const std::string& path) {
    // renderer_ is null in headless runs and before Start.
    if (!renderer_) return false;
    return engine::Screenshot::Save(path, renderer_->targetWidth(), renderer_->targetHeight());
}

// The callbacks keep a pointer to this host, so the host must outlive any use the runner makes of
// them. frameTime is copied into the waiting steps and should match the step the runner itself
// uses.
void GameHost::AttachScenario(ScenarioRunner& runner, float frameTime) {
    runner.dump = [this] { return Dump(); };
    runner.setField = [](const std::string& field, const NetWork::JsonValue& value) {
        std::string why;
        // The callback can return only true or false, so the reason for a refusal goes to the log.
        if (ModulesFields::Set(field, value, why)) return true;
        engine::Log::Error("scenario: " + why);
        return false;
    };
    // A Modules field directly; any other member of the dump ("pages", "scene"…) through a dump.
    runner.getField = [this](const std::string& field) -> std::optional<NetWork::JsonValue> {
        // Going straight to the field avoids building the whole dump for one value. The slower
        // path below returns a copy of the member, since the dump it points into is gone after the
        // return.
        if (field.starts_with(ModulesFields::kPrefix)) return ModulesFields::Get(field);
        NetWork::JsonValue all = Dump();
        if (const NetWork::JsonValue* member = all.Find(field)) return *member;
        return std::nullopt;
    };
    AutopilotStep::Attach(runner, frameTime);
    HttpWaitStep::Attach(runner);
    runner.AddStep("waitScene", [this, frameTime](const NetWork::JsonValue& step, std::string& error) {
        const NetWork::JsonValue* name = step.Find("name");
        const NetWork::JsonValue* seconds = step.Find("seconds");
        // The comma expression sets the error text and then returns false; the other steps use the
        // same form.
        if (!name || !name->IsString()) return error = "needs a text \"name\"", false;
        double limit = 30.0;
        if (seconds) {
            // Writing the test as !(x > 0) also rejects NaN, which x <= 0 would let through. The
            // upper bound keeps the frame count small enough for an int: 3600 seconds at 60 frames
            // a second is about 216000.
            if (!seconds->IsNumber() || !(seconds->AsNumber() > 0.0) || seconds->AsNumber() > 3600.0)
                return error = "seconds must lie in (0, 3600]", false;
            limit = seconds->AsNumber();
        }
        if (RunUntilScene(name->AsString(), static_cast<float>(limit), frameTime)) return true;
        error = "the scene \"" + name->AsString() + "\" did not open within " + std::to_string(limit) + " s";
        return false;
    });
    runner.AddStep("webPage", [this, frameTime](const NetWork::JsonValue& step, std::string& error) {
        const NetWork::JsonValue* press = step.Find("press");
        const NetWork::JsonValue* seconds = step.Find("seconds");
        if (!press || !press->IsString() || press->AsString().empty())
            return error = "needs a text \"press\" (the page's link or button)", false;
        double limit = 10.0;
        if (seconds) {
            if (!seconds->IsNumber() || !(seconds->AsNumber() > 0.0) || seconds->AsNumber() > 600.0)
                return error = "seconds must lie in (0, 600]", false;
            limit = seconds->AsNumber();
        }
        // "type": {"field": "text", ...} fills the page's text fields before the press.
        std::vector<std::pair<std::string, std::string>> typed;
        // All entries are checked and collected before the page is touched, so a wrong type fails
        // the step without typing or pressing anything. Without "type" the list stays empty and
        // the step only presses.
        if (const NetWork::JsonValue* fields = step.Find("type")) {
            if (!fields->IsObject())
                return error = "\"type\" must be an object of field names and texts", false;
            for (std::size_t i = 0; i < fields->Size(); ++i) {
                if (!fields->At(i).IsString()) return error = "\"type\" values must be texts", false;
                typed.emplace_back(fields->KeyAt(i), fields->At(i).AsString());
            }
        }
        // PressOnPaymentPage fills in the error text itself, so its result is passed on as it is.
        return PressOnPaymentPage(press->AsString(), static_cast<float>(limit), frameTime, error, typed);
    });
    runner.AddStep("waitPayment", [this, frameTime](const NetWork::JsonValue& step, std::string& error) {
        const NetWork::JsonValue* seconds = step.Find("seconds");
        double limit = 10.0;
        if (seconds) {
            if (!seconds->IsNumber() || !(seconds->AsNumber() > 0.0) || seconds->AsNumber() > 600.0)
                return error = "seconds must lie in (0, 600]", false;
            limit = seconds->AsNumber();
        }
        // This step does not start a payment; it waits for one that earlier steps have set going.
        if (WaitForPaymentOutcome(static_cast<float>(limit), frameTime)) return true;
        error = "the payment did not end within " + std::to_string(limit) + " s";
        return false;
    });
    runner.AddStep("screenshot", [this](const NetWork::JsonValue& step, std::string& error) {
        const NetWork::JsonValue* file = step.Find("file");
        if (!file || !file->IsString() || file->AsString().empty())
            return error = "needs a text \"file\"", false;
        // The step is registered in headless runs too and fails there with its own message. With
        // the renderer known to be present, a false from SaveScreenshot below can only mean that
        // the writing failed.
        if (!renderer_) return error = "screenshots need a rendering run (--screenshot)", false;
        if (SaveScreenshot(file->AsString())) return true;
        error = "cannot write " + file->AsString();
        return false;
    });
}

}  // namespace Korvane::Dashvale
