/*
 * Walks from the menu through the shop and the deposit dialog to the card form, fills it by taps
 * and typed characters and takes a screenshot, once in English and once, after a relaunch, in
 * Arabic. ShootForm does the walk and the checks that both languages share; the test body then
 * checks the message text and the alignments, which depend on the language. The form is found
 * through a static Instance, which has to be read again after the relaunch.
 */
#include <string>

#include "../scenes/ShotFixture.h"
#include "deposit/CreditCardUI.h"
#include "deposit/DepositInfoUI.h"
#include "deposit/NoticeInputField.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::CreditCardUI;
using NetWork::NoticeInputField;

// The card form over the shop with a wrong card number, a CVC too short and the other fields
// passing, in English and in Arabic (titles and notices right to left, what is typed left to
// right).
class CardFormScreenshots : public scenetest::ShotFixture {
  protected:
    void TypeInto(NoticeInputField* field, const std::string& text) {
        Tap(field->gameObject.get());
        for (char c : text) {
            // Each character gets a frame of its own, so the form handles the text as live typing
            // and not as one block.
            engine::Input::QueueText(std::string(1, c));
            Step();
        }
    }
    void ShootForm(int language, const std::string& name) {
        // The language is set before the shop, the dialog and the form are opened, so the whole
        // walk happens in it.
        Modules::indexLanguage = language;
        Tap(Ui("Pages/containMainGame/MenuLayer/ButtonShop"));
        Wait(0.5f);
        Tap(Ui("Pages/containShopItem/Tabs/ButtonBuyCoin"));
        Wait(0.3f);
        Tap(Ui("Pages/containShopItem/panelBuyCoin/Packs/Pack3"));
        Wait(0.5f);
        // The channel button is looked up through the dialog, so the dialog has to exist first.
        ASSERT_NE(NetWork::DepositInfoUI::Instance, nullptr);
        Tap(NetWork::DepositInfoUI::Instance->gameObject()->FindChild("No_Main/Info/Channels/credit_card"));
        Wait(0.3f);
        CreditCardUI& form = *CreditCardUI::Instance;
        ASSERT_TRUE(form.isShown());
        // The valid test number ends in 2. With a 1 there it keeps its sixteen digits, and only
        // the checksum is wrong.
        TypeInto(form.Field(0), "4242424242424241");
        TypeInto(form.Field(1), "1230");
        TypeInto(form.Field(2), "73");
        TypeInto(form.Field(3), "Quillon");
        TypeInto(form.Field(4), "Marbry");
        TypeInto(form.Field(5), "quillon@example.com");
        Tap(form.gameObject()->FindChild("No_Main/Title"));  // nothing keeps the keyboard
        Wait(1.0f);
        Shoot(name);
        // Fields 0 and 2 are the number and the CVC, the two filled in wrongly. The flag alone
        // would not prove that the notice can be seen, so its text must also have left ink in the
        // shot.
        for (int i : {0, 2}) {
            NoticeInputField* field = form.Field(i);
            ASSERT_TRUE(field->noticePanel->wrong());
            EXPECT_GT(Ink(field->noticePanel->text.get()), 0) << i;
        }
        EXPECT_FALSE(form.btn_confirm->interactable);
    }
};

TEST_F(CardFormScreenshots, TheFormWithItsNoticesInEnglishAndArabic) {
    LaunchToMenu();
    ShootForm(0, "card-form-en");
    CreditCardUI& form = *CreditCardUI::Instance;
    EXPECT_EQ(form.Field(0)->noticePanel->text->text, NoticeInputField::kCardNumberMessage);
    EXPECT_EQ(form.Field(0)->noticePanel->text->alignment, engine::TextAnchor::MiddleLeft);

    Relaunch();
    // The relaunched game has to reach its main scene again before ShootForm can tap the shop
    // button in the menu.
    ASSERT_TRUE(host->RunUntilScene("MainGame", 10.0f, kDt));
    Wait(0.7f);
    ShootForm(6, "card-form-ar");
    // The form used for the English checks belongs to the game before the relaunch, so the
    // reference is taken anew.
    CreditCardUI& arabic = *CreditCardUI::Instance;
    EXPECT_EQ(arabic.Field(0)->noticePanel->text->text, "يرجى إدخال رقم بطاقة صحيح");
    EXPECT_EQ(arabic.Field(0)->noticePanel->text->alignment, engine::TextAnchor::MiddleRight);
    EXPECT_EQ(arabic.Field(0)->inputField->textComponent->alignment, engine::TextAnchor::MiddleLeft);
}

}  // namespace
}  // namespace Korvane::Dashvale
