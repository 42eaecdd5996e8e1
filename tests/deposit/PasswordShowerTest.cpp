#include <gtest/gtest.h>

#include <memory>

#include "deposit/PasswordShower.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace {

using PasswordShowerTest = UiFixture;

// A password field with its two eye buttons; the one shown is the one pressed next.
TEST_F(PasswordShowerTest, TheEyeButtonsShowTheTypedTextAndMaskItAgain) {
    engine::RectTransform* field = Rect("Password", {0, 0}, {300, 60});
    auto* input = field->gameObject()->AddComponent<engine::InputField>();
    input->contentType = engine::InputField::ContentType::Password;
    input->SetText("s3cret");
    auto button = [&](const char* name) {
        engine::RectTransform* rect = Rect(name, {0, 0}, {40, 40}, field->gameObject());
        return rect->gameObject()->AddComponent<engine::Button>();
    };
    engine::Button* show = button("OnShowPSW");
    engine::Button* hide = button("OnHidePSW");

    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "from the field's transform" : "from the input");
        auto shower = way == 0 ? std::make_unique<NetWork::PasswordShower>(field->transform())
                               : std::make_unique<NetWork::PasswordShower>(input);
        EXPECT_EQ(input->DisplayText(), "******");
        show->onClick.Invoke();
        EXPECT_EQ(input->DisplayText(), "s3cret");
        EXPECT_FALSE(show->gameObject()->activeSelf());
        EXPECT_TRUE(hide->gameObject()->activeSelf());
        hide->onClick.Invoke();
        EXPECT_EQ(input->DisplayText(), "******");
        EXPECT_TRUE(show->gameObject()->activeSelf());
        EXPECT_FALSE(hide->gameObject()->activeSelf());
    }
    // A shower that is gone leaves the buttons alone.
    show->onClick.Invoke();
    EXPECT_EQ(input->DisplayText(), "******");
}

}  // namespace
