#include "deposit/NoticeInputField.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "deposit/CreditCard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "net/HelperFuncs.h"

namespace NetWork {
namespace {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
bool AllDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}
int Count(const std::string& text) {
    return static_cast<int>(text.size());  // every filtered mode keeps to ASCII
}

// The character filter of each mode: the code point to insert, or 0 to drop it.
char32_t Filter(NIFType mode, const std::string& text, char32_t c) {
    switch (mode) {
        case NIFType::Email:
            if (c >= U'A' && c <= U'Z') return c + 32;
            return HelperFuncs::IsEmailChar(c) && c < 0x80 ? c : 0;
        case NIFType::CardNumber:
            return HelperFuncs::IsCardNumberChar(c) ? c : 0;
        case NIFType::CreditDate:
            return HelperFuncs::IsCreditDateChar(c) ? c : 0;
        case NIFType::EnName:
            return IsAsciiLetter(c) ? c : 0;
        case NIFType::CVC:
        case NIFType::Numbers:
            return IsDigit(c) ? c : 0;
        case NIFType::Cash:
            return HelperFuncs::IsCashChar(text, c) ? c : 0;
        case NIFType::CashNoMark:
            return HelperFuncs::IsCashCharNoMark(text, c) ? c : 0;
        case NIFType::InviteCode:
            if (c >= U'a' && c <= U'z') return c - 32;
            return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
        case NIFType::PhoneNumber:
            return HelperFuncs::IsPhoneNumberChar(c) ? c : 0;
        case NIFType::ZipCode:
            return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
        case NIFType::CountryCode:
            return HelperFuncs::IsCountryCodeChar(c) ? c : 0;
        case NIFType::State:
            return HelperFuncs::IsStateChar(c) ? c : 0;
        case NIFType::City:
            return HelperFuncs::IsCityChar(c) ? c : 0;
        case NIFType::Null:
        case NIFType::MMDDYYYY:
        case NIFType::Password:
        case NIFType::ZipCodeUS:
            return c;
    }
    return c;
}

}  // namespace

NoticeInputField::NoticeInputField(engine::Transform* t, std::string titleText, NIFType mode)
    : BaseCell(t), title(std::move(titleText)) {
    RefreshTitle();
    Init(mode);
}

NoticeInputField::~NoticeInputField() {
    if (engine::InputField* field = inputField.get()) {
        field->onValueChanged.RemoveAllListeners();
        field->onValidateInput = nullptr;
    }
}

void NoticeInputField::RefreshTitle() {
    if (title.empty() || !gameObject) return;
    engine::GameObject* object = gameObject->FindChild("Title");
    engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr;
    if (label) label->text = NoticePanel::localize ? NoticePanel::localize(title) : title;
}

void NoticeInputField::Init(NIFType mode) {
    InputClearNotice = true;
    inputField = gameObject ? gameObject->GetComponent<engine::InputField>() : nullptr;
    if (engine::InputField* field = inputField.get()) {
        field->onValueChanged.RemoveAllListeners();
        field->onValueChanged.AddListener([this](const std::string& text) { OnValueChanged(text); });
    }
    if (engine::GameObject* notice = gameObject ? gameObject->FindChild("Notice") : nullptr) {
        noticePanel = std::make_unique<NoticePanel>(notice->transform());
        noticePanel->Clear();
    }
    Mode = mode;
    InitMode();
}

void NoticeInputField::InitMode() {
    engine::InputField* field = inputField.get();
    if (!field) return;
    field->onValidateInput = nullptr;
    switch (Mode) {
        case NIFType::ZipCodeUS:
            field->contentType = engine::InputField::ContentType::IntegerNumber;
            field->characterLimit = 5;
            return;
        case NIFType::Null:
        case NIFType::MMDDYYYY:
        case NIFType::Password:
            return;
        default:
            break;
    }
    const NIFType mode = Mode;
    field->onValidateInput = [mode](const std::string& text, int, char32_t c) {
        return Filter(mode, text, c);
    };
}

std::string NoticeInputField::Value() const {
    const engine::InputField* field = inputField.get();
    return field ? field->text() : std::string();
}

void NoticeInputField::Value(const std::string& text) {
    if (engine::InputField* field = inputField.get()) field->SetText(text);
}

void NoticeInputField::ValueNoNotify(const std::string& text) {
    // As the name says in the widget it stands for: the same as Value.
    Value(text);
}

int NoticeInputField::LimitLength() const {
    const engine::InputField* field = inputField.get();
    return field ? field->characterLimit : 0;
}

