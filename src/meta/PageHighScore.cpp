/*
 * Brings up the new-record page, animates it and hands over to the next one. CallStart, reached by
 * its registered name, fills the labels, starts the count and puts a new character at the start of
 * its walk. Update then moves that character each frame through myHero, which ShowHero leaves null
 * when there is no model. A tap or the back key ends in MovePageOver, which swaps the pages and
 * starts the next one.
 */
#include "meta/PageHighScore.h"

#include <string_view>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "meta/AllLanguages.h"
#include "meta/CountUpLabel.h"
#include "meta/DialogBox.h"
#include "meta/LanguageFont.h"
#include "meta/Modules.h"
#include "meta/PageNavigation.h"
#include "meta/RoundHalfEven.h"

namespace Korvane::Dashvale {
namespace {}  // namespace

PageHighScore::PageHighScore() {
    // Callers use these strings, not the method names: ChangeAllLanguage is reached as
    // "SetTextLanguage".
    RegisterMethod("CallStart", &PageHighScore::CallStart);
    RegisterMethod("SetTextLanguage", &PageHighScore::ChangeAllLanguage);
    RegisterMethod("TapToContinue", &PageHighScore::TapToContinue);
}

engine::GameObject* PageHighScore::Container() const {
    return PageNavigation::Container(container, Modules::containHighScore);
}

void PageHighScore::CallStart() {
    ChangeAllLanguage();
    if (CountUpLabel* count = textHighScore.get()) count->CountTo(RoundHalfEven(Modules::totalScore));
    ShowHero();
}

void PageHighScore::ChangeAllLanguage() {
    const int language = Modules::indexLanguage;
    if (engine::Text* label = textTitleHighScore.get())
        LanguageFont::SetLabel(label, AllLanguages::Get("otherNewHighScore", language), language);
    if (engine::Text* label = textTapToContinue.get())
        LanguageFont::SetLabel(label, AllLanguages::Get("otherTapContinue", language), language);
    // The counting label gets the language's font only; its text is left alone, so a language
    // change does not disturb the number.
    if (CountUpLabel* count = textHighScore.get())
        if (engine::Text* label = count->label.get()) label->font = LanguageFont::A(language);
}

// A fresh copy of the chosen character at its starting point, turned to face its walk.
void PageHighScore::ShowHero() {
    if (engine::GameObject* old = myHero.get()) engine::GameObject::Destroy(old);
    // Cleared before the early returns below, so that Update finds no character to move when none
    // can be built.
    myHero = nullptr;
    engine::GameObject* page = Container();
    if (!buildHeroModel || !page) return;
    engine::GameObject* hero = buildHeroModel(Modules::codeHeroUse, page);
    if (!hero) {
        engine::Log::Warning("PageHighScore: no model for character " + Modules::codeHeroUse);
        return;
    }
    hero->transform()->SetLocalPosition(pointBeginHero);
    hero->transform()->SetLocalEulerAngles(angleBeginHero);
    // Stored after the placing, so the walk in Update starts from pointBeginHero.
    myHero = hero;
}

void PageHighScore::Update() {
    engine::GameObject* page = Container();
    if (!page || !page->activeInHierarchy()) return;
    if (engine::GameObject* hero = myHero.get()) {
        const glm::vec3 at = hero->transform()->localPosition();
        const glm::vec3 to = pointShowHero - at;
        const float left = glm::length(to);
        const float step = speedMove * engine::Time::deltaTime;
        // Moves by step along the line to the goal: with 6 units left, speed 3 and a 0.02 s frame,
        // step is 0.06 and the character covers a hundredth of the way. When the rest is no longer
        // than a step it lands exactly on the point instead of overshooting, and a distance of
        // zero never reaches the division.
        hero->transform()->SetLocalPosition(left <= step || left <= 0.0f ? pointShowHero
                                                                         : at + to * (step / left));
    }
    if (engine::Input::backKeyDown()) TapToContinue();
}

void PageHighScore::TapToContinue() {
    DialogBox::ButtonSound();
    MovePageOver();
}

void PageHighScore::MovePageOver() {
    engine::GameObject* next = nullptr;
    if (Modules::totalMysteryBox >= 1) {
        // Tells the box page where to go once the boxes are used up; its LeavePage compares this
        // exact string.
        Modules::nextPageOpenBox = "ShowAchievement";
        next = Modules::containOpenBox.get();
    } else {
        next = Modules::containAchievement.get();
    }
    // Checked before anything is hidden, so a failed move leaves the player on this page.
    if (!next) {
        engine::Log::Error("PageHighScore: the next page is not in the scene; the record page stays");
        return;
    }
    next->SetActive(true);
    if (engine::GameObject* page = Container()) page->SetActive(false);
    if (!PageNavigation::CallOnObject(next->FindChild("MainCamera"), "CallStart"))
        engine::Log::Warning("PageHighScore: the next page has no CallStart on its MainCamera");
}

}  // namespace Korvane::Dashvale
