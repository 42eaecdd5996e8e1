/*
 * Drives the card form by taps, keys and typed characters and checks what its fields, notices,
 * confirm button and CVC hint do. Each test opens the form through OpenForm and then works with
 * the fixture's helpers, where Type runs a frame for each character and one more for the form's
 * own check. The table tests clear the field before a row, except where a row goes on from the
 * text of the row before.
 */
#include <string>
#include <vector>

#include "CardFixture.h"
#include "deposit/CreditCard.h"
#include "engine/core/Transform.h"

namespace deposittest {
namespace {

using engine::KeyCode;
using NetWork::NoticeInputField;

class CardForm : public CardFixture {};

TEST_F(CardForm, TheNumberGroupsInFoursWhileTypingAndKeepsTheCaretAfterAnEditInTheMiddle) {
    OpenForm();
    TapField(kNumber);
    // The space comes with the fourth digit, not with the fifth: "1234 " already has five
    // characters, and the caret stands at 5.
    const std::vector<std::string> shown = {"1", "12", "123", "1234 ", "1234 5"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Type(std::string(1, "12345"[i]));
        EXPECT_EQ(Text(kNumber), shown[i]);
        EXPECT_EQ(Input(kNumber).caretPosition(), static_cast<int>(shown[i].size()));
    }
    Type("67890123456");
    EXPECT_EQ(Text(kNumber), "1234 5678 9012 3456 ");
    EXPECT_EQ(At(kNumber).ToCardNumber(), "1234567890123456");

    // Back to just after the 5, delete it: the groups stay as they are while deleting.
    Key(KeyCode::LeftArrow, 14);
    // The text is 20 characters long, so fourteen steps to the left put the caret at 6, right
    // behind the 5. Backspace takes that digit and leaves the caret at 5, in front of the 6.
    Key(KeyCode::Backspace);
    EXPECT_EQ(Text(kNumber), "1234 678 9012 3456 ");
    EXPECT_EQ(Input(kNumber).caretPosition(), 5);
    // Typing there regroups, and the caret stays behind the digit just typed.
    Type("0");
    EXPECT_EQ(Text(kNumber), "1234 0678 9012 3456 ");
    EXPECT_EQ(Input(kNumber).caretPosition(), 6);
    Type("9");
    // The 9 goes in behind the 0 and pushes each later digit one place on, so 678 9012 3456
    // becomes 67 8901 2345 6. The last group holds one digit and gets no space yet.
    EXPECT_EQ(Text(kNumber), "1234 0967 8901 2345 6");
    EXPECT_EQ(Input(kNumber).caretPosition(), 7);
    // Letters and signs never get in.
    Key(KeyCode::End);
    Type("a-/");
    // Seventeen digits as before: the three characters typed at the end left no trace.
    EXPECT_EQ(At(kNumber).ToCardNumber(), "12340967890123456");
}

TEST_F(CardForm, NumbersNeedFourteenToNineteenDigitsThatPassTheLuhnCheck) {
    struct Case {
        const char* typed;
        bool valid;
    };
    // The rows sit on both ends of the allowed length and one step outside each. For the checksum,
    // every second digit from the right is doubled: in 4242424242424242 each pair gives 8 + 2 =
    // 10, eight pairs give 80, and a multiple of ten passes. With a final 1 the sum is 79 and
    // fails.
    const Case cases[] = {
        {"4242424242424242", true},     {"30569309025904", true},  // 16 and 14 digits
        {"4242424242424242428", true},                             // 19
        {"4222222222222", false},                                  // 13 digits, Luhn-valid all the same
        {"4242424242424241", false},                               // checksum wrong
        {"42424242424242424284", true},  // the 20th digit is not taken: the 19 before it stand
    };
    OpenForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Clear(kNumber);
        Type(c.typed);
        EXPECT_EQ(Message(kNumber), c.valid ? "" : NoticeInputField::kCardNumberMessage);
        EXPECT_EQ(At(kNumber).noticePanel->shown(), true);  // a right mark or the message
    }
    // The bare checksum accepts this number, so its row above can only have failed for its length.
    EXPECT_TRUE(NetWork::CreditCard::IsLuhnValid("4222222222222"));
    // The field still holds the last row, cut to its first 19 digits.
    EXPECT_EQ(At(kNumber).ToCardNumber(), "4242424242424242428");
}

TEST_F(CardForm, TheDateTypingAidWritesTheSlashAndRefusesMonthsPastTwelve) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // No month of two digits begins with 5, so it becomes 05/ at once. A 1 may still become 10, 11
    // or 12, so it waits: a 3 after it is refused, and a typed slash pads it to 01/. A zero alone
    // is no month, so neither a slash nor a second zero is taken after it.
    const Case cases[] = {
        {"12", "12/"},
        {"13", "1"},
        {"5", "05/"},
        {"1/", "01/"},
        {"0/", "0"},
        {"00", "0"},
        {"/", ""},
        {"1230", "12/30"},
        {"0127", "01/27"},
        {"122030", "12/2030"},
        {"1220301", "12/2030"},  // seven characters at most
    };
    OpenForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Clear(kDate);
        Type(c.typed);
        EXPECT_EQ(Text(kDate), c.shown);
        // The caret has to move past a slash that the field wrote itself, or the next digit would
        // land in front of it.
        EXPECT_EQ(Input(kDate).caretPosition(), static_cast<int>(std::string(c.shown).size()));
    }
}

