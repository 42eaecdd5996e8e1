#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "deposit/BaseCell.h"
#include "deposit/NoticePanel.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
}

namespace NetWork {

// What a NoticeInputField holds; decides its character filter, its formatter and its check.
enum class NIFType : std::int32_t {
    Null = 0,
    Email = 1,
    CardNumber = 2,
    CreditDate = 3,
    EnName = 4,
    CVC = 5,
    Cash = 6,
    CashNoMark = 7,
    MMDDYYYY = 8,
    Numbers = 9,
    InviteCode = 10,
    PhoneNumber = 11,
    Password = 12,
    ZipCode = 13,
    ZipCodeUS = 14,
    CountryCode = 15,
    State = 16,
    City = 17,
};

// A form field that checks itself: the input widget on the object (engine::InputField), a
// filter for every typed character chosen by its mode, a formatter while typing (card numbers
// in groups of four, the expiry date as MM/YY), and whole-field checks that show their message
// on the NoticePanel under the field (child "Notice", optional).
//
// The field's text is the player's: it is never logged, and the owner empties it when its
// form closes.
class NoticeInputField : public BaseCell {
  public:
    static constexpr const char* kCardNumberMessage = "Please enter the correct credit card number";
    static constexpr const char* kDateMessage = "Please enter the correct credit card date";
    static constexpr const char* kYearDigitsMessage = "Please enter 2 or 4 digit year";
    static constexpr const char* kYearMessage = "Please enter the correct year";
    static constexpr const char* kCvcMessage = "Please enter the correct credit card CVC";
    static constexpr const char* kFirstNameMessage = "Please enter the correct First Name";
    static constexpr const char* kLastNameMessage = "Please enter the correct Last Name";
    static constexpr const char* kEmailMessage = "Email format is not correct";
    static constexpr const char* kPasswordMessage = "Password format is not correct";
    static constexpr const char* kInviteCodeMessage = "Code format is not correct";
    static constexpr const char* kAmountMessage = "Please enter the correct amount!";
    static constexpr const char* kCountryMessage = "Please enter the correct country!";
    static constexpr const char* kProvinceMessage = "Please enter the correct province/state!";
    static constexpr const char* kCityMessage = "Please enter the correct town/city!";
    static constexpr const char* kAddressMessage = "Please enter correct address!";
    static constexpr const char* kZipCodeMessage = "Please enter the correct zip code!";
    static constexpr const char* kBirthdayMessage = "Please enter correct birthday!";
    static constexpr const char* kPhoneMessage = "Please enter correct phone number!";
    static constexpr const char* kDefaultMessage = "Please enter correct format!";

    // Card numbers have 14 to 19 digits; with a space after each group of four that is at most
    // 23 characters. Security codes have 3 or 4 digits.
    static constexpr int kCardDigitsMin = 14, kCardDigitsMax = 19;
    static constexpr int kCardNumberLimit = kCardDigitsMax + kCardDigitsMax / 4;
    static constexpr int kCvcMin = 3, kCvcMax = 4;
    static constexpr int kDateLimit = 7;  // MM/YYYY

    // Shows the object, writes a non-empty title to its child "Title" (through
    // NoticePanel::localize when installed) and runs Init(mode).
    NoticeInputField(engine::Transform* transform, std::string title, NIFType mode);
    ~NoticeInputField();
    NoticeInputField(const NoticeInputField&) = delete;
    NoticeInputField& operator=(const NoticeInputField&) = delete;

    engine::Ref<engine::InputField> inputField;
    std::unique_ptr<NoticePanel> noticePanel;
    NIFType Mode = NIFType::Null;
    int lastLength = 0;
    bool AlwaysCheckError = false;
    bool InputClearNotice = true;
    std::string temp_value;
    std::string title;

    void Init(NIFType mode);
    void InitMode();

    std::string Value() const;
    void Value(const std::string& text);
    std::string ValueNoNotify() const { return Value(); }
    void ValueNoNotify(const std::string& text);
    int LimitLength() const;
    void LimitLength(int limit);
    bool ReadOnly() const;
    void ReadOnly(bool value);
    // Writes `s` when it is non-empty; otherwise does nothing.
    void SetValue(const std::string& s);
    // The text without its spaces.
    std::string ToCardNumber() const;
    void SetPlaceholderText(const std::string& text);
    // Writes the title again (the language may have changed).
    void RefreshTitle();

    bool CheckModeValue();
    bool CheckCardNumber(bool showR);
    bool CheckDateLen7(bool showR);
    bool CheckDateLen5(bool showR);
    bool CheckCVC(bool showR);
    bool CheckFirstName(bool showR);
    bool CheckLastName(bool showR);
    bool CheckEmail(bool showR);
    bool CheckPassword(bool showR);
    bool CheckInviteCode();
    bool CheckCash(double limit);
    bool CheckCashNoMark(double limit);
    bool CheckCountry();
    bool CheckCountryCode();
    bool CheckProvince();
    bool CheckCity();
    bool CheckAddress();
    bool CheckZipCode();
    bool CheckZipCodeUS();
    bool CheckBirthday();
    bool CheckPhoneNumber();
    bool CheckDefault();

    // The date text as month and year for the card charge: "MM/YY" → year "20YY", "MM/YYYY" as
    // written.
    static void SplitDate(const std::string& date, std::string& month, std::string& year);

  private:
    void OnValueChanged(const std::string& text);
    void FormatCardNumber(const std::string& text);
    void FormatDate(const std::string& text);
    void ClearNotice();
    bool Pass(bool showR);
    bool Fail(const char* message);
    bool NonEmpty(const char* message);
};

}  // namespace NetWork
