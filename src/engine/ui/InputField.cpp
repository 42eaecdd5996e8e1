/*
 * Edits one line of text at a caret and shows it through a Text label. Update feeds typed
 * characters and keys to the editing methods; a typed character passes the length limit,
 * ContentRule and onValidateInput before it is stored. Each text edit changes chars and caret in
 * edit_ first and then calls Changed, which rebuilds the UTF-8 copy, raises version and tells
 * listeners. LateUpdate carries the result to the label, rewriting its text only when version
 * differs from shownVersion. Update handles typing and keys only while the field is focused.
 */
#include "engine/ui/InputField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr double kRepeatDelay = 0.5, kRepeatInterval = 0.04;
constexpr int kMaxNotifyDepth = 8;

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// Letters of any script: outside ASCII and Latin-1 punctuation, treated as letters.
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || (c >= 0xc0 && c != 0xd7 && c != 0xf7);
}
bool IsLower(char32_t c) {
    return c >= U'a' && c <= U'z';
}
bool IsUpper(char32_t c) {
    return c >= U'A' && c <= U'Z';
}
// ASCII only: other letters, such as é, come back unchanged.
char32_t ToUpper(char32_t c) {
    return IsLower(c) ? c - 32 : c;
}
char32_t ToLower(char32_t c) {
    return IsUpper(c) ? c + 32 : c;
}

std::string Encode(const std::u32string& chars) {
    std::string out;
    for (char32_t c : chars) RichText::AppendUtf8(c, out);
    return out;
}

}  // namespace

void InputField::SetText(std::string_view value) {
    std::u32string chars;
    RichText::DecodeUtf8(value, chars);
    Assign(std::move(chars));
    Changed(true);
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    std::u32string chars;
    RichText::DecodeUtf8(value, chars);
    Assign(std::move(chars));
    Changed(false);
}

// Replaces the whole text without ContentRule or onValidateInput; only zero characters and the
// part beyond characterLimit are dropped. The limit counts code points, not bytes. The UTF-8 copy
// is stale until Changed runs, so callers must call it next.
void InputField::Assign(std::u32string chars) {
    Edit& e = *edit_;
    chars.erase(std::remove(chars.begin(), chars.end(), U'\0'), chars.end());
    if (characterLimit > 0 && chars.size() > static_cast<size_t>(characterLimit))
        chars.resize(characterLimit);
    e.chars = std::move(chars);
    e.caret = std::clamp(e.caret, 0, static_cast<int>(e.chars.size()));
}

// A listener that sets the text again re-enters here; a formatter that never settles is cut
// off instead of overflowing the stack.
void InputField::Changed(bool notify) {
    Edit& e = *edit_;
    std::string utf8 = Encode(e.chars);
    // Listeners hear only of a real difference, but version and the blink start are renewed in any
    // case, so the label is refreshed.
    const bool changed = utf8 != e.utf8;
    e.utf8 = std::move(utf8);
    ++e.version;
    e.blinkStart = Time::realtimeSinceStartup;
    if (!changed || !notify) return;
    if (e.notifyDepth >= kMaxNotifyDepth) {
        Log::Warning("InputField " + gameObject()->name +
                     ": onValueChanged keeps changing the text; stopped");
        return;
    }
    ++e.notifyDepth;
    // The copy stays valid if a listener sets the text and so replaces e.utf8 during the call.
    const std::string copy = e.utf8;
    onValueChanged.Invoke(copy);
    --e.notifyDepth;
}

void InputField::SetCaretPosition(int position) {
    Edit& e = *edit_;
    e.caret = std::clamp(position, 0, static_cast<int>(e.chars.size()));
    e.blinkStart = Time::realtimeSinceStartup;
    ++e.version;
}

