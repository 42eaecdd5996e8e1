#pragma once
#include <string>

#include "DepositFixture.h"
#include "deposit/CreditCardUI.h"
#include "deposit/NoticeInputField.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace deposittest {

// The card form of the real game, reached as a player does: the shop's pack 3, the deposit
// dialog's card channel. Fields are tapped and typed into through the real input path, one
// character a frame.
class CardFixture : public DepositFixture {
  protected:
    enum Field { kNumber, kDate, kCvc, kFirst, kLast, kEmail };

    void OpenForm() {
        LaunchToShop();
        if (HasFatalFailure()) return;
        BuyPack(3);
        PressChannel("credit_card");
        Step();
        ASSERT_NE(NetWork::CreditCardUI::Instance, nullptr);
        ASSERT_TRUE(Form().isShown());
    }
    NetWork::CreditCardUI& Form() { return *NetWork::CreditCardUI::Instance; }
    NetWork::NoticeInputField& At(Field f) { return *Form().Field(f); }
    engine::InputField& Input(Field f) { return *At(f).inputField; }
    std::string Text(Field f) { return Input(f).text(); }
    // The English message under the field ("" without a wrong notice).
    std::string Message(Field f) {
        NetWork::NoticeInputField& field = At(f);
        return field.noticePanel && field.noticePanel->wrong() ? field.noticePanel->message() : std::string();
    }
    bool ConfirmEnabled() { return Form().btn_confirm->interactable; }

    void TapField(Field f) {
        Tap(At(f).gameObject.get());
        ASSERT_TRUE(Input(f).isFocused());
    }
    void Type(const std::string& text) {
        for (char c : text) {
            engine::Input::QueueText(std::string(1, c));
            Step();
        }
        Step();  // the per-frame check runs after the last character
    }
    void Key(engine::KeyCode key, int times = 1) {
        for (int i = 0; i < times; ++i) PressKey(key);
    }
    // Taps the field and deletes what it holds, key by key.
    void Clear(Field f) {
        TapField(f);
        if (HasFatalFailure()) return;
        Key(engine::KeyCode::End);
        for (int guard = 0; guard < 40 && !Text(f).empty(); ++guard) Key(engine::KeyCode::Backspace);
    }
    void TypeInto(Field f, const std::string& text) {
        TapField(f);
        if (HasFatalFailure()) return;
        Type(text);
    }
    // A card the sandbox takes: a test number, a date in the future, a CVC and a holder.
    void FillValid(const std::string& number = kCardNumber, const std::string& date = "1230") {
        TypeInto(kNumber, number);
        TypeInto(kDate, date);
        TypeInto(kCvc, kCvcText);
        TypeInto(kFirst, kFirstName);
        TypeInto(kLast, kLastName);
        TypeInto(kEmail, "jo@example.com");
    }
    void Confirm() {
        ASSERT_TRUE(ConfirmEnabled());
        Tap(Form().btn_confirm->gameObject());
    }

    static inline const std::string kCardNumber = "4242424242424242";
    static inline const std::string kCvcText = "737";
    static inline const std::string kFirstName = "Quillon";
    static inline const std::string kLastName = "Marbry";
};

}  // namespace deposittest
