/*
 * Answers the game-server API over HTTP: charges, pay-center orders and identity checks. Serve
 * takes each request through a fixed sequence: find the handler, read and verify the call, reject
 * stale or repeated signatures, run the handler, wrap its Answer in the common envelope. Handlers
 * only read parameters from the ApiCall, use store_ and return an Answer. They report bad
 * parameters through the call itself, and Serve turns that into the refusal. Orders and checks
 * live in store_, which the payment page shares, so a later query or commit sees what happened on
 * the page.
 */
#include "sandbox/GameServerSandbox.h"

#include <httplib.h>

#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <limits>
#include <utility>

#include "sandbox/ApiCall.h"
#include "sandbox/ApiCallReader.h"
#include "sandbox/BodyCodec.h"
#include "sandbox/SandboxLog.h"
#include "sandbox/SandboxServer.h"

namespace Sandbox {
namespace {

using NetWork::JsonValue;

// A failure on the sandbox's side, such as a store that gives no result; the two codes below blame
// the request. Those two have the same values as in ApiCallReader, so a refusal looks alike
// wherever it was decided.
constexpr std::int32_t kServerError = 1000;
constexpr std::int32_t kBadRequest = 20001;
constexpr std::int32_t kSignError = 1099;
constexpr std::int64_t kMaxInt32 = std::numeric_limits<std::int32_t>::max();
// The closing slash matters: "charge/create" without it does not count as a charge creation.
constexpr std::string_view kCreatePrefix = "charge/create/";
constexpr std::string_view kLowercaseWord = "abcdefghijklmnopqrstuvwxyz_";
constexpr std::string_view kSessionCharacters = "0123456789abcdefghijklmnopqrstuvwxyz";
// Used both to list the channels and to check the "name" parameter, so a channel that is offered
// is also accepted when an order is created.
const std::vector<std::string_view> kChannels = {"paypal", "cash_app", "credit_card"};

JsonValue Object(std::initializer_list<std::pair<std::string_view, JsonValue>> members) {
    JsonValue object = JsonValue::MakeObject();
    for (const auto& [name, value] : members) object.Set(name, value);
    return object;
}

JsonValue Texts(const std::vector<std::string>& texts) {
    JsonValue array = JsonValue::MakeArray();
    for (const std::string& text : texts) array.Append(text);
    return array;
}

// Gives a text with two decimals, so 4.9 becomes "4.90". snprintf cuts off at the buffer size
// rather than writing past it.
std::string Money(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// Shared by the mall list and the recommendation in QueryOrderPayC, so an item looks the same in
// both. The id goes out twice, as a number and as the text productId, and the coins go out both in
// extra_items and in posision.
JsonValue Commodity(const GameServerStore::Item& item) {
    return Object({{"id", item.id},
                   {"type", "coin"},
                   {"amount", item.amount},
                   {"extra_items", Object({{"2", static_cast<double>(item.coins)}})},
                   {"posision", item.coins},
                   {"first_buy", 0},
                   {"productId", std::to_string(item.id)},
                   {"productType", "consumable"},
                   {"extra_recommend", 0}});
}

// The marks come from PaymentPage rather than being repeated here, so the answers follow the page
// when its marks change.
JsonValue Monitor() {
    return Object({{"sub_string", Texts(PaymentPage::EndMarks())}});
}

JsonValue Adjust() {
    return Object({{"amount", 0.0}, {"is_push", 0}});
}

// need_kyc is 0 only for a passed check; any other status, including one never started, gives 1.
JsonValue KycInfoRecord(const GameServerStore::Kyc& kyc) {
    return Object({{"kyc_level", kyc.level},
                   {"status", kyc.status},
                   {"need_kyc", kyc.status == GameServerStore::kKycPassed ? 0 : 1},
                   {"token", kyc.token},
                   {"kyc_source", 0},
                   {"is_artificial", false}});
}

// Sent by CardStep only while a card order waits for its form.
JsonValue CardFields() {
    auto field = [](const char* key, const char* title, const char* placeholder) {
        return Object({{"key", key}, {"type", "text"}, {"title", title}, {"placeholder", placeholder}});
    };
    JsonValue fields = JsonValue::MakeArray();
    fields.Append(field("card_number", "Card number", "4111 1111 1111 1111"));
    fields.Append(field("expiry", "Expiry date", "MM/YY"));
    fields.Append(field("cvv", "Security code", "123"));
    fields.Append(field("holder", "Name on card", "Alex Doe"));
    return fields;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever this list says. config_
// must come before ledger_, which reads its window, and store_ before page_, which is built on it.
// The window is read from config_ because the parameter config has been moved from by then.
GameServerSandbox::GameServerSandbox(SandboxServer& server, SandboxConfig config)
    : server_(server),
      config_(std::move(config)),
      store_(server),
      page_(store_),
      ledger_(server, config_.timestampWindowSeconds),
      routes_({{"charge/channel", &GameServerSandbox::ChargeChannel},
               {"charge/mall", &GameServerSandbox::ChargeMall},
               {"charge/webview/commit", &GameServerSandbox::ChargeWebviewCommit},
               {"charge/create/credit_card", &GameServerSandbox::ChargeCreateCredit},
               {"charge/recommend/channel", &GameServerSandbox::ChargeRecommendChannel},
               {"charge/form/commit", &GameServerSandbox::ChargeFormCommit},
               {"payment/user/channel", &GameServerSandbox::ChargeChannelPayC},
               {"payment/order", &GameServerSandbox::CreateOrderPayC},
               {"payment/query", &GameServerSandbox::QueryOrderPayC},
               {"kyc/token", &GameServerSandbox::KycToken},
               {"kyc/submit", &GameServerSandbox::KycSubmit},
               {"kyc/info", &GameServerSandbox::KycInfo},
               {"kyc/reward", &GameServerSandbox::KycReward},
               {"kyc/status", &GameServerSandbox::KycStatus}}) {}

void GameServerSandbox::Install() {
    // The handlers capture this, so the server must have stopped before this object is destroyed;
    // EmbeddedBackend::Stop keeps that order.
    auto serve = [this](const httplib::Request& req, httplib::Response& res) {
        // matches[1] is the part after "/api/": a request for "/api/charge/mall" is served as
        // "charge/mall".
        Serve(req, res, req.matches[1]);
    };
    // "/api/v1/..." belongs to the pay center on the same host, whichever registers first.
    server_.http().Get(R"(/api/((?!v1/).*))", serve);
    server_.http().Post(R"(/api/((?!v1/).*))", serve);
    page_.Install(server_.http());
}

// Exact paths win over the prefix rule, which is how "charge/create/credit_card" reaches its own
// handler. "charge/create/paypal" and "charge/create/" fall through to ChargeCreate, while
// "charge/create/PayPal" gives null because of its capitals.
GameServerSandbox::Handler GameServerSandbox::Route(const std::string& path) const {
    auto it = routes_.find(path);
    if (it != routes_.end()) return it->second;
    // "charge/create/" followed by a method (or none): a charge creation.
    if (path.rfind(kCreatePrefix, 0) != 0) return nullptr;
    std::string_view method = std::string_view(path).substr(kCreatePrefix.size());
    if (method.size() > 32 || method.find_first_not_of(kLowercaseWord) != std::string_view::npos)
        return nullptr;
    return &GameServerSandbox::ChargeCreate;
}

// The order of the steps matters: the ledger is asked only about signatures that have been
// verified, and a handler runs only for a request that is neither stale nor repeated. Only an
// unknown path gets status 404; other refusals go out with status 200 and their code in the
// envelope.
void GameServerSandbox::Serve(const httplib::Request& req, httplib::Response& res, const std::string& path) {
    Handler handler = Route(path);
    if (!handler) return Reply(res, 404, {kBadRequest, "unknown API " + path, {}}, false);
    ApiCallReader::Result read = ApiCallReader::Read(req, path, config_);
    if (!read.call) {
        SandboxLog::Warning("refused " + path + ": " + read.message);
        return Reply(res, 200, {read.code, read.message, {}}, false);
    }
    // The signature is claimed before the handler runs, so a request refused later for its
    // parameters has used it up too. Sending it again needs a new signature.
    if (std::optional<Answer> replay = Replay(read.signature, read.timestamp)) {
        SandboxLog::Warning("refused " + path + ": " + replay->message);
        return Reply(res, 200, *replay, false);
    }
    ApiCall& call = *read.call;
    // Read before the handler runs, so a gz_compress other than 0 or 1 fails the call and no order
    // or check is touched.
    const bool compress = call.Integer("gz_compress", false, 0, 1).value_or(0) == 1;
    Answer answer = call.Ok() ? (this->*handler)(call) : Answer{};
    // Asked a second time because the handler reads parameters of its own. The empty Answer it
    // returns on a bad one is replaced here and never reaches the client.
    if (!call.Ok()) answer = {kBadRequest, call.Problem(), {}};
    if (answer.code != 0)
        SandboxLog::Warning("answered " + path + " with " + std::to_string(answer.code) + ": " +
                            answer.message);
    Reply(res, 200, answer, compress);
}

// Serves the timestamp window and the ledger only. The "time" of an answer and the end of a risk
// hold use the system clock even when config_.clock is set.
std::int64_t GameServerSandbox::Now() const {
    return config_.clock ? config_.clock() : static_cast<std::int64_t>(std::time(nullptr));
}

std::optional<GameServerSandbox::Answer> GameServerSandbox::Replay(const std::string& signature,
                                                                   std::int64_t timestamp) {
    const std::int64_t now = Now();
    // Both edges are accepted: with a window of 300 seconds and now at 10000, timestamps from 9700
    // to 10300 pass.
    if (timestamp < now - config_.timestampWindowSeconds || timestamp > now + config_.timestampWindowSeconds)
        return Answer{kSignError, "timestamp outside the accepted window", {}};
    switch (ledger_.Use(signature, timestamp, now)) {
        case SignatureLedger::Claim::Fresh:
            return std::nullopt;
        case SignatureLedger::Claim::Replayed:
            return Answer{kSignError, "this signed request was already served", {}};
        case SignatureLedger::Claim::Unavailable:
            // Leaves the switch for the refusal below: when the ledger cannot tell, the request is
            // not served, since it might be a repeat.
            break;
    }
    return Answer{kServerError, "the request could not be checked against those already served", {}};
}

// An answer with code 0 gets the message "ok", an empty error and its data. Any other code puts
// the message in both message and error and leaves data out, even if the Answer holds some.
void GameServerSandbox::Reply(httplib::Response& res, int status, const Answer& answer, bool compress) {
    JsonValue envelope = Object({{"code", answer.code},
                                 {"time", static_cast<std::int64_t>(std::time(nullptr))},
                                 {"message", answer.code == 0 ? std::string("ok") : answer.message},
                                 {"error", answer.code == 0 ? std::string() : answer.message}});
    if (answer.code == 0) envelope.Set("data", answer.data);
    std::string body = envelope.Dump();
    // When compression fails, the plain JSON text is sent instead.
    if (compress) body = BodyCodec::Compress(body).value_or(body);
    res.status = status;
    res.set_content(body, compress ? "text/plain" : "application/json");
}

std::string GameServerSandbox::PageAddress(const GameServerStore::Order& order) const {
    return PaymentPage::Address(server_.baseUrl(), order);
}

// If the totals cannot be read, default ones stand in, so an answer about an order does not fail
// over its balance.
JsonValue GameServerSandbox::Balance() {
    GameServerStore::Totals totals = store_.CurrentTotals().value_or(GameServerStore::Totals{});
    return Object({{"money", totals.money}, {"chips", totals.chips}, {"bonus", totals.bonus}});
}

GameServerSandbox::Answer GameServerSandbox::ChargeChannel(ApiCall&) {
    JsonValue channels = JsonValue::MakeArray();
    for (std::string_view name : kChannels)
        channels.Append(
            Object({{"name", name}, {"method", ""}, {"merchant_id", "sandbox-" + std::string(name)}}));
    return {0, {}, channels};
}

GameServerSandbox::Answer GameServerSandbox::ChargeMall(ApiCall&) {
    JsonValue list = JsonValue::MakeArray();
    for (const GameServerStore::Item& item : GameServerStore::Catalogue()) list.Append(Commodity(item));
    return {0,
            {},
            Object({{"list", list},
                    {"config", Object({{"diamond", "coins"}})},
                    {"season_card_list", JsonValue::MakeArray()}})};
}

// The method comes from the path and the channel from "name", and the two are not compared. A
// request for "charge/create/" with name paypal stores an order with an empty method and the
// channel paypal.
GameServerSandbox::Answer GameServerSandbox::ChargeCreate(ApiCall& call) {
    // Cannot run past the end of the path, because Route gives this handler only for paths that
    // begin with the prefix.
    const std::string method = call.path().substr(kCreatePrefix.size());
    auto channel = call.OneOf("name", true, kChannels);
    auto chargeId = call.Integer("charge_id", true, 1, kMaxInt32);
    // The optionals may be dereferenced only after this check; the other handlers follow the same
    // pattern.
    if (!call.Ok()) return {};
    const GameServerStore::Item* item = GameServerStore::FindItem(*chargeId);
    if (!item) return {kBadRequest, "charge_id names no item of the catalogue", {}};
    auto order = store_.CreateOrder(*channel, method, *item, "webview");
    if (!order) return {kServerError, "the order could not be stored", {}};
    JsonValue data = Object({{"step", "webview"},
                             {"charge_id", order->charge_id},
                             {"order_id", order->order_id},
                             {"url", PageAddress(*order)},
                             {"risk_charge_end_time", nullptr},
                             {"monitor", Monitor()}});
    // Changes only the answer: the order is already stored with the step "webview", and the url
    // stays in the data.
    if (!config_.riskHold.empty()) {
        // A hold that has not ended blocks the payment; one that has ended lets the page open.
        const std::int64_t hour = config_.riskHold == "future" ? 3600 : -3600;
        data.Set("step", "risk_control");
        data.Set("risk_charge_end_time", static_cast<std::int64_t>(std::time(nullptr)) + hour);
    }
    return {0, {}, std::move(data)};
}

// Stores what the client saw when the page closed and reports the order's status afterwards. An
// unpaid order is still a successful answer with code 0; the client learns of it from step, status
// and error in the data.
GameServerSandbox::Answer GameServerSandbox::ChargeWebviewCommit(ApiCall& call) {
    auto orderId = call.Text("order_id", true, 64, ApiCall::kIdCharacters);
    auto endUrl = call.Text("end_url", false, 2048);
    auto urlParams = call.Text("url_params", false, 2048);
    if (!call.Ok()) return {};
    // Looked up before the commit so that an unknown order is blamed on the request, and an empty
    // result from Commit on the store.
    if (!store_.FindOrder(*orderId)) return {kBadRequest, "unknown order", {}};
    auto order = store_.Commit(*orderId, endUrl.value_or(""), urlParams.value_or(""));
    if (!order) return {kServerError, "the commit could not be stored", {}};
    // Taken from the order that Commit returned, not from the lookup above. A status that is
    // neither paid nor cancelled is reported as "pending".
    const bool paid = order->status == GameServerStore::kPaid;
    return {0,
            {},
            Object({{"step", paid                                           ? "complete"
                             : order->status == GameServerStore::kCancelled ? "cancelled"
                                                                            : "pending"},
                    {"charge_id", order->charge_id},
                    {"status", order->status},
                    {"order_id", order->order_id},
                    {"balance", Balance()},
                    {"user_id", 0},
                    {"id", order->id},
                    {"error", paid ? "" : "the order is not paid"},
                    {"error_handle", 0},
                    {"charge_activity_id", nullptr},
                    {"charge_amount",
                     Object({{"money", order->amount}, {"chips", order->coins}, {"bonus", 0.0}})},
                    {"channel", order->channel},
                    {"net_amount", Money(order->amount)},
                    {"adjust", Adjust()}})};
}

// Common answer for both card handlers. While the step is "wait_form" it carries the form fields
// and an empty url; at any other step it carries the page's address and no fields.
JsonValue GameServerSandbox::CardStep(const GameServerStore::Order& order) const {
    const bool waiting = order.step == "wait_form";
    return Object({{"step", order.step},
                   {"charge_id", order.charge_id},
                   {"order_id", order.order_id},
                   {"url", waiting ? std::string() : PageAddress(order)},
                   {"js", ""},
                   {"monitor", Monitor()},
                   {"javascript", JsonValue::MakeArray()},
                   {"fields", waiting ? CardFields() : JsonValue::MakeArray()},
                   {"user_id", 0},
                   {"id", order.id},
                   {"error", ""},
                   {"error_handle", nullptr},
                   {"error_code", nullptr},
                   {"charge_activity_id", nullptr},
                   {"channel", order.channel}});
}

GameServerSandbox::Answer GameServerSandbox::ChargeCreateCredit(ApiCall&) {
    // The card charge names no pack: the amount is settled on the card form.
    auto order =
        store_.CreateOrder("credit_card", "credit_card", GameServerStore::Item{0, 0, 0}, "wait_form");
    // The order starts at "wait_form", so CardStep below answers with the card fields and no page
    // address.
    if (!order) return {kServerError, "the order could not be stored", {}};
    return {0, {}, CardStep(*order)};
}

// Reads no order id from the call: the store itself picks the card order to advance. When it
// returns none, the answer still has code 0, and the failure shows in the data as an empty step
// and error_code 400.
GameServerSandbox::Answer GameServerSandbox::ChargeFormCommit(ApiCall&) {
    auto order = store_.AdvanceCardOrder();
    if (!order)
        return {
            0,
            {},
            Object({{"step", ""}, {"error", "no card charge is waiting for its form"}, {"error_code", 400}})};
    return {0, {}, CardStep(*order)};
}

// The fixed choice is one of kChannels, so a client can send it back as "name" when creating an
// order.
GameServerSandbox::Answer GameServerSandbox::ChargeRecommendChannel(ApiCall&) {
    return {0, {}, Object({{"channel", "paypal"}, {"fields", JsonValue::MakeArray()}})};
}

// Lists the same channels as ChargeChannel, but as an object with the channel name as key and its
// currencies as value, for example "paypal" with ["USD"].
GameServerSandbox::Answer GameServerSandbox::ChargeChannelPayC(ApiCall&) {
    JsonValue channels = JsonValue::MakeObject();
    for (std::string_view name : kChannels) channels.Set(name, Texts({"USD"}));
    return {0, {}, Object({{"white_list", JsonValue::MakeArray()}, {"channel_list", channels}})};
}

GameServerSandbox::Answer GameServerSandbox::CreateOrderPayC(ApiCall& call) {
    auto channel = call.OneOf("name", true, kChannels);
    auto chargeId = call.Integer("charge_id", true, 1, kMaxInt32);
    // The value is not used, but reading it still matters: a missing or out-of-range one marks the
    // call as bad.
    call.Integer("use_channel_recommend", true, 0, 1);
    auto session = call.Text("session_id", true, 32, kSessionCharacters);
    // The call must be Ok before session is dereferenced, hence the test inside the condition. The
    // limit given to Text does not demand an exact length, so a session of 31 characters is caught
    // here.
    if (call.Ok() && session->size() != 32) return {kBadRequest, "session_id must be 32 characters long", {}};
    if (!call.Ok()) return {};
    const GameServerStore::Item* item = GameServerStore::FindItem(*chargeId);
    if (!item) return {kBadRequest, "charge_id names no item of the catalogue", {}};
    auto order = store_.CreateOrder(*channel, "pay_center", *item, "webview");
    auto kyc = store_.FindKyc("L1");
    if (!order || !kyc) return {kServerError, "the order could not be stored", {}};
    // app_order_id is the store's order_id, the value QueryOrderPayC expects back. call_back_url
    // is the address of the payment page for this order.
    return {0,
            {},
            Object({{"app_order_id", order->order_id},
                    {"amount", order->amount},
                    {"call_back_url", PageAddress(*order)},
                    {"currency", "USD"},
                    {"charge_id", order->charge_id},
                    {"step", "webview"},
                    {"risk_charge_end_time", nullptr},
                    {"except_risk_control", false},
                    {"app_data", ""},
                    {"white_list", JsonValue::MakeArray()},
                    {"kyc_info", KycInfoRecord(*kyc)},
                    {"extra_params", JsonValue::MakeObject()}})};
}

// Reports an order as it stands without changing it, so it can be asked repeatedly while the
// payment page is open.
GameServerSandbox::Answer GameServerSandbox::QueryOrderPayC(ApiCall& call) {
    auto orderId = call.Text("app_order_id", true, 64, ApiCall::kIdCharacters);
    if (!call.Ok()) return {};
    auto order = store_.FindOrder(*orderId);
    if (!order) return {kBadRequest, "unknown order", {}};
    // Can be null, since a card charge is stored without a pack; recommend_charge is then an empty
    // JSON value.
    const GameServerStore::Item* item = GameServerStore::FindItem(order->charge_id);
    // An unreadable check does not fail the query: a blank L1 record, not passed and not rewarded,
    // takes its place. CreateOrderPayC refuses in the same case.
    auto kyc = store_.FindKyc("L1").value_or(GameServerStore::Kyc{"L1", 0, 0, "", false});
    JsonValue optional = KycInfoRecord(kyc);
    // Shows what can still be claimed: the full reward until it has been given, then 0.
    optional.Set("reward_bonus", kyc.rewarded ? 0 : GameServerStore::kKycReward);
    optional.Set("kyc_type", kyc.kyc_type);
    return {0,
            {},
            Object({{"id", order->id},
                    {"order_no", order->order_id},
                    {"app_order_id", order->order_id},
                    {"charge_id", order->charge_id},
                    {"amount", order->amount},
                    {"status", order->status},
                    {"source_name", order->channel},
                    {"balance", Balance()},
                    {"net_amount", order->amount},
                    {"recommend_charge", item ? Commodity(*item) : JsonValue()},
                    {"error_code", 0},
                    {"error_msg", ""},
                    {"tips_msg", ""},
                    {"kyc_info_optional", optional},
                    {"adjust", Adjust()}})};
}

// The level is not compared with a list; any text of up to 32 id characters is handed to the
// store.
GameServerSandbox::Answer GameServerSandbox::KycToken(ApiCall& call) {
    auto level = call.Text("kyc_level", true, 32, ApiCall::kIdCharacters);
    if (!call.Ok()) return {};
    auto kyc = store_.IssueKycToken(*level);
    if (!kyc) return {kServerError, "the check could not be stored", {}};
    return {0, {}, Object({{"status", kyc->status}, {"token", kyc->token}})};
}

GameServerSandbox::Answer GameServerSandbox::KycSubmit(ApiCall& call) {
    auto level = call.Text("kyc_level", true, 32, ApiCall::kIdCharacters);
    // The range 0 to 100 is what makes the narrowing cast to 32 bits below lossless.
    auto type = call.Integer("kyc_type", true, 0, 100);
    if (!call.Ok()) return {};
    // The sandbox passes every check handed in.
    auto kyc = store_.PassKyc(*level, static_cast<std::int32_t>(*type));
    if (!kyc) return {kServerError, "the check could not be stored", {}};
    // status is a constant saying that the submission was taken; the state of the check itself is
    // in kyc_status.
    return {0, {}, Object({{"status", 1}, {"kyc_status", kyc->status}})};
}

// Follows the same rules for need_kyc and reward_bonus as the kyc_info_optional part of
// QueryOrderPayC; change them together, or the two answers will disagree about one check.
GameServerSandbox::Answer GameServerSandbox::KycInfo(ApiCall& call) {
    auto level = call.Text("kyc_level", true, 32, ApiCall::kIdCharacters);
    if (!call.Ok()) return {};
    auto kyc = store_.FindKyc(*level);
    if (!kyc) return {kServerError, "the check could not be read", {}};
    JsonValue data = Object({{"token", kyc->token}, {"kyc_level", kyc->level}, {"status", kyc->status}});
    data.Set("need_kyc", kyc->status == GameServerStore::kKycPassed ? 0 : 1);
    data.Set("reward_bonus", kyc->rewarded ? 0 : GameServerStore::kKycReward);
    data.Set("kyc_type", kyc->kyc_type);
    data.Set("kyc_source", 0);
    data.Set("is_artificial", false);
    return {0, {}, data};
}

// An empty result and a zero mean different things: the first is a store failure with
// kServerError, the second a successful answer with status 0 and reward_bonus 0, because nothing
// was paid out.
GameServerSandbox::Answer GameServerSandbox::KycReward(ApiCall& call) {
    auto level = call.Text("kyc_level", true, 32, ApiCall::kIdCharacters);
    if (!call.Ok()) return {};
    auto reward = store_.ClaimKycReward(*level);
    if (!reward) return {kServerError, "the reward could not be stored", {}};
    return {0, {}, Object({{"status", *reward > 0 ? 1 : 0}, {"reward_bonus", *reward}})};
}

// The short form of KycInfo: it reads the same record but leaves out the token and the reward.
GameServerSandbox::Answer GameServerSandbox::KycStatus(ApiCall& call) {
    auto level = call.Text("kyc_level", true, 32, ApiCall::kIdCharacters);
    if (!call.Ok()) return {};
    auto kyc = store_.FindKyc(*level);
    if (!kyc) return {kServerError, "the check could not be read", {}};
    return {0, {}, Object({{"status", kyc->status}, {"kyc_level", kyc->level}})};
}

}  // namespace Sandbox