void NoticeInputField::LimitLength(int limit) {
    if (engine::InputField* field = inputField.get()) field->characterLimit = limit;
}

bool NoticeInputField::ReadOnly() const {
    const engine::InputField* field = inputField.get();
    return field && field->readOnly;
}

void NoticeInputField::ReadOnly(bool value) {
    if (engine::InputField* field = inputField.get()) field->readOnly = value;
}

void NoticeInputField::SetValue(const std::string& s) {
    if (!s.empty()) Value(s);
}

std::string NoticeInputField::ToCardNumber() const {
    std::string number = Value();
    number.erase(std::remove(number.begin(), number.end(), ' '), number.end());
    return number;
}

void NoticeInputField::SetPlaceholderText(const std::string& text) {
    engine::GameObject* object = gameObject ? gameObject->FindChild("Placeholder") : nullptr;
    if (engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr) label->text = text;
}

void NoticeInputField::OnValueChanged(const std::string& text) {
    if (InputClearNotice) ClearNotice();
    if (Mode == NIFType::CardNumber)
        FormatCardNumber(text);
    else if (Mode == NIFType::CreditDate)
        FormatDate(text);
}

void NoticeInputField::FormatCardNumber(const std::string& text) {
    engine::InputField* field = inputField.get();
    const int length = Count(text);
    if (!field || length == 0) {
        lastLength = 0;  // an emptied field starts over: the next digit is typing, not deleting
        return;
    }
    if (length <= lastLength) {
        lastLength = length;  // the player deleted: leave the groups as they are
        return;
    }
    const int caret = field->caretPosition();
    temp_value.clear();
    for (char c : text)
        if (c != ' ') temp_value += c;
    const std::string digits = std::move(temp_value);
    temp_value.clear();
    const std::size_t groups = (digits.size() + 3) / 4;
    for (std::size_t i = 0; i < groups; ++i) {
        const std::string group = digits.substr(i * 4, 4);
        temp_value += group;
        if (group.size() == 4) temp_value += ' ';
    }
    lastLength = Count(temp_value);  // the text written below comes back here as typing done
    field->SetText(temp_value);
    const int written = Count(field->text());
    field->SetCaretPosition(caret - length + written);
    lastLength = written;
    temp_value.clear();  // scratch only: card digits are not kept
}

