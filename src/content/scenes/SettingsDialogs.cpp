/*
 * Attach builds these dialogs in code under one dialog layer and wires their buttons to the
 * scripts in meta. A build step makes a hidden-until-opened shell, adds the dialog's script to its
 * root and hands that script references to the texts, sliders and marks it has to fill. A click
 * then runs from the button through Call to a method of the script. The Fill steps work the other
 * way round: they look up a dialog that already stands in the layer and put a new script in charge
 * of it. Texts made with Owned are written by the script, so a script's first refresh comes after
 * its references are set.
 */
#include "content/scenes/SettingsDialogs.h"

#include <functional>
#include <memory>
#include <string>

#include "content/scenes/UiDialog.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/UiSprites.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/ButtonStatus.h"
#include "meta/DeactiveMessageBox.h"
#include "meta/MessageBonusFirst.h"
#include "meta/MessageBuyKeys.h"
#include "meta/MessageListLanguage.h"
#include "meta/MessagePauseGame.h"
#include "meta/MessageRate.h"
#include "meta/MessageSetting.h"
#include "meta/MessageShareFB.h"
#include "meta/MessageTimeCount.h"
#include "meta/UpdateCountTime.h"

namespace Korvane::Dashvale {
namespace {

using Style = UiKit::ButtonStyle;
constexpr float kRowTop = 84.0f;
// Row i starts at 84 + 56 * i and leaves a gap of 6 to the next. The settings use rows 0 to 7, so
// the last ends at 84 + 7 * 56 + 50 = 526. The bottom buttons there begin at 660 - 26 - 60 = 574;
// a ninth row would end at 582 and run into them.
constexpr float kRowStep = 56.0f;
constexpr float kRowHeight = 50.0f;
// The width also decides where captions end, so a wider value makes the captions narrower.
constexpr glm::vec2 kValueSize{170.0f, 46.0f};
constexpr float kCountStepSeconds = 0.8f;
constexpr glm::vec4 kCountBackdrop{0.05f, 0.07f, 0.14f, 0.78f};

UiKit::LabelSetup Owned(int size = UiStyle::kButtonTextSize) {
    UiKit::LabelSetup label;
    label.localized = false;  // its dialog fills text and font
    label.size = size;
    return label;
}

// The counterpart of Owned: the label carries its own text key, so the dialog's script needs no
// reference to it. `localized` stays at its default.
UiKit::LabelSetup Keyed(const char* key) {
    UiKit::LabelSetup label;
    label.key = key;
    label.size = UiStyle::kButtonTextSize;
    return label;
}

// The button must have a child named "Text" that holds a Text component. Neither lookup is tested
// for null.
engine::Text* TextOf(engine::Button* button) {
    return button->gameObject()->FindChild("Text")->GetComponent<engine::Text>();
}

// Binds a method to its object for use as a click handler. The object is held through a Ref and
// looked up at each click, so a click whose target is gone does nothing. T is deduced from both
// arguments, so the method must be declared in the target's own class; one inherited from a base
// has another pointer type and does not compile.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    engine::Ref<T> ref(target);
    return [ref, method] {
        if (T* t = ref.get()) (t->*method)();
    };
}

// A dialog of the kit whose closing clip's end is DeactiveMessageBox's.
UiKit::DialogParts Dialog(engine::GameObject* dialogs, const char* name, glm::vec2 size,
                          const char* titleKey) {
    UiKit::DialogParts parts = UiKit::Dialog(dialogs, name, size, titleKey);
    parts.root->AddComponent<DeactiveMessageBox>();
    return parts;
}

engine::GameObject* Row(engine::GameObject* panel, const char* name, int index) {
    // Index 0 gives a top of 84 and index 3 a top of 84 + 3 * 56 = 252.
    return UiKit::Node(panel, name,
                       UiRect::TopBand(kRowTop + kRowStep * static_cast<float>(index), kRowHeight, 22.0f));
}

// The caption takes the row's width left of its value, less `reserved` for a marker beside it.
engine::Text* Caption(engine::GameObject* row, float reserved = 0.0f) {
    UiKit::LabelSetup caption = Owned(UiStyle::kLabelSize);
    caption.alignment = engine::TextAnchor::MiddleLeft;
    // The anchors span the whole row, so the negative width is taken off the row's own. In the
    // settings a row is 440 - 2 * 22 = 396 wide: the caption gets 396 - 170 - 12 = 214, or 184
    // when 30 is reserved.
    UiRect left{
        {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {-kValueSize.x - 12.0f - reserved, 0.0f}};
    return UiKit::Label(row, "Caption", left, caption);
}

// Shared by the value buttons, the slider and the plain value label, which keeps the right-hand
// column of the rows in line.
UiRect ValueRect() {
    return UiRect::At({1.0f, 0.5f}, {0.0f, 0.0f}, kValueSize);
}

// Returns the button's text because that is what the dialog's script fills. A caller that needs
// the button itself gets it as the text's parent, as BuildSetting does for the flag.
engine::Text* ValueButton(engine::GameObject* row, std::function<void()> onClick) {
    // The dialog's handlers click themselves: the sound switch must be able to stay silent.
    return TextOf(
        UiKit::Button(row, "ButtonValue", ValueRect(), Style::secondary, Owned(), std::move(onClick), false));
}

// Puts the slider together from a track, a fill and a handle, added in that order so that the
// handle is drawn on top. The caller sets the listener, since only it knows the dialog.
engine::Slider* SensitivitySlider(engine::GameObject* row) {
    engine::GameObject* root = UiKit::Node(row, "SliderSensitivity", ValueRect());
    UiKit::Panel(root, "Background", UiRect::Centre({0.0f, 0.0f}, {kValueSize.x, 14.0f}),
                 UiStyle::kPanelInner);
    // The area has exactly the size of the track, so a full bar covers the track and does not
    // stick out.
    engine::GameObject* area =
        UiKit::Node(root, "FillArea", UiRect::Centre({0.0f, 0.0f}, {kValueSize.x, 14.0f}));
    engine::Image* fill = UiKit::Panel(area, "Fill", UiRect::Fill(), UiStyle::kSecondary);
    engine::GameObject* slide = UiKit::Node(root, "HandleSlideArea", UiRect::Fill());
    // The handle is pinned to the left edge and stretched in height: 30 wide and, in the value's
    // 46, 46 - 8 = 38 high.
    UiRect handleRect{{0.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {30.0f, -8.0f}};
    engine::Image* handle = UiKit::Panel(slide, "Handle", handleRect, UiStyle::kPrimary);
    handle->sprite = UiSprites::Circle();
    auto* slider = root->AddComponent<engine::Slider>();
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = handle;
    fill->raycastTarget = false;
    // The whole row height takes the finger, not only the thin bar.
    root->AddComponent<engine::Image>()->color = glm::vec4(0.0f);
    return slider;
}

}  // namespace

// The shells that FillBuyKeys and FillBonusFirst look up must already be in the dialog layer when
// this is called. The returned pointers belong to components of the objects built here, so they
// are not the caller's to delete.
SettingsDialogs::Parts SettingsDialogs::Attach(engine::GameObject* pages, engine::GameObject* dialogs,
                                               MessageListLanguage* picker) {
    Parts parts;
    // Only the openers need the menu. If the path is not found, the dialogs are still built and
    // just get no button there.
    engine::GameObject* menu = pages->FindChild("containMainGame/MenuLayer");
    parts.setting = BuildSetting(dialogs, picker);
    parts.pause = BuildPause(dialogs);
    BuildRate(dialogs, menu);
    BuildShare(dialogs, menu);
    FillBuyKeys(dialogs);
    FillBonusFirst(dialogs);
    if (menu) MenuButtons(menu, parts.setting);
    // The picker opens from the settings: it must be drawn over them.
    if (picker) picker->gameObject()->SetSiblingIndex(static_cast<int>(dialogs->children().size()) - 1);
    return parts;
}

// Creates the rows from top to bottom and stores every text the script writes in its field. The
// handlers are bound to the script component, so it is added before the first button.
MessageSetting* SettingsDialogs::BuildSetting(engine::GameObject* dialogs, MessageListLanguage* picker) {
    UiKit::DialogParts d = Dialog(dialogs, "mesSetting", {440.0f, 660.0f}, "menuSetting");
    auto* s = d.root->AddComponent<MessageSetting>();
    s->textTitle = d.title;
    s->listLanguages = picker;
    UiKit::CloseButton(d.panel, Call(s, &MessageSetting::ButtonCloseMessage));

    engine::GameObject* language = Row(d.panel, "RowLanguage", 0);
    s->textLanguage = Caption(language);
    s->valueLanguage = ValueButton(language, Call(s, &MessageSetting::ButtonLanguageClick));
    // ValueButton gave back the text; its parent is the button, where the flag belongs so that it
    // moves with it.
    engine::GameObject* face = s->valueLanguage->gameObject()->parent();
    auto* flag = UiKit::Node(face, "Flag", UiRect::At({0.0f, 0.5f}, {12.0f, 0.0f}, {42.0f, 28.0f}))
                     ->AddComponent<engine::Image>();
    flag->raycastTarget = false;
    s->iconFlag = flag;
    // The flag takes 12 to 54 from the button's left edge, so the text is moved to start at 60.
    s->valueLanguage->rectTransform()->SetOffsetMin({60.0f, 6.0f});

    // One on/off row, described by pointers to the members of MessageSetting it uses: the two text
    // fields to set and the method to call. Another such row needs just a line in the table; the
    // rows after it move down by themselves.
    struct Toggle {
        const char* name;
        engine::Ref<engine::Text> MessageSetting::*caption;
        engine::Ref<engine::Text> MessageSetting::*value;
        void (MessageSetting::*click)();
    };
    const Toggle toggles[] = {
        {"RowMusic", &MessageSetting::textBGMusic, &MessageSetting::valueVolumeBG,
         &MessageSetting::ButtonVolumeBGClick},
        {"RowSound", &MessageSetting::textAGMusic, &MessageSetting::valueVolumeAT,
         &MessageSetting::ButtonVolumeATClick},
        {"RowEffect", &MessageSetting::textLevelEffect, &MessageSetting::valueReducedEffect,
         &MessageSetting::ButtonReducedEffects},
    };
    // Row 0 is the language. The count goes on after the loop: the toggles take 1 to 3, the sky 4,
    // the sensitivity 5, the competitor 6 and the curved world 7.
    int index = 1;
    for (const Toggle& t : toggles) {
        engine::GameObject* row = Row(d.panel, t.name, index++);
        s->*t.caption = Caption(row);
        s->*t.value = ValueButton(row, Call(s, t.click));
    }
    engine::GameObject* sky = Row(d.panel, "RowSky", index++);
    s->textSkyEffect = Caption(sky);
    UiKit::LabelSetup shown = Owned();
    shown.color = UiStyle::kAccent;
    s->valueSkyEffect = UiKit::Label(sky, "Value", ValueRect(), shown);  // shown only, never changed here

    engine::GameObject* sensitivity = Row(d.panel, "RowSensitivity", index++);
    s->textSensitivity = Caption(sensitivity);
    engine::Slider* slider = SensitivitySlider(sensitivity);
    s->sliderSensitivity = slider;
    // Call makes a function without arguments, while the slider passes its new value, so the same
    // guarded call is written out by hand. The value is dropped, as SliderSensitivity takes none.
    engine::Ref<MessageSetting> self(s);
    slider->onValueChanged.AddListener([self](float) {
        if (MessageSetting* m = self.get()) m->SliderSensitivity();
    });

    engine::GameObject* competitor = Row(d.panel, "RowCompetitor", index++);
    s->textCompetitor = Caption(competitor);
    s->valueCountryEnemy = ValueButton(competitor, Call(s, &MessageSetting::ButtonCountryEnemy));
    engine::GameObject* curved = Row(d.panel, "RowCurvedWorld", index++);
    // The "on" dot sits in a slot of its own between the caption and the value button.
    constexpr float kDot = 14.0f, kDotGap = 8.0f;
    // Reserves 14 + 2 * 8 = 30, so the caption stops 170 + 12 + 30 = 212 from the row's right
    // edge. The dot is placed at 190 and stays clear of it.
    s->textCurvedWorld = Caption(curved, kDot + 2.0f * kDotGap);
    s->valueCurvedWorld = ValueButton(curved, Call(s, &MessageSetting::ButtonCurvedWorld));
    engine::Image* mark = UiKit::Panel(
        curved, "CurvedOn", UiRect::At({1.0f, 0.5f}, {-kValueSize.x - 12.0f - kDotGap, 0.0f}, {kDot, kDot}),
        UiStyle::kAccent);
    mark->sprite = UiSprites::Circle();
    mark->raycastTarget = false;
    s->curvedWorld = mark->gameObject();

    const float bottom = 26.0f;
    // The two bottom buttons are 190 wide and 22 from the sides, which leaves 440 - 2 * 22 - 2 *
    // 190 = 16 between them.
    UiKit::LabelSetup privacy = Keyed("menuPrivacyPolicy");
    privacy.size = 22;
    s->textButtonPrivacyPolicy = TextOf(UiKit::Button(
        d.panel, "ButtonPrivacyPolicy", UiRect::At({0.0f, 0.0f}, {22.0f, bottom}, {190.0f, 60.0f}),
        Style::secondary, privacy, Call(s, &MessageSetting::ButtonPrivacyPolicy), false));
    s->textButtonQuitGame = TextOf(
        UiKit::Button(d.panel, "ButtonQuitGame", UiRect::At({1.0f, 0.0f}, {-22.0f, bottom}, {190.0f, 60.0f}),
                      Style::close, Owned(22), Call(s, &MessageSetting::ButtonQuitGame), false));
    // Stays last: by now the texts, the slider and the dot are assigned, and the Owned labels have
    // no words until the script writes them.
    s->StartShowMessage();
    return s;
}

// Builds the pause dialog and, next to it in the same layer, the countdown it hands over to. As a
// sibling and not a child, the countdown can be seen while the pause dialog is hidden.
MessagePauseGame* SettingsDialogs::BuildPause(engine::GameObject* dialogs) {
    UiKit::DialogParts d = Dialog(dialogs, "mesPauseGame", {400.0f, 420.0f}, "playSetting");
    auto* p = d.root->AddComponent<MessagePauseGame>();
    p->textSetting = d.title;
    UiKit::CloseButton(d.panel, Call(p, &MessagePauseGame::ButtonCloseClick));
    const glm::vec2 size{300.0f, UiStyle::kButtonHeight};
    // Resume and the cross call the same method, so there is one way back into the run.
    UiKit::Button(d.panel, "ButtonResume", UiRect::At({0.5f, 1.0f}, {0.0f, -100.0f}, size), Style::primary,
                  Keyed("menuPlay"), Call(p, &MessagePauseGame::ButtonCloseClick), false);
    p->textGoHome =
        TextOf(UiKit::Button(d.panel, "ButtonHome", UiRect::At({0.5f, 1.0f}, {0.0f, -184.0f}, size),
                             Style::secondary, Owned(), Call(p, &MessagePauseGame::ButtonHomeClick), false));
    engine::Button* video =
        UiKit::Button(d.panel, "ButtonShareVideo", UiRect::At({0.5f, 1.0f}, {0.0f, -268.0f}, size),
                      Style::secondary, Owned(), nullptr);
    p->textButUpVideo = TextOf(video);
    p->butShareVideo = video->gameObject();
    // Recording a run is not part of the game: the button is shown, but cannot be pressed.
    auto* status = video->gameObject()->AddComponent<ButtonStatus>();
    status->myBackground = video->gameObject()->GetComponent<engine::Image>();
    status->myText = p->textButUpVideo;
    status->disableColorBackground = UiStyle::kPanelInner;
    status->disableColorText = glm::vec4(UiStyle::kText.r, UiStyle::kText.g, UiStyle::kText.b, 0.45f);
    // Comes after the references and colours above, so that the disabled look can use them.
    status->Disable();

    engine::GameObject* countdown = BuildCountdown(dialogs);
    p->countTimeResume = countdown;
    // Found by the name BuildCountdown gives it, so the two strings have to be changed together.
    p->effectCount = countdown->FindChild("CountNumberTemplate");
    p->UpdateLanguages();
    return p;
}

engine::GameObject* SettingsDialogs::BuildCountdown(engine::GameObject* dialogs) {
    engine::GameObject* panel = UiKit::Node(dialogs, "mesCountTime", UiRect::Fill());
    // Hidden before the script is added, so the count does not start while the panel is still
    // being built.
    panel->SetActive(false);
    auto* count = panel->AddComponent<MessageTimeCount>();
    // The digits stand over the bright street: a dark card keeps them readable.
    UiKit::Panel(panel, "Backdrop", UiRect::Centre({0.0f, 25.0f}, {320.0f, 260.0f}), kCountBackdrop)
        ->raycastTarget = false;
    UiKit::LabelSetup startIn = Owned(40);
    startIn.color = UiStyle::kText;
    count->textStartIn =
        UiKit::Label(panel, "TextStartIn", UiRect::Centre({0.0f, 90.0f}, {420.0f, 60.0f}), startIn);

    engine::GameObject* number =
        UiKit::Node(panel, "CountNumberTemplate", UiRect::Centre({0.0f, 0.0f}, {200.0f, 160.0f}));
    // The number is a template and stays hidden. Both the pause dialog and MessageTimeCount hold a
    // reference to it.
    number->SetActive(false);
    UiKit::LabelSetup digits = Owned(120);
    digits.color = UiStyle::kAccent;
    engine::Text* digitsLabel = UiKit::Label(number, "Number", UiRect::Fill(), digits);
    auto* update = number->AddComponent<UpdateCountTime>();
    update->myText = digitsLabel;
    // One count step per number shown, on the clock that runs while the game is paused.
    auto clip = std::make_shared<engine::AnimationClip>("CountStep", kCountStepSeconds, true);
    // A number appears at 1.4 times its size, shrinks to normal in 0.25 seconds and then stands
    // still for the other 0.55 until the event at the clip's end. "Number" must match the label's
    // name and "UpdateValueCount" the method's; the compiler checks neither.
    clip->AddScaleKey("Number", 0.0f, glm::vec3(1.4f, 1.4f, 1.0f))
        .AddScaleKey("Number", 0.25f, glm::vec3(1.0f))
        .AddEvent(kCountStepSeconds, "UpdateValueCount");
    auto controller = std::make_shared<engine::AnimatorController>("CountStep");
    controller->AddState("Count", clip);
    auto* animator = number->AddComponent<engine::Animator>();
    animator->SetController(controller);
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    count->effectTimeShow = number;
    // Needs textStartIn to be set, since that label has no key of its own.
    count->SetTextLanguage();
    return panel;
}

void SettingsDialogs::BuildRate(engine::GameObject* dialogs, engine::GameObject* menu) {
    UiKit::DialogParts d = Dialog(dialogs, "rateBox", {420.0f, 380.0f}, "menuRate");
    auto* r = d.root->AddComponent<MessageRate>();
    r->textTitle = d.title;
    UiKit::CloseButton(d.panel, Call(r, &MessageRate::ButtonCloseClick));
    UiKit::LabelSetup note = Owned(UiStyle::kNoteSize);
    r->textNote = UiKit::Label(d.panel, "TextNote", UiRect::TopBand(90.0f, 150.0f, 30.0f), note);
    r->textButton =
        TextOf(UiKit::Button(d.panel, "ButtonRate", UiRect::At({0.5f, 0.0f}, {0.0f, 36.0f}, {280.0f, 64.0f}),
                             Style::primary, Owned(), Call(r, &MessageRate::ButtonRateClick), false));
    r->StartShowMessage();
    // The click argument is left out here, while the buttons inside the dialog pass false because
    // their handlers click themselves.
    if (menu)
        UiKit::Button(menu, "ButtonRate", UiRect::At({0.0f, 1.0f}, {16.0f, -84.0f}, {118.0f, 56.0f}),
                      Style::secondary, Keyed("menuRate"), Call(r, &MessageRate::ShowMessageBox));
}

// Follows BuildRate in layout and order, with its own script and text keys.
void SettingsDialogs::BuildShare(engine::GameObject* dialogs, engine::GameObject* menu) {
    UiKit::DialogParts d = Dialog(dialogs, "shareFBBox", {420.0f, 380.0f}, "menuShare");
    auto* s = d.root->AddComponent<MessageShareFB>();
    s->textTitle = d.title;
    UiKit::CloseButton(d.panel, Call(s, &MessageShareFB::ButtonCloseClick));
    UiKit::LabelSetup note = Owned(UiStyle::kNoteSize);
    s->textNote = UiKit::Label(d.panel, "TextNote", UiRect::TopBand(90.0f, 150.0f, 30.0f), note);
    s->textButton =
        TextOf(UiKit::Button(d.panel, "ButtonShare", UiRect::At({0.5f, 0.0f}, {0.0f, 36.0f}, {280.0f, 64.0f}),
                             Style::primary, Owned(), Call(s, &MessageShareFB::ButtonShareClick), false));
    s->StartShowMessage();
    // Stands right of the rate button: 16 + 118 wide + a gap of 10 = 144.
    if (menu)
        UiKit::Button(menu, "ButtonShare", UiRect::At({0.0f, 1.0f}, {144.0f, -84.0f}, {118.0f, 56.0f}),
                      Style::secondary, Keyed("menuShare"), Call(s, &MessageShareFB::ShowMessageBox));
}

void SettingsDialogs::MenuButtons(engine::GameObject* menu, MessageSetting* setting) {
    UiKit::Button(menu, "ButtonSetting", UiRect::At({1.0f, 1.0f}, {-16.0f, -84.0f}, {176.0f, 56.0f}),
                  Style::secondary, Keyed("menuSetting"), Call(setting, &MessageSetting::ShowMessageBox));
}

// The shells' close button and back key would leave a crashed run hanging: both now end it.
void SettingsDialogs::FillBuyKeys(engine::GameObject* dialogs) {
    engine::GameObject* box = dialogs->FindChild("mesNotEnoughKey");
    engine::GameObject* panel = box ? box->FindChild("Panel") : nullptr;
    // Without the box or its panel nothing is touched, so an existing shell keeps its own
    // behaviour.
    if (!panel) return;
    // The shell is switched off rather than removed, and MessageBuyKeys takes over on the same
    // object.
    if (auto* shell = box->GetComponent<UiDialog>()) shell->SetEnabled(false);
    auto* keys = box->AddComponent<MessageBuyKeys>();
    keys->textNeedKeys = UiKit::Label(panel, "TextNeedKeys", UiRect::TopBand(96.0f, 50.0f, 30.0f), Owned());
    UiKit::LabelSetup total = Owned(40);
    total.color = UiStyle::kAccent;
    keys->textTotalKeySave =
        UiKit::Label(panel, "TextTotalKeys", UiRect::TopBand(150.0f, 60.0f, 30.0f), total);
    if (engine::GameObject* close = panel->FindChild("ButtonClose")) {
        auto* button = close->GetComponent<engine::Button>();
        // Adding a listener does not replace the earlier ones. If the shell's were left in place,
        // a click would run both.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(Call(keys, &MessageBuyKeys::ButtonCancel));
    }
    // Centred at -95 and 95 and 170 wide, the two buttons leave 20 between them.
    const glm::vec2 size{170.0f, UiStyle::kButtonHeight};
    UiKit::Button(panel, "ButtonApply", UiRect::At({0.5f, 0.0f}, {-95.0f, 30.0f}, size), Style::primary,
                  Keyed("menuApply"), Call(keys, &MessageBuyKeys::ButtonApply), false);
    UiKit::Button(panel, "ButtonCancel", UiRect::At({0.5f, 0.0f}, {95.0f, 30.0f}, size), Style::secondary,
                  Keyed("menuCancel"), Call(keys, &MessageBuyKeys::ButtonCancel), false);
}

// Takes over a shell in the same way as FillBuyKeys, but there is no choice to make: the cross and
// the bonus button both end in ButtonCloseBox.
void SettingsDialogs::FillBonusFirst(engine::GameObject* dialogs) {
    engine::GameObject* box = dialogs->FindChild("bonusFirstBox");
    engine::GameObject* panel = box ? box->FindChild("Panel") : nullptr;
    if (!panel) return;
    if (auto* shell = box->GetComponent<UiDialog>()) shell->SetEnabled(false);
    auto* bonus = box->AddComponent<MessageBonusFirst>();
    UiKit::LabelSetup content;
    content.key = "playBonusContent";
    content.size = UiStyle::kNoteSize;
    UiKit::Label(panel, "TextContent", UiRect::TopBand(90.0f, 150.0f, 30.0f), content);
    if (engine::GameObject* close = panel->FindChild("ButtonClose")) {
        auto* button = close->GetComponent<engine::Button>();
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(Call(bonus, &MessageBonusFirst::ButtonCloseBox));
    }
    UiKit::LabelSetup accept = Keyed("playBonusButton");
    accept.notes = true;
    UiKit::Button(panel, "ButtonBonus",
                  UiRect::At({0.5f, 0.0f}, {0.0f, 30.0f}, {280.0f, UiStyle::kButtonHeight}), Style::primary,
                  accept, Call(bonus, &MessageBonusFirst::ButtonCloseBox), false);
}

}  // namespace Korvane::Dashvale
