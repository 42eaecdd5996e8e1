#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/ResetOnCopy.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text entry. Pressing it gives it the keyboard (SDL text input: the on-screen
// keyboard on a phone, typed text on a desktop); typed text arrives through Input::inputString,
// editing keys (Backspace, Delete, Left, Right, Home, End; held keys repeat) through Input.
// Return ends the edit; pressing elsewhere ends it too. The platform back key is left to the
// dialog in front.
//
// Every typed code point passes, in order: the character limit, the content type's rule, then
// onValidateInput, which may change it (lower to upper case) or refuse it by returning 0.
// Text set in code is only cut to the limit.
class InputField : public Selectable {
  public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };
    // (text so far, position where it goes, the code point) -> the code point to insert, 0 to drop it.
    using Validator = std::function<char32_t(const std::string& text, int position, char32_t c)>;

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  // shown while the text is empty
    int characterLimit = 0;    // in code points; 0: none
    ContentType contentType = ContentType::Standard;
    bool readOnly = false;
    char32_t asteriskChar = U'*';
    float caretBlinkRate = 0.85f;  // blinks per second
    Validator onValidateInput;
    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    const std::string& text() const { return edit_->utf8; }
    // Cut to characterLimit; onValueChanged runs when the text changed.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    int caretPosition() const { return edit_->caret; }
    void SetCaretPosition(int position);
    bool isFocused() const { return edit_->focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Typing, as if from the keyboard (also used for pasting).
    void Insert(std::string_view utf8);
    void Backspace();
    void DeleteForward();
    // The text as the label shows it (masked for passwords and PINs).
    std::string DisplayText() const;
    // Shows the text again at the next frame: after contentType changed (a password shown or
    // masked again).
    void ForceLabelUpdate() { ++edit_->version; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(const PointerEventData& e) override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

  private:
    struct Edit {
        std::u32string chars;
        std::string utf8;
        int caret = 0;
        bool focused = false;
        double blinkStart = 0.0;
        double repeatAt = 0.0;
        int repeatKey = -1;
        int notifyDepth = 0;
        uint64_t version = 1, shownVersion = 0;
        bool labelPrepared = false;
    };
    char32_t ContentRule(char32_t c) const;
    bool Masked() const { return contentType == ContentType::Password || contentType == ContentType::Pin; }
    void InsertOne(char32_t c);
    void Assign(std::u32string chars);
    void Changed(bool notify);
    void HandleKeys();
    bool KeyFires(int key, bool down, bool held);
    void UpdateLabel();
    void StartTextInput(bool on);
    ResetOnCopy<Edit> edit_;
};

}  // namespace engine