// The device's clock says 9 March 2026.
TEST_F(CardForm, DatesAreCheckedForTheirMonthYearDigitsAndExpiry) {
    struct Case {
        const char* typed;
        const char* message;
    };
    // 12/25 fails on its year, so it gets the year message. 02/26 has the current year and fails
    // on its month, so it gets the date message. A year of one or three digits gets a message of
    // its own, and an empty message means that the date passes.
    const Case cases[] = {
        {"1230", ""},
        {"122030", ""},
        {"0326", ""},                              // good through the end of this month
        {"0226", NoticeInputField::kDateMessage},  // expired last month
        {"1225", NoticeInputField::kYearMessage},  // expired last year
        {"122025", NoticeInputField::kYearMessage},
        {"122100", NoticeInputField::kYearMessage},
        {"120030", NoticeInputField::kYearMessage},  // "0030" is the year 30, not 2030
        {"12203", NoticeInputField::kYearDigitsMessage},
        {"123", NoticeInputField::kYearDigitsMessage},  // "12/3"
    };
    OpenForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Clear(kDate);
        Type(c.typed);
        EXPECT_EQ(Message(kDate), c.message) << Text(kDate);
    }
    // A month past 12 made by editing ("12/30" → "1/30" → "13/30") is refused too.
    Clear(kDate);
    Type("1230");
    // Three steps to the left take the caret from 5 to 2, between the month and the slash.
    // Backspace then removes the 2, and the typed 3 takes its place. The typing aid lets this edit
    // stand, so the check on the whole date has to catch it.
    Key(KeyCode::LeftArrow, 3);
    Key(KeyCode::Backspace);
    Type("3");
    EXPECT_EQ(Text(kDate), "13/30");
    EXPECT_EQ(Message(kDate), NoticeInputField::kDateMessage);
}

TEST_F(CardForm, EachFieldFiltersWhatIsTypedAndShowsItsOwnMessage) {
    struct Case {
        Field field;
        const char* typed;
        const char* shown;
        const char* message;
    };
    // The order of the last two rows matters: ".com" is typed onto the "jo@example" left by the
    // row before and turns a failing address into a passing one.
    const Case cases[] = {
        {kNumber, "4242", "4242 ", NoticeInputField::kCardNumberMessage},
        {kDate, "1", "1", NoticeInputField::kDateMessage},
        {kCvc, "1a2", "12", NoticeInputField::kCvcMessage},
        {kCvc, "12345", "1234", ""},  // four digits at most, and four pass
        {kFirst, "Jo3 e", "Joe", ""},
        {kLast, "O'Neil", "ONeil", ""},
        {kEmail, "Jo@Example", "jo@example", NoticeInputField::kEmailMessage},
        {kEmail, ".com", "jo@example.com", ""},
    };
    OpenForm();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.field != kEmail || c.typed[0] != '.') Clear(c.field);  // ".com" goes on after the rest
        TypeInto(c.field, c.typed);
        EXPECT_EQ(Text(c.field), c.shown);
        EXPECT_EQ(Message(c.field), c.message);
    }
}

