/*
 * Launches to the menu, opens the language picker with F2, switches to Arabic and takes a picture
 * at each of the three stages. After each picture the checks measure the ink inside a widget's
 * rectangle against the colour of the surface behind it, so a label or flag that failed to draw is
 * caught without a stored reference picture. That background colour is sampled from the picture
 * itself.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "ShotFixture.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "meta/AllLanguages.h"
#include "meta/MessageListLanguage.h"

namespace Korvane::Dashvale {
namespace {

using engine::GameObject;

// The game drawn offscreen: the main menu in English, the language picker, the menu in Arabic.
// The pictures go to the build folder's "screenshots" for people to look at; the checks read
// the same pixels.
class GameScreenshots : public scenetest::ShotFixture {
  protected:
    engine::Text* TapToPlay() {
        return Ui("Pages/containMainGame/MenuLayer/ButtonTapToPlay/Text")->GetComponent<engine::Text>();
    }
    glm::ivec3 ButtonFace(engine::Text* label) {
        // The text's parent is the button. The sample lies 14 pixels in from its left edge at half
        // height, to read the button's face rather than the text.
        const glm::vec4 face =
            label->gameObject()->parent()->GetComponent<engine::RectTransform>()->screenRect();
        return At(static_cast<int>(face.x + 14), static_cast<int>(face.y + face.w / 2));
    }
};

TEST_F(GameScreenshots, TheMenuInEnglishThePickerWithEveryLanguageAndTheMenuInArabic) {
    LaunchToMenu();
    Step();
    Shoot("menu-en");
    EXPECT_GT(Ink(TapToPlay()->rectTransform()->screenRect(), ButtonFace(TapToPlay())), 300)
        << "Tap to play is drawn";

    PressKey(engine::KeyCode::F2);
    Wait(0.4f);
    Shoot("picker");
    for (int i = 0; i < AllLanguages::languageCount; ++i) {
        const std::string code(AllLanguages::listLangShort[static_cast<size_t>(i)]);
        SCOPED_TRACE(code);
        GameObject* entry = Ui("Dialogs/MessageListLanguage/Panel/Content/Item" + code);
        ASSERT_NE(entry, nullptr);
        // The background sample below scales with the row: it lies 66/196 of the width in, so a
        // row drawn 392 wide is read 132 from its left edge.
        const glm::vec4 row = entry->GetComponent<engine::RectTransform>()->screenRect();
        // The row's own colour, between the flag and the name.
        const glm::ivec3 background =
            At(static_cast<int>(row.x + 66 * row.z / 196), static_cast<int>(row.y + row.w / 2));
        const glm::vec4 name = entry->FindChild("Name")->GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_GT(Ink(name, background), 80) << "the name has ink";
        const glm::vec4 flag =
            entry->FindChild("Avatar")->GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_GT(Ink(flag, background), 200) << "the flag is drawn";
    }

    GameObject* arabic = Ui("Dialogs/MessageListLanguage/Panel/Content/ItemSA");
    Tap(arabic);
    Wait(0.5f);
    Shoot("menu-sa");
    // Index 6 is the Arabic entry in the language tables.
    EXPECT_EQ(TapToPlay()->text, AllLanguages::menuTapToPlay[6]);
    // Calling front() on an empty list is undefined, so the test stops here if no text was laid
    // out.
    ASSERT_FALSE(TapToPlay()->layout().runs.empty());
    EXPECT_TRUE(TapToPlay()->layout().runs.front().rtl()) << "Arabic runs right to left";
    EXPECT_GT(Ink(TapToPlay()->rectTransform()->screenRect(), ButtonFace(TapToPlay())), 300);
}

}  // namespace
}  // namespace Korvane::Dashvale
