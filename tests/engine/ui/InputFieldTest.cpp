/*
 * Types into a single-line field through the input queue and checks the stored text, the displayed
 * label, the caret and the events that come out. Characters pass the content type, validator and
 * length limit before they are stored, and the change listeners run after that and may rewrite the
 * text again. The field takes typing only while it has focus, so tests call `Focus` before `Type`
 * or `Key`. The fixture records both events, and each helper runs the frames needed for its input
 * to be handled.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Holds a field with its label and placeholder wired up, and a log of what its two events
// reported. The component pointers are plain references into the scene and are not freed here.
class Field : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* rt = Rect("InputField_Number", {40, 400}, {400, 60});
        rt->gameObject()->AddComponent<Image>();
        field = rt->gameObject()->AddComponent<InputField>();
        RectTransform* textRect = Rect("Text", {10, 5}, {380, 50}, rt->gameObject());
        label = textRect->gameObject()->AddComponent<Text>();
        // The label lies on top of the background image. Left as a raycast target it would be hit
        // in place of the field's own object, and the same goes for the placeholder.
        label->raycastTarget = false;
        field->textComponent = label;
        RectTransform* holder = Rect("Placeholder", {10, 5}, {380, 50}, rt->gameObject());
        placeholder = holder->gameObject()->AddComponent<Text>();
        placeholder->text = "Card Number";
        placeholder->raycastTarget = false;
        field->placeholder = placeholder;
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    }
    // The field ends its edit when the world takes it down: stop recording before that.
    void TearDown() override {
        // Tests add listeners that capture their local variables. Those are gone once the test
        // body returns, so the listeners must be removed before anything can raise an event again.
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
        UiFixture::TearDown();
    }
    void Focus() { Tap({100, 430}); }
    void Type(const char* utf8) {
        Input::QueueText(utf8);
        Step();
    }
    // Press and release get a frame each, so the key is down for a single frame and acts once
    // instead of repeating.
    void Key(KeyCode key) {
        Input::QueueKey(key, true);
        Step();
        Input::QueueKey(key, false);
        Step();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(Field, ValidatorDropsCharactersAndLimitStopsTyping) {
    field->characterLimit = 5;
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        return c >= U'0' && c <= U'9' ? c : 0;
    };
    Type("12");
    EXPECT_EQ(field->text(), "") << "no typing before the field has the keyboard";
    Focus();
    EXPECT_TRUE(field->isFocused());
    Type("12a3b456");
    EXPECT_EQ(field->text(), "12345");
    // The whole string arrives in one frame, yet each accepted character raises its own event. The
    // dropped a and b and the 6 beyond the limit raise none.
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "123", "1234", "12345"}));
    EXPECT_EQ(label->text, "12345");
    EXPECT_FALSE(placeholder->enabled());

    // A validator may also change what is typed.
    field->SetText("");
    // Zero means no limit, not a limit of no characters.
    field->characterLimit = 0;
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        // Lower and upper case letters are 32 apart, so a (97) becomes A (65). Digits and capitals
        // pass unchanged.
        return c >= U'a' && c <= U'z' ? c - 32 : c;
    };
    // No new `Focus` is needed, since setting the text from code does not end the edit.
    Type("ab1Cd");
    EXPECT_EQ(field->text(), "AB1CD");
    EXPECT_EQ(field->caretPosition(), 5);
}

TEST_F(Field, ContentTypesFilterWhatIsTyped) {
    // `kept` is the text the field stores and `shown` is what the label displays. The two differ
    // for the masked types.
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
        const char* shown;
    };
    using T = InputField::ContentType;
    Focus();
    // A minus counts only at the start and a decimal point only once, so "-12-3.4" gives "-1234"
    // and "1.2.3,4" gives "1.234". Names get a capital per word and single spaces; an address
    // keeps one @ and no double dot. A password keeps its space and shows five stars for "pa ss".
    for (Case c : {Case{T::Standard, "Any text ✓", "Any text ✓", "Any text ✓"},
                   Case{T::IntegerNumber, "-12-3.4", "-1234", "-1234"},
                   Case{T::DecimalNumber, "1.2.3,4", "1.234", "1.234"},
                   Case{T::Alphanumeric, "a_b-1 Z", "ab1Z", "ab1Z"},
                   Case{T::Name, "john  SMITH", "John Smith", "John Smith"},
                   Case{T::EmailAddress, "A.b@@c..d", "A.b@c.d", "A.b@c.d"},
                   Case{T::Pin, "12ab34", "1234", "****"}, Case{T::Password, "pa ss", "pa ss", "*****"}}) {
        // Cleared before the type changes, so text accepted under the previous rules cannot affect
        // the next case.
        field->SetText("");
        field->contentType = c.type;
        Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        EXPECT_EQ(label->text, c.shown) << c.typed;
    }
}

TEST_F(Field, EditingKeysMoveTheCaretAndDelete) {
    Focus();
    Type("abcd");
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    EXPECT_EQ(field->caretPosition(), 2);
    // X goes in at index 2 and leaves the caret at 3. Backspace then removes the X before the
    // caret, and Delete removes the c after it, giving "abd".
    Type("X");
    EXPECT_EQ(field->text(), "abXcd");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "abcd");
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "abd");
    Key(KeyCode::Home);
    Type("é");
    EXPECT_EQ(field->text(), "éabd");
    Key(KeyCode::End);
    EXPECT_EQ(field->caretPosition(), 4) << "code points, not bytes";
    // Depending on the blink phase in this frame, the label has the caret at index 4 or hidden as
    // -1; both are right.
    EXPECT_EQ(label->caretIndex == 4 || label->caretIndex == -1, true) << "the caret blinks at the end";

    // A held Backspace repeats.
    Input::QueueKey(KeyCode::Backspace, true);
    // A single press would remove one character. Forty frames of holding must clear all four,
    // which works because the caret is at the end.
    for (int i = 0; i < 40; ++i) Step();
    Input::QueueKey(KeyCode::Backspace, false);
    Step();
    EXPECT_EQ(field->text(), "");

    field->readOnly = true;
    Type("zz");
    EXPECT_EQ(field->text(), "");
}

TEST_F(Field, EditEndsOnReturnOrOnPressingElsewhere) {
    int clicks = 0;
    RectTransform* other = Rect("OnConfirm", {40, 100}, {200, 60});
    other->gameObject()->AddComponent<Image>();
    other->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Focus();
    Type("42");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"42"}));
    Focus();
    // The same tap ends the edit and clicks the button, so leaving a field costs the user no extra
    // press. The end is reported although the text has not changed.
    Tap({100, 130});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ended.size(), 2u);
    Type("7");
    EXPECT_EQ(field->text(), "42");
    // The back key is reported to the page, never eaten by the field.
    Focus();
    Input::QueueKey(KeyCode::Escape, true);
    Step();
    // Checked in the frame of the key press, while the field still had focus when the key arrived.
    EXPECT_TRUE(EventSystem::BackKeyDown());
    Input::QueueKey(KeyCode::Escape, false);
}

TEST_F(Field, FormatterInValueChangedMayRewriteTextAndCaret) {
    // Card numbers in groups of four, the way the card form formats them while typing.
    int lastLength = 0;
    field->onValueChanged.AddListener([&](const std::string& s) {
        // Text that did not grow is left as it is. Otherwise deleting the space from "4111 " would
        // bring it straight back and the user could never erase past it.
        if (s.empty() || static_cast<int>(s.size()) <= lastLength) {
            lastLength = static_cast<int>(s.size());
            return;
        }
        // The caret is read before `SetText` rewrites the text it refers to.
        const int caret = field->caretPosition(), oldLength = static_cast<int>(s.size());
        std::string digits;
        for (char c : s)
            if (c != ' ') digits += c;
        std::string grouped;
        // A space follows complete groups only: "4111" becomes "4111 ", while "411111" becomes
        // "4111 11". Formatting the result again gives the same text, so repeated calls settle.
        for (size_t i = 0; i < digits.size(); i += 4)
            grouped += digits.substr(i, 4) + (i + 4 <= digits.size() ? " " : "");
        field->SetText(grouped);
        // Keeps the caret's distance from the end: after the fourth digit it is 4 - 4 + 5 = 5,
        // behind the new space.
        field->SetCaretPosition(caret - oldLength + static_cast<int>(grouped.size()));
        lastLength = static_cast<int>(grouped.size());
    });
    field->contentType = InputField::ContentType::Standard;
    field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
        return (c >= U'0' && c <= U'9') || c == U' ' ? c : 0;
    };
    Focus();
    for (const char* d : {"4", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1"})
        Type(d);
    // Sixteen digits and a space after each of the four groups make 20 characters.
    EXPECT_EQ(field->text(), "4111 1111 1111 1111 ");
    EXPECT_EQ(field->caretPosition(), 20);

    // A listener that never settles is stopped instead of recursing without end.
    field->onValueChanged.RemoveAllListeners();
    int calls = 0;
    field->onValueChanged.AddListener([&](const std::string& s) {
        ++calls;
        // Every call changes the text again, so the listener never reaches a stable result. The
        // limit of 20 covers the calls from both the `SetText` and the typing below.
        field->SetText(s + "x");
    });
    field->SetText("");
    Type("1");
    EXPECT_LT(calls, 20);
}

}  // namespace