TEST_F(CardForm, ConfirmIsEnabledOnlyWhileAllSixFieldsPass) {
    OpenForm();
    EXPECT_FALSE(ConfirmEnabled());
    TypeInto(kNumber, kCardNumber);
    TypeInto(kDate, "1230");
    TypeInto(kCvc, kCvcText);
    TypeInto(kFirst, kFirstName);
    TypeInto(kLast, kLastName);
    EXPECT_FALSE(ConfirmEnabled()) << "five of six";
    TypeInto(kEmail, "jo@example.com");
    EXPECT_TRUE(ConfirmEnabled());
    EXPECT_EQ(Form().checkCount, 6);

    TapField(kCvc);
    Key(KeyCode::Backspace);
    // Key adds no closing frame as Type does, so this step lets the form check the shortened CVC,
    // 73, before the button is read. The 7 typed below makes it 737 again.
    Step();
    EXPECT_FALSE(ConfirmEnabled());
    EXPECT_EQ(Message(kCvc), NoticeInputField::kCvcMessage);
    Type("7");
    EXPECT_TRUE(ConfirmEnabled());

    // An emptied field shows no message, and the button is off again.
    Clear(kLast);
    Step();
    EXPECT_FALSE(ConfirmEnabled());
    EXPECT_FALSE(At(kLast).noticePanel->shown());
    // A press on the disabled button sends nothing.
    Tap(Form().btn_confirm->gameObject());
    EXPECT_FALSE(Form().requestInFlight());
}

TEST_F(CardForm, ClosingReturnsToTheDepositDialogWithThePackAndForgetsWhatWasTyped) {
    OpenForm();
    // The form is filled in completely, so that the empty fields checked below prove that closing
    // cleared them.
    FillValid();
    Tap(Form().closeBtn->gameObject());
    Step();
    EXPECT_FALSE(Form().isShown());
    ASSERT_TRUE(Dialog().isShown());
    EXPECT_EQ(Dialog().commodity->id, 3);
    for (int f = kNumber; f <= kEmail; ++f) EXPECT_EQ(Text(static_cast<Field>(f)), "") << f;

    // The back key acts as the close button: back to the dialog, which stays.
    PressChannel("credit_card");
    Step();
    ASSERT_TRUE(Form().isShown());
    // One press must close one layer only. If the dialog answered to the same key press, it would
    // be gone as well.
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(Form().isShown());
    EXPECT_TRUE(Dialog().isShown());

    PressChannel("credit_card");
    Step();
    ASSERT_TRUE(Form().isShown());
    EXPECT_FALSE(Dialog().isShown());
    // The form gets its pack through a static member, which must be right again on this third
    // opening.
    EXPECT_EQ(NetWork::CreditCardUI::commodity->id, 3);
    for (int f = kNumber; f <= kEmail; ++f) EXPECT_EQ(Text(static_cast<Field>(f)), "") << f;
    EXPECT_FALSE(ConfirmEnabled());
}

TEST_F(CardForm, TheCvcHintGrowsAndGoesAwayByItselfOrWithAPress) {
    OpenForm();
    // Both objects are looked up once and used for the rest of the test, as the hint is hidden by
    // being made inactive.
    engine::GameObject* hint = Form().tf_floatCVC->gameObject();
    engine::GameObject* help = At(kCvc).gameObject->FindChild("Title/HelpBtn");
    ASSERT_NE(help, nullptr);
    Tap(help);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(Form().gob_ClickCVC->activeSelf());
    Wait(0.4f);
    EXPECT_NEAR(hint->transform()->localScale().y, 1.0f, 0.01f);
    // With the 0.4 s already waited, 2.9 s have passed since the press, enough for the hint to
    // leave on its own.
    Wait(2.5f);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(Form().gob_ClickCVC->activeSelf());

    Tap(help);
    Wait(0.4f);
    // This press comes 0.4 s after the hint was opened, when the first half of the test found it
    // at full size. It must be gone 0.3 s later, without the long wait.
    Tap(Form().gob_ClickCVC.get());
    Wait(0.3f);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FALSE(Form().gob_ClickCVC->activeSelf());
}

}  // namespace
}  // namespace deposittest
