#pragma once
#include <memory>
#include <optional>
#include <string>

#include "deposit/NoticeInputField.h"
#include "deposit/PaymentAttempts.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace NetWorkPayC {
class LaunchCreditCardResponse;
}

namespace NetWork {

class Commodity;

// The card form the deposit dialog opens for its card channel: six self-checking fields (card
// number, expiry date, CVC, first and last name, e-mail); the confirm button is enabled only
// while all six pass. Confirming launches a card charge at the pay center (always the pay
// center), whose answer continues in the payment page ("webview", a verification page), in the
// system browser ("browser": confirmed when the game comes back to the front), is confirmed at
// once ("complete") or is refused ("wait_form"). A paid order is credited once (DepositLedger).
//
// What the player types stays in the fields: it is never logged or stored, and the fields are
// emptied whenever the form closes or opens.
class CreditCardUI : public engine::SceneSingleton<CreditCardUI> {
  public:
    static constexpr const char* kContentPath = "No_Main/ScrollView/Viewport/Content";
    static constexpr const char* kScrollPath = "No_Main/ScrollView";
    static constexpr const char* kConfirmPath = "No_Main/OnConfirm";
    static constexpr const char* kClosePath = "No_Main/_OnClose_";
    static constexpr const char* kHelpPath = "Title/HelpBtn";  // under the CVC field
    static constexpr const char* kClickCvcPath = "ClickCVC";
    static constexpr const char* kFloatCvcPath = "FloatCVC";
    static constexpr const char* kWaitName = "CreditCardUI";
    static constexpr const char* kFailedText = "<color=#00FFDFFF>Failed</color>";
    // The charge's callback address: the pay center needs one; the game has no page of its own.
    static constexpr const char* kCallbackUrl = "http://www.example.com/";
    static constexpr const char* kBackToDeposit = "DepositInfoUI";
    static constexpr float kWatchSeconds = 0.25f;
    static constexpr float kHintGrowSeconds = 0.3f, kHintShownSeconds = 2.0f, kHintShrinkSeconds = 0.2f;

    std::unique_ptr<NoticeInputField> if_cardnumber, if_carddate, if_cardcvc, if_firstname, if_lastname,
        if_email;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Button> btn_confirm, closeBtn;
    engine::Ref<engine::GameObject> gob_ClickCVC;
    engine::Ref<engine::RectTransform> tf_floatCVC;

    static inline bool IsBrowserMode = false;
    int checkCount = 0;
    std::string backShowUI;
    static inline std::shared_ptr<Commodity> commodity;
    std::shared_ptr<NetWorkPayC::LaunchCreditCardResponse> launchCreditCardPayResponse;

    CreditCardUI();
    ~CreditCardUI() override;
    CreditCardUI(const CreditCardUI&) = delete;
    CreditCardUI& operator=(const CreditCardUI&) = delete;

    void Show(std::shared_ptr<Commodity> pack);
    void OnRefreshUI();
    void ClosePanel();
    void CloseUI();
    void OnConfirm();
    void ShowFloatCVC();
    void HideFloatCVC();
    void ConfirmCommit_PayC(const std::string& order_no);

    bool isShown() const;
    bool requestInFlight() const { return attempts_.InFlight(); }
    // The six fields in the order they are checked.
    NoticeInputField* Field(int index) const;

    void Update() override;
    // The back key closes the form as its close button does, unless the payment page is in front.
    void LateUpdate() override;
    int closedByBackKeyAt() const { return closedByBackKeyAt_; }
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void _OnCreated() override;

  private:
    void FindControls();
    void Validate();
    void EmptyFields();
    void OnLaunched(const std::shared_ptr<PaymentAttempt>& attempt, const std::string& appOrderId,
                    const std::string& text);
    void OnConfirmed(const std::shared_ptr<PaymentAttempt>& attempt, const std::string& orderNo,
                     const std::string& text);
    void OnResume();
    std::shared_ptr<PaymentAttempt> Begin(TransportWatch watch);
    bool Settle(const std::shared_ptr<PaymentAttempt>& attempt);
    void WatchRequest();
    void ShrinkHint(float delay);
    static void ReportFailure();
    static void ChargeFailed(const std::shared_ptr<Commodity>& pack, int code, const std::string& message);

    PaymentAttempts attempts_;
    int pauseListener_ = 0;
    int closedByBackKeyAt_ = -1;
};

}  // namespace NetWork