void NoticeInputField::FormatDate(const std::string& text) {
    engine::InputField* field = inputField.get();
    const int length = Count(text);
    if (!field || length == 0) {
        lastLength = 0;
        return;
    }
    auto digit = [&](std::size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    std::string out = text;
    if (length == 1) {
        if (text == "/")
            out.clear();
        else if (text[0] >= '2' && text[0] <= '9')
            out = "0" + text + "/";
    } else if (length == 2 && text[1] == '/') {
        if (text[0] == '0')
            out = "0";
        else if (digit(0))
            out = std::string("0") + text[0] + "/";
    } else if (length == 2 && digit(0) && digit(1) && lastLength == 1) {
        const int month = (text[0] - '0') * 10 + (text[1] - '0');
        // Months run from 01 to 12: a second digit that makes another number is not taken.
        out = month >= 1 && month < 13 ? text + "/" : text.substr(0, 1);
    } else if (length == 3 && text[2] != '/' && digit(0) && digit(1)) {
        out = text.substr(0, 2) + "/" + text.substr(2);
    }
    if (out != text) {
        lastLength = Count(out);
        field->SetText(out);
        field->SetCaretPosition(Count(field->text()));
    }
    lastLength = Count(field->text());
}

void NoticeInputField::ClearNotice() {
    if (noticePanel) noticePanel->Clear();
}

bool NoticeInputField::Pass(bool showR) {
    if (showR && noticePanel) noticePanel->SetR("");
    return true;
}

bool NoticeInputField::Fail(const char* message) {
    if (noticePanel) noticePanel->SetW(message);
    return false;
}

bool NoticeInputField::NonEmpty(const char* message) {
    return Value().empty() ? Fail(message) : Pass(false);
}

bool NoticeInputField::CheckModeValue() {
    if (Mode == NIFType::Email) return CheckEmail(false);
    if (Mode == NIFType::EnName) return CheckFirstName(false);
    return true;
}

bool NoticeInputField::CheckCardNumber(bool showR) {
    const std::string number = ToCardNumber();
    const int digits = Count(number);
    if (digits < kCardDigitsMin || digits > kCardDigitsMax || !AllDigits(number) ||
        !CreditCard::IsLuhnValid(number))
        return Fail(kCardNumberMessage);
    return Pass(showR);
}

bool NoticeInputField::CheckDateLen7(bool showR) {
    const std::string date = Value();
    const std::size_t slash = date.find('/');
    if (date.size() < 4 || slash == std::string::npos) return Fail(kDateMessage);
    if (date.size() != 5 && date.size() != 7) return Fail(kYearDigitsMessage);
    const std::string monthText = date.substr(0, slash);
    const std::string yearText = date.substr(slash + 1);
    // MM/YY or MM/YYYY: two month digits from 01 to 12, then two or four year digits.
    if (monthText.size() != 2 || !AllDigits(monthText)) return Fail(kDateMessage);
    const int month = std::atoi(monthText.c_str());
    if (month < 1 || month > 12) return Fail(kDateMessage);
    if ((yearText.size() != 2 && yearText.size() != 4) || !AllDigits(yearText))
        return Fail(kYearDigitsMessage);
    int year = std::atoi(yearText.c_str());
    if (yearText.size() == 2) year += 2000;  // a four-digit year is taken as written
    const std::tm today = engine::Device::Instance().LocalTime();
    const int thisYear = today.tm_year + 1900;
    if (year > 2099 || year < thisYear) return Fail(kYearMessage);
    // A card is good through the last day of its month.
    if (year == thisYear && month < today.tm_mon + 1) return Fail(kDateMessage);
    return Pass(showR);
}

bool NoticeInputField::CheckDateLen5(bool showR) {
    const std::string date = Value();
    if (date.size() < 5 || date.find('/') == std::string::npos) return Fail(kDateMessage);
    return Pass(showR);
}

bool NoticeInputField::CheckCVC(bool showR) {
    const std::string cvc = Value();
    const int length = Count(cvc);
    if (length < kCvcMin || length > kCvcMax || !AllDigits(cvc)) return Fail(kCvcMessage);
    return Pass(showR);
}

bool NoticeInputField::CheckFirstName(bool showR) {
    return Value().empty() ? Fail(kFirstNameMessage) : Pass(showR);
}

bool NoticeInputField::CheckLastName(bool showR) {
    return Value().empty() ? Fail(kLastNameMessage) : Pass(showR);
}

bool NoticeInputField::CheckEmail(bool showR) {
    return HelperFuncs::IsEmailString(Value()) ? Pass(showR) : Fail(kEmailMessage);
}

bool NoticeInputField::CheckPassword(bool showR) {
    return Count(Value()) >= 6 ? Pass(showR) : Fail(kPasswordMessage);
}

bool NoticeInputField::CheckInviteCode() {
    return Count(Value()) == 6 ? Pass(false) : Fail(kInviteCodeMessage);
}

bool NoticeInputField::CheckCash(double) {
    return Count(Value()) >= 2 ? Pass(false) : Fail(kAmountMessage);
}

bool NoticeInputField::CheckCashNoMark(double limit) {
    const std::string text = Value();
    if (text.empty() || text[0] == '.' || std::count(text.begin(), text.end(), '.') > 1)
        return Fail(kAmountMessage);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || value < limit) return Fail(kAmountMessage);
    return Pass(false);
}

bool NoticeInputField::CheckCountry() {
    return NonEmpty(kCountryMessage);
}
bool NoticeInputField::CheckCountryCode() {
    return NonEmpty(kCountryMessage);
}
bool NoticeInputField::CheckProvince() {
    return NonEmpty(kProvinceMessage);
}
bool NoticeInputField::CheckCity() {
    return NonEmpty(kCityMessage);
}
bool NoticeInputField::CheckAddress() {
    return NonEmpty(kAddressMessage);
}
bool NoticeInputField::CheckZipCode() {
    return NonEmpty(kZipCodeMessage);
}
bool NoticeInputField::CheckZipCodeUS() {
    return NonEmpty(kZipCodeMessage);
}
bool NoticeInputField::CheckBirthday() {
    return NonEmpty(kBirthdayMessage);
}
bool NoticeInputField::CheckPhoneNumber() {
    return NonEmpty(kPhoneMessage);
}
bool NoticeInputField::CheckDefault() {
    return NonEmpty(kDefaultMessage);
}

void NoticeInputField::SplitDate(const std::string& date, std::string& month, std::string& year) {
    const std::size_t slash = date.find('/');
    month = date.substr(0, slash);
    year = slash == std::string::npos ? std::string() : date.substr(slash + 1);
    if (date.size() == 5) year = "20" + year;
}

}  // namespace NetWork
