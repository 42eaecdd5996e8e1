#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/AllLanguages.h"
#include "meta/MessageListLanguage.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// Whether two screen rectangles (x, y, w, h) share more than a sliver.
bool Overlap(glm::vec4 a, glm::vec4 b) {
    constexpr float kSliver = 1.0f;
    const float w = std::min(a.x + a.z, b.x + b.z) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.w, b.y + b.w) - std::max(a.y, b.y);
    return w > kSliver && h > kSliver;
}

bool IsAncestor(const engine::GameObject* maybe, const engine::GameObject* of) {
    for (const engine::GameObject* o = of; o; o = o->parent())
        if (o == maybe) return true;
    return false;
}

void Walk(engine::GameObject* object, const std::function<void(engine::GameObject*)>& visit) {
    if (!object || !object->activeSelf()) return;
    visit(object);
    for (const auto& child : object->children()) Walk(child.get(), visit);
}

std::string PathOf(const engine::GameObject* object) {
    std::string path;
    for (const engine::GameObject* o = object; o; o = o->parent()) path = "/" + o->name + path;
    return path;
}

// Every caption shown on the settings dialog and on the pages, in every language: each fits
// its rectangle (smaller if need be), breaks only between words, and nothing drawn beside it in
// its row (a marker, a button, a slider) covers it.
class CaptionFit : public scenetest::GameFixture {
  protected:
    // Checks every shown label under `root`; a failure names the language and the label.
    void CheckLabels(const std::string& root, const std::string& language) {
        engine::GameObject* top = Ui(root);
        ASSERT_NE(top, nullptr) << root;
        int checked = 0;
        Walk(top, [&](engine::GameObject* object) {
            auto* label = object->GetComponent<engine::Text>();
            if (!label || !label->enabled() || label->text.empty() || !object->activeInHierarchy()) return;
            const glm::vec4 rect = label->rectTransform()->screenRect();
            if (rect.z <= 0.0f || rect.w <= 0.0f) return;
            ++checked;
            const engine::TextLayout& layout = label->layout();
            const std::string where = language + " " + PathOf(object) + " \"" + label->text + "\" (size " +
                                      std::to_string(label->fontSizeUsed()) + " in " +
                                      std::to_string(rect.z) + " x " + std::to_string(rect.w) + ")";
            EXPECT_FALSE(layout.brokenWord) << where << ": a word is cut between two letters";
            EXPECT_FALSE(layout.truncated) << where << ": lines are left out";
            const glm::vec4 block = label->BlockScreenRect();
            EXPECT_LE(block.z, rect.z + 1.0f) << where << ": wider than its rectangle";
            EXPECT_LE(block.w, rect.w + 1.0f) << where << ": taller than its rectangle";
            CheckUncovered(*label, block, where);
        });
        EXPECT_GT(checked, 0) << root;
    }
    // The pictures of the label's row drawn beside it (not its own background) stay off its text.
    void CheckUncovered(engine::Text& label, glm::vec4 block, const std::string& where) {
        engine::GameObject* row = label.gameObject()->parent();
        if (!row) return;
        // Siblings are drawn in order: only those after the label are drawn over it.
        bool after = false;
        for (const auto& sibling : row->children()) {
            if (sibling.get() == label.gameObject()) {
                after = true;
                continue;
            }
            if (!after) continue;
            Walk(sibling.get(), [&](engine::GameObject* object) {
                auto* picture = object->GetComponent<engine::Image>();
                if (!picture || !picture->enabled() || picture->color.a <= 0.0f) return;
                if (IsAncestor(object, label.gameObject())) return;
                // The letters' bodies fill the middle of the line; what only meets the room
                // above and below them (a neighbour's edge) covers nothing.
                const glm::vec4 body(block.x, block.y + block.w * 0.25f, block.z, block.w * 0.5f);
                const glm::vec4 r = picture->rectTransform()->screenRect();
                EXPECT_FALSE(Overlap(r, body)) << where << ": covered by " << PathOf(object);
            });
        }
    }
    void ForEachLanguage(const std::function<void(const std::string&)>& check) {
        auto* picker = Ui("Dialogs/MessageListLanguage")->GetComponent<MessageListLanguage>();
        ASSERT_NE(picker, nullptr);
        for (int language = 0; language < AllLanguages::languageCount; ++language) {
            if (!AllLanguages::listSupport[static_cast<size_t>(language)]) continue;
            picker->ChangeLanguage(language);
            Wait(0.5f);
            check(std::string(AllLanguages::listLangShort[static_cast<size_t>(language)]));
            if (HasFatalFailure()) return;
        }
    }
};

TEST_F(CaptionFit, TheSettingsDialogInEveryLanguage) {
    LaunchToMenu();
    ForEachLanguage([&](const std::string& language) {
        PressKey(engine::KeyCode::Escape);  // the back key on the menu opens the settings
        Wait(0.5f);
        ASSERT_TRUE(Ui("Dialogs/mesSetting")->activeInHierarchy()) << language;
        CheckLabels("Dialogs/mesSetting", language);
        PressKey(engine::KeyCode::Escape);
        Wait(0.5f);
    });
}

TEST_F(CaptionFit, ThePauseDialogInEveryLanguage) {
    LaunchToMenu();
    ForEachLanguage([&](const std::string& language) {
        Modules::statusGame = StatusGame::play;
        PressKey(engine::KeyCode::Escape);  // the back key in a run pauses it
        Wait(0.5f);
        ASSERT_TRUE(Ui("Dialogs/mesPauseGame")->activeInHierarchy()) << language;
        CheckLabels("Dialogs/mesPauseGame", language);
        Modules::statusGame = StatusGame::menu;
        Ui("Dialogs/mesPauseGame")->SetActive(false);
        engine::Time::timeScale = 1.0f;
        Wait(0.2f);
    });
}

TEST_F(CaptionFit, ThePagesInEveryLanguage) {
    LaunchToMenu();
    const struct {
        const char* button;
        const char* page;
    } pages[] = {{nullptr, "Pages/containMainGame"},
                 {"Pages/containMainGame/MenuLayer/ButtonShop", "Pages/containShopItem"},
                 {"Pages/containMainGame/MenuLayer/ButtonHero", "Pages/containHeroConstruct"}};
    ForEachLanguage([&](const std::string& language) {
        for (const auto& p : pages) {
            if (p.button) {
                Tap(Ui(p.button));
                Wait(0.8f);
            }
            CheckLabels(p.page, language);
            if (p.button) {
                PressKey(engine::KeyCode::Escape);
                Wait(0.8f);
            }
        }
    });
}

}  // namespace
}  // namespace Korvane::Dashvale
