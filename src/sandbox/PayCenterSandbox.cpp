#include "sandbox/PayCenterSandbox.h"

#include <httplib.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "net/JsonValue.h"
#include "sandbox/PayCenterSandboxCrypto.h"
#include "sandbox/PayCenterSandboxInput.h"
#include "sandbox/PayCenterSandboxOrders.h"
#include "sandbox/PayCenterSandboxPages.h"
#include "sandbox/SandboxServer.h"

namespace Sandbox {
namespace {

using NetWork::JsonValue;
using Input = PayCenterSandboxInput;

// Counted over what was received, the signature included. The largest call, the card launch, takes
// 17 named parameters and a signature, so 18.
constexpr std::size_t kMaxParams = 40;
constexpr std::size_t kMaxValueLength = 2048;
const std::vector<std::string> kCommonParams = {"nonce", "app_key", "app_user_id", "timestamp"};
const std::vector<std::string> kLaunchParams = {"app_order_id", "amount", "callback_url", "currency"};

// Order states, as the client's QueryOrderState names them.
constexpr int kPaying = 1;
constexpr int kPayFailed = 2;
constexpr int kPaySuccess = 3;
constexpr int kPayCancel = 9;

// The helper the card page gets: the web view runs all() a second after the page has loaded.
constexpr std::string_view kCardHelperScript =
    "function all(){var b=document.getElementById('pay');if(b){b.focus();}}";

// Gives UTC whatever the machine's time zone: 86400 becomes 1970-01-02 00:00:00. gmtime_r fills a
// local tm, where gmtime would share one buffer between handler threads.
std::string FormatUtc(std::int64_t seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

// A JSON member as the signer saw it: the value text of the signing rules.
std::optional<std::string> JsonValueText(const JsonValue& value) {
    // The signature is checked against these texts, so they must match the signer's character for
    // character: true becomes True and 12.50 becomes 12.5. Kinds without a text form, such as
    // arrays and objects, give nullopt and ReadCall refuses the call.
    switch (value.kind()) {
        case JsonValue::Kind::String:
            return value.AsString();
        case JsonValue::Kind::Integer:
            return std::to_string(value.AsInteger());
        case JsonValue::Kind::Bool:
            return std::string(value.AsBool() ? "True" : "False");
        case JsonValue::Kind::Number: {
            char text[64];
            std::snprintf(text, sizeof text, "%.15G", value.AsNumber());
            std::string out = text;
            std::replace(out.begin(), out.end(), ',', '.');  // whatever the process locale says
            return out;
        }
        default:
            return std::nullopt;
    }
}

// The marks are also the paths of the end pages, so the address ServeDecision redirects to
// contains one of them. Route, redirect and this list must go on using the same constants.
JsonValue Monitor() {
    JsonValue marks = JsonValue::MakeArray();
    marks.Append(std::string(PayCenterSandbox::kPaidMark));
    marks.Append(std::string(PayCenterSandbox::kCancelledMark));
    JsonValue monitor = JsonValue::MakeObject();
    monitor.Set("sub_string", std::move(marks));
    return monitor;
}

std::string Success(JsonValue data) {
    JsonValue answer = JsonValue::MakeObject();
    answer.Set("info", "ok");
    answer.Set("status", 1);
    answer.Set("data", std::move(data));
    return answer.Dump();
}

// CRYPTO_memcmp takes the same time wherever the texts differ, but it reads a.size() bytes of
// both, so the lengths must be compared first.
bool SameToken(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

// One request after ReadCall has sorted it. The signature is held apart because Verify and
// Fingerprint take params as they are. Get gives an empty text for a missing parameter; use Has
// where missing and empty must differ.
struct PayCenterSandbox::Call {
    std::string api;
    Params params;  // every parameter but the signature
    std::string signature;

    const std::string& Get(std::string_view key) const {
        static const std::string none;
        for (const auto& [k, v] : params)
            if (k == key) return v;
        return none;
    }
    bool Has(std::string_view key) const {
        return std::any_of(params.begin(), params.end(), [&](const auto& p) { return p.first == key; });
    }
};

PayCenterSandbox::PayCenterSandbox(SandboxServer& server, Options options)
    : server_(server), options_(std::move(options)) {
    // Both are needed: without the key no caller can be recognised, and without the secret a
    // signature proves nothing. The routes are registered all the same, so a caller gets the 503
    // answer of Serve and not an unknown path.
    configured_ = !options_.appKey.empty() && !options_.appSecret.empty();
    if (!configured_)
        engine::Log::Error(
            "sandbox pay center: no app key or app secret configured; every call will be refused");
    else if (!PayCenterSandboxCrypto::IsAesKey(options_.appSecret))
        engine::Log::Warning(
            "sandbox pay center: the app secret is not 16, 24 or 32 bytes; card answers carry no "
            "helper scripts");
    RegisterRoutes();
}

PayCenterSandbox::Options PayCenterSandbox::FromSettings(const engine::Settings& settings) {
    Options options;
    options.appKey = settings.GetString("payCenterAppKey");
    options.appSecret = settings.GetSecret("payCenterAppSecret", "DASHVALE_PAYCENTER_APP_SECRET");
    ReadSwitches(settings, options);
    long long window = settings.GetInt("payCenterSandboxWindow", options.timestampWindowSeconds);
    if (window > 0 && window <= 86400) options.timestampWindowSeconds = static_cast<int>(window);
    return options;
}

void PayCenterSandbox::ReadSwitches(const engine::Settings& settings, Options& options) {
    std::string step = settings.GetString("payCenterSandboxStep", "webview");
    if (auto parsed = ParseLaunchStep(step)) {
        options.launchStep = *parsed;
        if (*parsed == LaunchStep::Other) options.otherStep = step;
    } else {
        engine::Log::Warning(
            "sandbox pay center: payCenterSandboxStep must be a lower-case word (webview, complete, ...); "
            "using webview");
    }
    std::string code = settings.GetString("payCenterSandboxCardCode", options.cardCode);
    if (code.size() >= 4 && code.size() <= 8 &&
        std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
        options.cardCode = code;
    else
        engine::Log::Warning("sandbox pay center: payCenterSandboxCardCode must be 4 to 8 digits; using " +
                             options.cardCode);
    long long queryStatus = settings.GetInt("payCenterSandboxQueryStatus", 0);
    if (queryStatus == 0 || queryStatus == 2 || queryStatus == 9)
        options.queryStatus = static_cast<int>(queryStatus);
    else
        engine::Log::Warning("sandbox pay center: payCenterSandboxQueryStatus must be 0, 2 or 9; using 0");
}

std::optional<PayCenterSandbox::LaunchStep> PayCenterSandbox::ParseLaunchStep(std::string_view text) {
    if (text == "webview") return LaunchStep::Webview;
    if (text == "complete") return LaunchStep::Complete;
    if (text == "browser") return LaunchStep::Browser;
    if (text.empty() || text.size() > 32) return std::nullopt;
    for (char c : text)
        if (!(c >= 'a' && c <= 'z') && c != '_') return std::nullopt;
    return LaunchStep::Other;
}

void PayCenterSandbox::RegisterRoutes() {
    static const std::vector<std::string> card = {"country",    "card_number", "cvc",   "year",      "month",
                                                  "first_name", "last_name",   "email", "white_list"};
    std::vector<std::string> cardRequired = kLaunchParams;
    cardRequired.insert(cardRequired.end(), card.begin(), card.end());
    const std::string base(kApiBase);
    auto post = [&](Route route) {
        server_.http().Post(
            base + "/" + route.api,
            [this, route](const httplib::Request& req, httplib::Response& res) { Serve(route, req, res); });
    };
    auto get = [&](Route route) {
        server_.http().Get(
            base + "/" + route.api,
            [this, route](const httplib::Request& req, httplib::Response& res) { Serve(route, req, res); });
    };
    post({"payments/paypal", kLaunchParams, {}, &PayCenterSandbox::LaunchPaypal});
    post({"payments/citcon_cashapp", kLaunchParams, {}, &PayCenterSandbox::LaunchCashApp});
    post({"payments/credit_card", cardRequired, {}, &PayCenterSandbox::LaunchCreditCard});
    get({"client/orders/query", {"order_no"}, {"pay_status"}, &PayCenterSandbox::QueryOrder});
    post({"pay/merchant", {"group", "version"}, {}, &PayCenterSandbox::Merchant});
    get({"pay/merchant", {"group", "version"}, {}, &PayCenterSandbox::Merchant});

    const std::string checkout(kCheckoutPath);
    server_.http().Get(
        checkout, [this](const httplib::Request& req, httplib::Response& res) { ServeCheckout(req, res); });
    server_.http().Get(checkout + "/pay", [this](const httplib::Request& req, httplib::Response& res) {
        ServeDecision(req, res, true);
    });
    server_.http().Get(checkout + "/cancel", [this](const httplib::Request& req, httplib::Response& res) {
        ServeDecision(req, res, false);
    });
    server_.http().Get(checkout + "/verify", [this](const httplib::Request& req, httplib::Response& res) {
        ServeVerify(req, res);
    });
    server_.http().Get(
        "/" + std::string(kPaidMark),
        [this](const httplib::Request& req, httplib::Response& res) { ServeEnd(req, res, true); });
    server_.http().Get(
        "/" + std::string(kCancelledMark),
        [this](const httplib::Request& req, httplib::Response& res) { ServeEnd(req, res, false); });
}

// Builds the error envelope. keep is false, so a refusal is not stored for replay, and the message
// goes both to the caller and, through refusal, to the log line in Serve.
PayCenterSandbox::Answer PayCenterSandbox::Refuse(std::int32_t code, const std::string& message, int http) {
    JsonValue error = JsonValue::MakeObject();
    error.Set("error_code", code);
    error.Set("error_msg", message);
    JsonValue answer = JsonValue::MakeObject();
    answer.Set("info", "");
    answer.Set("status", 0);
    answer.Set("error", std::move(error));
    return Answer{http, answer.Dump(), false, message};
}

// The order matters: the endpoint and the database are reached after the parameters are well
// formed and the signature holds. When ReadCall returns nothing, it has written its refusal into
// answer.
void PayCenterSandbox::Serve(const Route& route, const httplib::Request& req, httplib::Response& res) {
    Answer answer;
    if (!configured_) {
        answer = Refuse(kNotConfigured, "pay center not configured", 503);
    } else if (std::optional<Call> call = ReadCall(route, req, answer)) {
        std::optional<Answer> refused = Authenticate(*call);
        answer = refused ? std::move(*refused) : Dispatch(route, *call);
    }
    if (!answer.refusal.empty())
        engine::Log::Warning("sandbox pay center: refused " + route.api + ": " + answer.refusal);
    res.status = answer.http;
    res.set_content(answer.body, "application/json; charset=utf-8");
}

std::optional<PayCenterSandbox::Call> PayCenterSandbox::ReadCall(const Route& route,
                                                                 const httplib::Request& req,
                                                                 Answer& refusal) const {
    Call call{route.api, {}, {}};
    Params received;
    // A prefix test, because a charset may follow the type. A JSON body is then the sole source;
    // otherwise httplib's params hold the query string and form fields together.
    if (req.get_header_value("Content-Type").starts_with("application/json")) {
        std::optional<JsonValue> body = JsonValue::Parse(req.body);
        if (!body || !body->IsObject()) {
            refusal = Refuse(kInvalidParameter, "the body is not a JSON object");
            return std::nullopt;
        }
        for (std::size_t i = 0; i < body->Size(); ++i) {
            std::optional<std::string> text = JsonValueText(body->At(i));
            if (!text) {
                refusal = Refuse(kInvalidParameter, "a member is not a text, number or boolean");
                return std::nullopt;
            }
            received.emplace_back(body->KeyAt(i), std::move(*text));
        }
    } else {
        for (const auto& [key, value] : req.params) received.emplace_back(key, value);
    }
    if (received.size() > kMaxParams) {
        refusal = Refuse(kInvalidParameter, "too many parameters");
        return std::nullopt;
    }
    auto allowed = [&](const std::string& key) {
        auto in = [&](const std::vector<std::string>& list) {
            return std::find(list.begin(), list.end(), key) != list.end();
        };
        return in(kCommonParams) || in(route.required) || in(route.optional);
    };
    for (auto& [key, value] : received) {
        // The message leaves the key out because it may not have passed IsKey; the messages
        // further down quote keys that have.
        if (!Input::IsKey(key) || value.size() > kMaxValueLength) {
            refusal = Refuse(kInvalidParameter, "malformed parameter");
            return std::nullopt;
        }
        // A repeated name is refused because Get would use the first value while params would
        // carry both into the signature check. The signature is not in params, so it needs its own
        // test.
        bool duplicate = key == "signature" ? !call.signature.empty() : call.Has(key);
        if (duplicate) {
            refusal = Refuse(kInvalidParameter, "parameter given twice: " + key);
            return std::nullopt;
        }
        if (key == "signature") {
            call.signature = std::move(value);
        } else if (allowed(key)) {
            call.params.emplace_back(key, std::move(value));
        } else {
            refusal = Refuse(kInvalidParameter, "unexpected parameter: " + key);
            return std::nullopt;
        }
    }
    // Presence is enough here: an empty value passes and is left to the value checks.
    for (const auto* list : {&kCommonParams, &route.required}) {
        for (const std::string& key : *list) {
            if (!call.Has(key)) {
                refusal = Refuse(kInvalidParameter, "missing parameter: " + key);
                return std::nullopt;
            }
        }
    }
    if (call.signature.empty()) {
        refusal = Refuse(kBadSignature, "missing parameter: signature");
        return std::nullopt;
    }
    return call;
}

// Answers with the first check that fails; nullopt lets the call through. The nonce is tested for
// its form here, and whether it was used before is settled in Dispatch, inside the transaction.
std::optional<PayCenterSandbox::Answer> PayCenterSandbox::Authenticate(const Call& call) const {
    if (call.Get("app_key") != options_.appKey) return Refuse(kUnknownAppKey, "unknown app_key");
    if (!Input::IsSignature(call.signature) ||
        !PayCenterSandboxCrypto::Verify(call.params, options_.appSecret, call.signature))
        return Refuse(kBadSignature, "signature mismatch");
    // The upper bound of half the range keeps the subtraction below from overflowing. The window
    // works in both directions: with 300 seconds and a clock at 1000, timestamps 700 to 1300 pass.
    std::optional<std::int64_t> timestamp =
        Input::Integer(call.Get("timestamp"), 0, std::numeric_limits<std::int64_t>::max() / 2);
    if (!timestamp || std::llabs(*timestamp - Now()) > options_.timestampWindowSeconds)
        return Refuse(kStaleTimestamp, "timestamp outside the accepted window");
    if (!Input::IsNonce(call.Get("nonce"))) return Refuse(kInvalidParameter, "invalid parameter: nonce");
    // Launch parses app_user_id again with these bounds and uses the result without a test, so the
    // two places must stay in step.
    if (!Input::Integer(call.Get("app_user_id"), 1, std::numeric_limits<std::int32_t>::max()))
        return Refuse(kInvalidParameter, "invalid parameter: app_user_id");
    return std::nullopt;
}

PayCenterSandbox::Answer PayCenterSandbox::Dispatch(const Route& route, const Call& call) {
    const std::string fingerprint = PayCenterSandboxCrypto::Fingerprint(route.api, call.params);
    const std::string& appKey = call.Get("app_key");
    const std::string& nonce = call.Get("nonce");
    // Stands for the exits below that set no answer of their own: no database, no transaction, a
    // failed nonce check or a failed commit.
    Answer answer = Refuse(kInternalError, "database unavailable", 500);
    // The nonce check, the call's own work and the nonce record commit together or not at all,
    // so two sends of one request can never both create an order.
    server_.WithDatabase([&](sqlite3* db) {
        PayCenterSandboxOrders orders(db);
        if (!orders.Ready() || !orders.Begin()) return;
        PayCenterSandboxOrders::NonceUse use = orders.CheckNonce(appKey, nonce, fingerprint);
        switch (use.state) {
            case PayCenterSandboxOrders::NonceState::Error:
                orders.Rollback();
                return;
            case PayCenterSandboxOrders::NonceState::OtherRequest:
                orders.Rollback();
                answer = Refuse(kNonceReused, "nonce already used by another request");
                return;
            case PayCenterSandboxOrders::NonceState::SameRequest:
                // A resend gets the stored body, so the caller sees the order_no of the first send
                // and no second order is made.
                if (use.answer) {
                    orders.Rollback();
                    answer = Answer{200, *use.answer, true, {}};
                    return;
                }
                break;  // a read, or a refused call: answered afresh
            case PayCenterSandboxOrders::NonceState::New:
                break;
        }
        Answer fresh = (this->*route.endpoint)(orders, call);
        // Such a failure leaves no nonce behind, so the same request can be sent again.
        if (fresh.http != 200) {
            orders.Rollback();
            answer = std::move(fresh);
            return;
        }
        // A launch keeps its body for replay. A query keeps none, so a resend with the same nonce
        // reads the order's current state.
        const std::optional<std::string> kept =
            fresh.keep ? std::optional<std::string>(fresh.body) : std::nullopt;
        // The prepared answer replaces the 500 after the commit has succeeded, so a caller is not
        // told of an order that was not stored.
        if (orders.RecordNonce(appKey, nonce, fingerprint, kept, Now()) && orders.Commit())
            answer = std::move(fresh);
        else
            orders.Rollback();  // nothing stored: the caller may send again
    });
    return answer;
}

PayCenterSandbox::Answer PayCenterSandbox::LaunchPaypal(PayCenterSandboxOrders& orders, const Call& call) {
    return Launch(orders, call, "paypal");
}

// The channel name differs from the one in the route. Launch and ServeCheckout compare this text,
// so a change has to reach them too.
PayCenterSandbox::Answer PayCenterSandbox::LaunchCashApp(PayCenterSandboxOrders& orders, const Call& call) {
    return Launch(orders, call, "cash_app");
}

PayCenterSandbox::Answer PayCenterSandbox::LaunchCreditCard(PayCenterSandboxOrders& orders,
                                                            const Call& call) {
    // The card is checked first, so a bad one leaves no order. Launch copies none of the card's
    // fields into the order.
    if (std::optional<Answer> refused = CheckCard(call)) return *refused;
    return Launch(orders, call, "credit_card");
}

std::optional<PayCenterSandbox::Answer> PayCenterSandbox::CheckCard(const Call& call) const {
    // Names the parameter but not its value. Serve logs this message, so a card number stays out
    // of that line.
    auto invalid = [](const char* name) {
        return Refuse(kInvalidParameter, std::string("invalid parameter: ") + name);
    };
    if (!Input::IsCountry(call.Get("country"))) return invalid("country");
    if (!Input::IsCardNumber(call.Get("card_number"))) return invalid("card_number");
    if (!Input::IsCvc(call.Get("cvc"))) return invalid("cvc");
    std::optional<std::int64_t> month = Input::Integer(call.Get("month"), 1, 12);
    // The length test fixes the written form besides the value: 012 is refused as a month. The
    // year below needs exactly four characters.
    if (!month || call.Get("month").size() > 2) return invalid("month");
    std::optional<std::int64_t> year = Input::Integer(call.Get("year"), 2000, 2099);
    if (!year || call.Get("year").size() != 4) return invalid("year");
    std::time_t now = static_cast<std::time_t>(Now());
    std::tm today{};
    gmtime_r(&now, &today);
    // Both dates become a count of months, and a card holds through its last month. June 2030
    // gives 2030 * 12 + 6 = 24366. tm_mon counts from 0, so today's side adds 5 + 1 in June and
    // the card passes; July gives 24367 and it has expired. Today is taken in UTC.
    if (*year * 12 + *month < (today.tm_year + 1900) * 12 + today.tm_mon + 1)
        return Refuse(kInvalidParameter, "card expired");
    if (!Input::IsName(call.Get("first_name"))) return invalid("first_name");
    if (!Input::IsName(call.Get("last_name"))) return invalid("last_name");
    if (!Input::IsEmail(call.Get("email"))) return invalid("email");
    if (!Input::IsPrintable(call.Get("white_list"), 256)) return invalid("white_list");
    return std::nullopt;
}

PayCenterSandbox::Answer PayCenterSandbox::Launch(PayCenterSandboxOrders& orders, const Call& call,
                                                  std::string_view channel) {
    static const std::pair<const char*, bool (*)(std::string_view)> checks[] = {
        {"app_order_id", &Input::IsAppOrderId},
        {"amount", &Input::IsAmount},
        {"callback_url", &Input::IsCallbackUrl},
        {"currency", &Input::IsCurrency},
    };
    for (const auto& [name, valid] : checks)
        if (!valid(call.Get(name)))
            return Refuse(kInvalidParameter, std::string("invalid parameter: ") + name);
    if (orders.AppOrderIdTaken(call.Get("app_key"), call.Get("app_order_id")))
        return Refuse(kDuplicateOrder, "app_order_id already used");

    const bool complete = options_.launchStep == LaunchStep::Complete;
    PayCenterSandboxOrders::Order order;
    order.order_no = "PC" + PayCenterSandboxCrypto::RandomHex(16);
    order.app_key = call.Get("app_key");
    order.app_user_id = *Input::Integer(call.Get("app_user_id"), 1, std::numeric_limits<std::int32_t>::max());
    order.app_order_id = call.Get("app_order_id");
    order.channel = std::string(channel);
    order.amount = call.Get("amount");
    order.currency = call.Get("currency");
    order.callback_url = call.Get("callback_url");
    order.status = complete ? kPaySuccess : kPaying;
    order.page_token = PayCenterSandboxCrypto::RandomHex(32);
    order.request_id = "REQ" + PayCenterSandboxCrypto::RandomHex(16);
    order.created_at = Now();
    if (complete) order.pay_at = order.created_at;
    if (!orders.Insert(order)) return Refuse(kInternalError, "the order could not be stored", 500);

    JsonValue data = JsonValue::MakeObject();
    const bool other = options_.launchStep == LaunchStep::Other;
    const bool browser = options_.launchStep == LaunchStep::Browser;
    data.Set("step", complete  ? std::string("complete")
                     : other   ? options_.otherStep
                     : browser ? std::string("browser")
                               : std::string("webview"));
    data.Set("order_no", order.order_no);
    data.Set("app_order_id", order.app_order_id);
    data.Set("url",
             complete || other ? std::string() : PageUrl(kCheckoutPath, order.order_no, order.page_token));
    if (channel != "cash_app") data.Set("status", order.status);
    data.Set("monitor", Monitor());
    if (channel == "credit_card") {
        data.Set("fields", JsonValue::MakeArray());
        data.Set("request_id", order.request_id);
        JsonValue helpers = JsonValue::MakeArray();
        if (std::optional<std::string> content = PayCenterSandboxCrypto::EncipherHelper(
                options_.appSecret, PayCenterSandboxCrypto::Base64(kCardHelperScript))) {
            JsonValue helper = JsonValue::MakeObject();
            helper.Set("sub_string", std::string(kCheckoutPath).substr(1));
            helper.Set("content", *content);
            helpers.Append(std::move(helper));
        }
        data.Set("helpers", std::move(helpers));
    }
    return Answer{200, Success(std::move(data)), true, {}};
}

PayCenterSandbox::Answer PayCenterSandbox::QueryOrder(PayCenterSandboxOrders& orders, const Call& call) {
    if (!Input::IsOrderNo(call.Get("order_no")))
        return Refuse(kInvalidParameter, "invalid parameter: order_no");
    if (call.Has("pay_status") && !Input::Integer(call.Get("pay_status"), 0, 1))
        return Refuse(kInvalidParameter, "invalid parameter: pay_status");
    std::optional<PayCenterSandboxOrders::Order> order = orders.Find(call.Get("order_no"));
    // Another application's or another player's order reads as missing.
    if (!order || order->app_key != call.Get("app_key") ||
        std::to_string(order->app_user_id) != call.Get("app_user_id"))
        return Refuse(kOrderNotFound, "order not found");
    JsonValue data = JsonValue::MakeObject();
    data.Set("request_id", order->request_id);
    data.Set("order_no", order->order_no);
    data.Set("app_order_id", order->app_order_id);
    data.Set("currency", order->currency);
    data.Set("amount", order->amount);
    data.Set("fee", "0");
    data.Set("net_amount", order->amount);
    data.Set("status", options_.queryStatus != 0 ? options_.queryStatus : order->status);
    data.Set("created_at", FormatUtc(order->created_at));
    data.Set("pay_at", order->pay_at ? FormatUtc(*order->pay_at) : std::string());
    return Answer{200, Success(std::move(data)), false, {}};  // reads are answered afresh
}

// A fixed answer that uses no order. It still runs through Dispatch, so its nonce is recorded like
// that of other calls.
PayCenterSandbox::Answer PayCenterSandbox::Merchant(PayCenterSandboxOrders&, const Call& call) {
    if (!Input::IsGroup(call.Get("group"))) return Refuse(kInvalidParameter, "invalid parameter: group");
    if (!Input::IsPrintable(call.Get("version"), 64))
        return Refuse(kInvalidParameter, "invalid parameter: version");
    JsonValue data = JsonValue::MakeObject();
    data.Set("id", 1);
    data.Set("merchant_id", "sandbox-merchant");
    data.Set("gateway", "sandbox");
    data.Set("group", call.Get("group"));
    return Answer{200, Success(std::move(data)), false, {}};
}

std::optional<PayCenterSandboxOrders::Order> PayCenterSandbox::PageOrder(const std::string& orderNo,
                                                                         const std::string& token) {
    std::optional<PayCenterSandboxOrders::Order> order;
    if (Input::IsOrderNo(orderNo) && Input::IsToken(token))
        server_.WithDatabase([&](sqlite3* db) {
            PayCenterSandboxOrders orders(db);
            if (orders.Ready()) order = orders.Find(orderNo);
        });
    if (order && !SameToken(order->page_token, token)) order.reset();
    return order;
}

void PayCenterSandbox::ServeCheckout(const httplib::Request& req, httplib::Response& res) {
    const std::string orderNo = req.get_param_value("order_no");
    const std::string token = req.get_param_value("token");
    std::optional<PayCenterSandboxOrders::Order> order = PageOrder(orderNo, token);
    if (!order) {
        res.status = 404;
        res.set_content(PayCenterSandboxPages::ErrorPage("This payment page does not exist."),
                        "text/html; charset=utf-8");
        return;
    }
    PayCenterSandboxPages::Checkout page;
    page.title = order->channel == "paypal"     ? "PayPal"
                 : order->channel == "cash_app" ? "Cash App"
                                                : "Card verification";
    page.orderNo = order->order_no;
    page.amount = order->amount;
    page.currency = order->currency;
    page.payUrl = PageUrl(std::string(kCheckoutPath) + "/pay", order->order_no, token);
    page.cancelUrl = PageUrl(std::string(kCheckoutPath) + "/cancel", order->order_no, token);
    if (order->channel == "credit_card") {
        // The issuer's check: the payment goes through only with the code sent to the holder.
        page.verifyUrl = BaseUrl() + std::string(kCheckoutPath) + "/verify";
        page.token = token;
        page.codeHint = options_.cardCode;
        page.wrongCode = req.has_param("wrong");
        res.set_content(PayCenterSandboxPages::CardCheckPage(page), "text/html; charset=utf-8");
        return;
    }
    res.set_content(PayCenterSandboxPages::CheckoutPage(page), "text/html; charset=utf-8");
}

void PayCenterSandbox::ServeDecision(const httplib::Request& req, httplib::Response& res, bool pay) {
    const std::string orderNo = req.get_param_value("order_no");
    const std::string token = req.get_param_value("token");
    std::optional<PayCenterSandboxOrders::Order> order = PageOrder(orderNo, token);
    // A card is paid only through its verification code.
    if (pay && order && order->channel == "credit_card") {
        res.status = 403;
        res.set_content(PayCenterSandboxPages::ErrorPage("This card payment needs its verification code."),
                        "text/html; charset=utf-8");
        return;
    }
    Decide(orderNo, token, pay ? kPaySuccess : kPayCancel, res);
}

void PayCenterSandbox::ServeVerify(const httplib::Request& req, httplib::Response& res) {
    const std::string orderNo = req.get_param_value("order_no");
    const std::string token = req.get_param_value("token");
    const std::string code = req.get_param_value("code");
    std::optional<PayCenterSandboxOrders::Order> order = PageOrder(orderNo, token);
    if (!order || order->channel != "credit_card") {
        res.status = 404;
        res.set_content(PayCenterSandboxPages::ErrorPage("This payment page does not exist."),
                        "text/html; charset=utf-8");
        return;
    }
    const bool right = SameToken(code, options_.cardCode);
    bool failed = false;
    if (!right) server_.WithDatabase([&](sqlite3*) { failed = ++wrongCodes_[orderNo] >= kCardCodeAttempts; });
    if (right || failed) {
        Decide(orderNo, token, right ? kPaySuccess : kPayFailed, res);
        return;
    }
    res.set_redirect(PageUrl(kCheckoutPath, orderNo, token) + "&wrong=1");
}

void PayCenterSandbox::Decide(const std::string& orderNo, const std::string& token, int to,
                              httplib::Response& res) {
    std::optional<int> status;
    if (Input::IsOrderNo(orderNo) && Input::IsToken(token))
        server_.WithDatabase([&](sqlite3* db) {
            PayCenterSandboxOrders orders(db);
            if (!orders.Ready()) return;
            std::optional<PayCenterSandboxOrders::Order> order = orders.Find(orderNo);
            if (!order || !SameToken(order->page_token, token)) return;
            // Only a pending order changes; a second press leaves the first decision standing.
            const bool paid = to == kPaySuccess;
            if (orders.ChangeStatus(orderNo, kPaying, to,
                                    paid ? std::optional<std::int64_t>(Now()) : std::nullopt))
                order->status = to;
            status = order->status;
            wrongCodes_.erase(orderNo);
        });
    if (!status) {
        res.status = 404;
        res.set_content(PayCenterSandboxPages::ErrorPage("This payment page does not exist."),
                        "text/html; charset=utf-8");
        return;
    }
    const bool paid = *status == kPaySuccess;
    res.set_redirect(BaseUrl() + "/" + std::string(paid ? kPaidMark : kCancelledMark) +
                     "?order_no=" + orderNo);
}

// Looks nothing up: the path alone decides between paid and cancelled, so this page does not prove
// a payment, and QueryOrder has the stored state. A malformed order number is dropped and the page
// still appears.
void PayCenterSandbox::ServeEnd(const httplib::Request& req, httplib::Response& res, bool paid) {
    std::string orderNo = req.get_param_value("order_no");
    if (!Input::IsOrderNo(orderNo)) orderNo.clear();
    res.set_content(PayCenterSandboxPages::EndPage(paid, orderNo), "text/html; charset=utf-8");
}

// One clock serves the timestamp window, card expiry and order times, so a clock set in the
// options moves them together.
std::int64_t PayCenterSandbox::Now() const {
    return options_.clock ? options_.clock() : static_cast<std::int64_t>(std::time(nullptr));
}

// The paths added to this begin with a slash, so publicBaseUrl must be given without one at its
// end.
std::string PayCenterSandbox::BaseUrl() const {
    return options_.publicBaseUrl.empty() ? server_.baseUrl() : options_.publicBaseUrl;
}

std::string PayCenterSandbox::PageUrl(std::string_view path, std::string_view orderNo,
                                      std::string_view token) const {
    // Both values are upper-case hex made here: nothing to escape.
    return BaseUrl() + std::string(path) + "?order_no=" + std::string(orderNo) +
           "&token=" + std::string(token);
}

}  // namespace Sandbox