// Judges c as if inserted at the caret, using its neighbours there, and returns it, a replacement,
// or 0 to refuse it. At either end of the text the missing neighbour is 0.
char32_t InputField::ContentRule(char32_t c) const {
    const Edit& e = *edit_;
    const std::u32string& t = e.chars;
    const size_t pos = static_cast<size_t>(e.caret);
    const char32_t before = pos > 0 ? t[pos - 1] : U'\0';
    const char32_t after = pos < t.size() ? t[pos] : U'\0';
    switch (contentType) {
        case ContentType::Standard:
        case ContentType::Password:
            return c;
        case ContentType::Pin:
            return IsDigit(c) ? c : 0;
        case ContentType::IntegerNumber:
            // A digit may not go before the minus sign: in -5 with the caret at 0, a 3 is refused.
            if (IsDigit(c)) return pos == 0 && after == U'-' ? 0 : c;
            return c == U'-' && pos == 0 && after != U'-' ? c : 0;
        case ContentType::DecimalNumber:
            if (IsDigit(c)) return pos == 0 && after == U'-' ? 0 : c;
            if (c == U'-') return pos == 0 && after != U'-' ? c : 0;
            // A comma is stored as a point, and a second separator is refused.
            if (c == U'.' || c == U',') return t.find(U'.') == std::u32string::npos ? U'.' : 0;
            return 0;
        case ContentType::Alphanumeric:
            return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
        case ContentType::Name:
            if (IsLetter(c)) {
                // Typing john smith gives John Smith, and JOHN gives John; a capital after an
                // apostrophe is kept, as in O'Neil.
                if (IsLower(c) && (pos == 0 || before == U' ')) return ToUpper(c);
                if (IsUpper(c) && pos > 0 && before != U' ' && before != U'\'') return ToLower(c);
                return c;
            }
            if (c == U'\'')
                return before != U' ' && before != U'\'' && pos > 0 && t.find(U'\'') == std::u32string::npos
                           ? c
                           : 0;
            if (c == U' ') return pos > 0 && before != U' ' && before != U'\'' && after != U' ' ? c : 0;
            return 0;
        case ContentType::EmailAddress: {
            if (IsAsciiLetter(c) || IsDigit(c)) return c;
            if (c == U'@') return t.find(U'@') == std::u32string::npos ? c : 0;
            if (c == U'.') return before != U'.' && after != U'.' ? c : 0;
            static constexpr char32_t kSpecial[] = U"!#$%&'*+-/=?^_`{|}~";
            return std::u32string_view(kSpecial).find(c) != std::u32string_view::npos ? c : 0;
        }
    }
    return c;
}

void InputField::InsertOne(char32_t c) {
    Edit& e = *edit_;
    if (characterLimit > 0 && e.chars.size() >= static_cast<size_t>(characterLimit)) return;
    c = ContentRule(c);
    if (c == 0) return;
    if (onValidateInput) {
        // The callback sees the text before the insertion and may replace the character; its
        // answer is not put through ContentRule again.
        c = onValidateInput(e.utf8, e.caret, c);
        if (c == 0) return;
    }
    e.chars.insert(e.chars.begin() + e.caret, c);
    ++e.caret;
    Changed(true);
}

void InputField::Insert(std::string_view utf8) {
    if (readOnly) return;
    std::u32string typed;
    RichText::DecodeUtf8(utf8, typed);
    for (char32_t c : typed) {
        if (c == U'\b') {
            Backspace();
        } else if (c == U'\n' || c == U'\r') {
            // A line break ends editing and drops what follows: ab, newline, cd inserts only ab.
            DeactivateInputField();
            return;
        } else if (c >= 0x20 && c != 0x7f) {
            InsertOne(c);
        }
    }
}

void InputField::Backspace() {
    Edit& e = *edit_;
    if (readOnly || e.caret <= 0) return;
    e.chars.erase(static_cast<size_t>(e.caret - 1), 1);
    // The caret moves before Changed, so a listener finds it within the shortened text.
    --e.caret;
    Changed(true);
}

void InputField::DeleteForward() {
    Edit& e = *edit_;
    if (readOnly || e.caret >= static_cast<int>(e.chars.size())) return;
    e.chars.erase(static_cast<size_t>(e.caret), 1);
    Changed(true);
}

std::string InputField::DisplayText() const {
    if (!Masked()) return edit_->utf8;
    std::string out;
    // One mask character per stored character keeps caret positions the same in both texts.
    for (size_t i = 0; i < edit_->chars.size(); ++i) RichText::AppendUtf8(asteriskChar, out);
    return out;
}

void InputField::ActivateInputField() {
    Edit& e = *edit_;
    if (e.focused || !IsInteractable()) return;
    e.focused = true;
    e.caret = static_cast<int>(e.chars.size());
    e.blinkStart = Time::realtimeSinceStartup;
    // Forgets a key held in the last session, which would otherwise repeat without a new press.
    e.repeatKey = -1;
    ++e.version;
    StartTextInput(true);
}

void InputField::DeactivateInputField() {
    Edit& e = *edit_;
    if (!e.focused) return;
    // Cleared before listeners run, so a nested call returns at the check above and onEndEdit is
    // not sent twice.
    e.focused = false;
    ++e.version;
    StartTextInput(false);
    const std::string copy = e.utf8;
    onEndEdit.Invoke(copy);
}

