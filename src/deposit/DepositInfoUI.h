#pragma once
#include <functional>
#include <memory>
#include <string>

#include "deposit/PaymentAttempts.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace NetWork {

class ChargeCreateResponse;
class Commodity;
class DepositChargeData;

// The deposit dialog: the price of the pack being bought and its three payment channels.
// The shop hands it the pack through Show; PayPal and Cash App create a charge with the game
// server or launch one with the pay center (FunctionDefine::isPayCenter) and open the payment
// page; the outcome comes back through the payment configuration's two events.
//
// Its controls are found under its object by fixed paths (kAmountPath, ...). One request of the
// dialog runs at a time: a channel press while one is in flight is ignored, and a request the
// transport gave up on without an answer ends as a failure. Without a back end (no address
// configured) a press reports the failure and sends nothing.
class DepositInfoUI : public engine::SceneSingleton<DepositInfoUI> {
  public:
    static inline const char* const channel_key_paypal = "paypal";
    static inline const char* const channel_key_credit_card = "credit_card";
    static inline const char* const channel_key_cash_app = "cash_app";

    static constexpr const char* kAmountPath = "No_Main/Info/Amount/Value";
    static constexpr const char* kPaypalPath = "No_Main/Info/Channels/OnPaypal";
    static constexpr const char* kCreditPath = "No_Main/Info/Channels/OnCredit";
    static constexpr const char* kCashAppPath = "No_Main/Info/Channels/OnCashApp";
    static constexpr const char* kClosePath = "No_Main/OnClose";
    static constexpr const char* kContactPath = "No_Main/Contact/Button";
    // The notice shown while the back end is the local sandbox.
    static constexpr const char* kSandboxPath = "No_Main/Info/Sandbox";
    static constexpr const char* kWaitName = "DepositInfoUI";
    static constexpr const char* kFailedText = "<color=#00FFDFFF>Failed</color>";
    // How often an unanswered request is checked on.
    static constexpr float kWatchSeconds = 0.25f;

    engine::Ref<engine::Text> text_amount;
    engine::Ref<engine::Button> OnPaypal, OnCredit, OnCashApp;
    engine::Ref<engine::Button> closeBtn, contactUsBtn;
    engine::Ref<engine::GameObject> sandboxNotice;

    // The pack being paid, shared with the shop, the card form and the web page.
    std::shared_ptr<Commodity> commodity;
    // The last charge-creation answer of the game-server flow.
    static inline std::shared_ptr<ChargeCreateResponse> chargeCreateResponse;

    DepositInfoUI();
    DepositInfoUI(const DepositInfoUI&) = delete;
    DepositInfoUI& operator=(const DepositInfoUI&) = delete;

    void Show(std::shared_ptr<Commodity> commodity);
    void ClosePanel(bool isRealClose);
    void CloseUI() { ClosePanel(false); }
    void OnCharge(const std::string& channelKey);
    void SendServiceEmail();

    bool requestInFlight() const { return attempts_.InFlight(); }
    bool isShown() const;

    void OnEnable() override;
    // The back key closes the dialog while it is in front (after the pages' Update has seen it
    // open, so the page behind does not act on the same press).
    void LateUpdate() override;

  protected:
    void _OnCreated() override;

  private:
    void FindControls();
    void RefreshAmount();
    void GameServerFlow(const DepositChargeData& charge);
    void PayCenterFlow(const DepositChargeData& charge);
    void OnChargeCreated(const std::shared_ptr<PaymentAttempt>& attempt, const std::string& channel,
                         const std::shared_ptr<class Response>& response);
    void OnLaunched(const std::shared_ptr<PaymentAttempt>& attempt, const DepositChargeData& charge,
                    const std::string& text);
    void ConfirmOrder(const std::shared_ptr<PaymentAttempt>& attempt, const std::string& orderNo);
    void OnConfirmed(const std::shared_ptr<PaymentAttempt>& attempt, const std::string& orderNo,
                     const std::string& text);
    std::shared_ptr<PaymentAttempt> Begin(std::shared_ptr<Commodity> pack, TransportWatch watch);
    bool Settle(const std::shared_ptr<PaymentAttempt>& attempt);
    void WatchRequest();
    static void ReportFailure();

    PaymentAttempts attempts_;
};

}  // namespace NetWork