void InputField::StartTextInput(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // headless: no keyboard to show
    if (!on) {
        SDL_StopTextInput();
        return;
    }
    // Tells the platform where the field is, so the on-screen keyboard does not cover it.
    const glm::vec4 r = RectTransform::Ensure(gameObject())->screenRect();
    // SDL counts y from the top: with a screen height of 1000, a field at y 100 and 50 high starts
    // at 850.
    SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(static_cast<float>(Screen::height) - (r.y + r.w)),
                  static_cast<int>(r.z), static_cast<int>(r.w)};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void InputField::OnSelect() {
    ActivateInputField();
}
void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnPointerClick(const PointerEventData& e) {
    if (!IsInteractable()) return;
    // A click on an unfocused field only starts editing, with the caret at the end; a click while
    // focused places the caret.
    if (!edit_->focused) {
        ActivateInputField();
        return;
    }
    if (Text* label = textComponent.get(); label && !edit_->chars.empty())
        SetCaretPosition(label->CharacterIndexAt(e.position.x));
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    // Does nothing if clearing the selection has already ended editing through OnDeselect.
    DeactivateInputField();
}

// Tells whether a key acts now. Pressed at 10.0 and held, it fires at 10.0, again from 10.5, then
// at most every 0.04 seconds; a call fires once however late it comes. Only the key pressed last
// repeats.
bool InputField::KeyFires(int key, bool down, bool held) {
    Edit& e = *edit_;
    const double now = Time::realtimeSinceStartup;
    if (down) {
        e.repeatKey = key;
        e.repeatAt = now + kRepeatDelay;
        return true;
    }
    if (held && e.repeatKey == key && now >= e.repeatAt) {
        e.repeatAt = now + kRepeatInterval;
        return true;
    }
    return false;
}

void InputField::HandleKeys() {
    static constexpr KeyCode kKeys[] = {KeyCode::Backspace, KeyCode::Delete, KeyCode::LeftArrow,
                                        KeyCode::RightArrow};
    for (KeyCode key : kKeys) {
        if (!KeyFires(static_cast<int>(key), Input::GetKeyDown(key), Input::GetKey(key))) continue;
        switch (key) {
            case KeyCode::Backspace:
                Backspace();
                break;
            case KeyCode::Delete:
                DeleteForward();
                break;
            case KeyCode::LeftArrow:
                SetCaretPosition(edit_->caret - 1);
                break;
            case KeyCode::RightArrow:
                SetCaretPosition(edit_->caret + 1);
                break;
            default:
                break;
        }
    }
    if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(static_cast<int>(edit_->chars.size()));
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::Update() {
    if (!edit_->focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const std::string& typed = Input::inputString();
    if (!typed.empty()) Insert(typed);
    // Insert may have ended editing at a line break, so focus is tested again.
    if (edit_->focused) HandleKeys();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    UpdateLabel();
}

void InputField::UpdateLabel() {
    Edit& e = *edit_;
    Text* label = textComponent.get();
    // Done before the label check, so the placeholder works without a label.
    if (Graphic* p = placeholder.get()) {
        const bool show = e.chars.empty();
        if (p->enabled() != show) p->SetEnabled(show);
    }
    if (!label) return;
    if (!e.labelPrepared) {
        // Typed text is shown as typed: no tags, one line that scrolls with the caret.
        label->supportRichText = false;
        label->horizontalOverflow = Text::HorizontalWrapMode::Overflow;
        e.labelPrepared = true;
    }
    if (e.shownVersion != e.version) {
        e.shownVersion = e.version;
        label->text = DisplayText();
    }
    // A rate of 2 gives a period of 0.5 seconds with the caret visible in the first 0.25; a rate
    // of 0 or less keeps it visible.
    const double period = caretBlinkRate > 0.0f ? 1.0 / caretBlinkRate : 0.0;
    const bool blinkOn =
        period <= 0.0 || std::fmod(Time::realtimeSinceStartup - e.blinkStart, period) < period * 0.5;
    label->caretIndex = e.focused && !readOnly && blinkOn ? e.caret : -1;
    // Keep the caret inside the field when the text is wider than it.
    const float scale = [&] {
        Canvas* c = RectTransform::Ensure(label->gameObject())->rootCanvas();
        return c ? c->scaleFactor() : 1.0f;
    }();
    const float width = RectTransform::Ensure(label->gameObject())->placement().size.x * scale;
    // The caret offset and layout are read after the text assignment above, so that both measure
    // the current text.
    const float caretX = e.focused ? label->CaretOffset(e.caret) : 0.0f;
    const float textWidth = static_cast<float>(label->layout().width);
    float scroll = label->horizontalScroll;
    if (textWidth <= width || !e.focused) {
        scroll = 0.0f;
    } else {
        // With a width of 200 and scroll 0, a caret at 250 scrolls to 52, leaving 2 pixels beside
        // it; moving back to 30 sets scroll to 30. The clamp then removes empty space past the end
        // after text is deleted.
        if (caretX - scroll > width - 2.0f) scroll = caretX - width + 2.0f;
        if (caretX - scroll < 0.0f) scroll = caretX;
        scroll = std::clamp(scroll, 0.0f, std::max(0.0f, textWidth - width + 2.0f));
    }
    label->horizontalScroll = scroll;
}

}  // namespace engine
