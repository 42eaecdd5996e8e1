#include "paycenter/PayCenterCommands.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Settings.h"
#include "net/HelperFuncs.h"
#include "net/JsonValue.h"
#include "net/ServerTimeTool.h"
#include "paycenter/GetMerchantRequest.h"
#include "paycenter/LaunchCashAppRequest.h"
#include "paycenter/LaunchPaypalRequest.h"
#include "paycenter/PayCenterConfig.h"
#include "paycenter/PayCenterHttpManager.h"
#include "paycenter/PayCenterResponse.h"
#include "paycenter/QueryOrderRequest.h"

namespace NetWorkPayC {
namespace {

using Options = std::map<std::string, std::string, std::less<>>;

// Accepted by every command on top of its own set below. The keys of kCommandOptions also serve as
// the list of known commands.
const std::set<std::string, std::less<>> kCommonOptions = {"settings", "server", "app-key", "user-id"};
const std::map<std::string, std::set<std::string, std::less<>>, std::less<>> kCommandOptions = {
    {"launch-paypal", {"amount", "order-id", "callback-url", "currency"}},
    {"launch-cashapp", {"amount", "order-id", "callback-url", "currency"}},
    {"query", {"order-no", "pay-status"}},
    {"merchant", {"group", "build-code"}},
};

// An empty message means no error. Callers test the message, so each failing path has to set one.
struct UsageError {
    std::string message;
};

// "--name value" or "--name=value", each option once, only the command's own.
std::optional<Options> ParseOptions(const std::string& command, const std::vector<std::string>& args,
                                    UsageError& error) {
    // at() throws for an unknown command, so Run() checks the name before parsing.
    const auto& own = kCommandOptions.at(command);
    Options options;
    // Starts at 1 because args[0] is the command itself.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!arg.starts_with("--") || arg.size() == 2) {
            error.message = "unexpected argument: " + arg;
            return std::nullopt;
        }
        std::string name = arg.substr(2);
        std::string value;
        // Only the first '=' splits, so --group=a=b gives the value "a=b", and --group= gives an
        // empty value instead of taking the next argument.
        if (std::size_t eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, and the extra increment keeps it
            // from being read as an option in the next round.
            value = args[++i];
        } else {
            error.message = "--" + name + " needs a value";
            return std::nullopt;
        }
        if (!own.contains(name) && !kCommonOptions.contains(name)) {
            error.message = "unknown option for " + command + ": --" + name;
            return std::nullopt;
        }
        // emplace leaves an existing entry alone and reports false, which is how a repeated option
        // shows.
        if (!options.emplace(name, value).second) {
            error.message = "--" + name + " given twice";
            return std::nullopt;
        }
    }
    return options;
}

// The fallback applies only when the name is missing; an option given with an empty value returns
// that empty value.
std::string Option(const Options& options, std::string_view name, std::string fallback = {}) {
    auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "10" parses, but "10x", "10 ", "+10" and out-of-range
    // values do not. Empty text fails too, which is how a missing required option is noticed.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<PayCenterConfig> LoadConfig(const Options& options, UsageError& error) {
    engine::Settings& settings = engine::Settings::Instance();
    if (options.contains("settings")) {
        if (!settings.Load(Option(options, "settings"))) {
            error.message = "cannot read the settings file";
            return std::nullopt;
        }
    } else {
        settings.LoadDefault();
    }
    PayCenterConfig config = PayCenterConfig::FromSettings(settings);
    // The slashes are trimmed again because --server bypasses the trimming in FromSettings:
    // "host//" becomes "host".
    config.payCenterUrl = Option(options, "server", config.payCenterUrl);
    while (!config.payCenterUrl.empty() && config.payCenterUrl.back() == '/') config.payCenterUrl.pop_back();
    config.payCenterAppKey = Option(options, "app-key", config.payCenterAppKey);
    config.buildCode = Option(options, "build-code", config.buildCode);
    if (!config.payCenterUrl.starts_with("http://") && !config.payCenterUrl.starts_with("https://"))
        error.message = "no pay-center address: give --server URL or the setting payCenterUrl";
    else if (config.payCenterAppKey.empty())
        error.message = "no app key: give --app-key or the setting payCenterAppKey";
    else if (config.payCenterAppSecret.empty())
        error.message =
            "no app secret: set DASHVALE_PAYCENTER_APP_SECRET or payCenterAppSecret in the secrets file";
    if (!error.message.empty()) return std::nullopt;
    return config;
}

// Builds the command's request; nullptr (with the reason) when an option is wrong.
std::shared_ptr<PayCenterRequest> BuildRequest(const std::string& command, const Options& options,
                                               std::int32_t userId,
                                               PayCenterRequest::delegate_OnResult onResult,
                                               UsageError& error) {
    if (command == "launch-paypal" || command == "launch-cashapp") {
        std::optional<double> amount = ParseNumber<double>(Option(options, "amount"));
        // from_chars also reads "inf" and "nan". NaN would pass the <= 0 test, since comparisons
        // with it are false, so the isfinite test is needed.
        if (!amount || !std::isfinite(*amount) || *amount <= 0) {
            error.message = "--amount must be a positive number";
            return nullptr;
        }
        // Both launches take the same four parameters, so only the request's type and API path
        // differ.
        std::shared_ptr<PayCenterRequest> request;
        if (command == "launch-paypal")
            request = std::make_shared<LaunchPaypalRequest>(std::move(onResult));
        else
            request = std::make_shared<LaunchCashAppRequest>(std::move(onResult));
        request->AddParam("app_order_id",
                          Option(options, "order-id", NetWork::HelperFuncs::GenerateOrderId(userId)));
        request->AddParam("amount", *amount);
        request->AddParam("callback_url", Option(options, "callback-url", "http://"));
        request->AddParam("currency", Option(options, "currency", "USD"));
        return request;
    }
    if (command == "query") {
        std::string orderNo = Option(options, "order-no");
        if (orderNo.empty()) {
            error.message = "query needs --order-no";
            return nullptr;
        }
        auto request = std::make_shared<QueryOrderRequest>(orderNo, std::move(onResult));
        // The parameter is added here only when the option was given, since 0 is a valid value and
        // cannot stand for "not given".
        if (options.contains("pay-status")) {
            std::optional<std::int32_t> payStatus = ParseNumber<std::int32_t>(Option(options, "pay-status"));
            if (!payStatus || (*payStatus != 0 && *payStatus != 1)) {
                error.message = "--pay-status must be 0 or 1";
                return nullptr;
            }
            request->AddParam("pay_status", *payStatus);
        }
        return request;
    }
    // Only merchant can get this far, because Run() has refused names outside kCommandOptions. A
    // new command needs its own branch above, or it would be sent as a merchant lookup.
    return std::make_shared<GetMerchantRequest>(Option(options, "group", "default"), std::move(onResult));
}

// Sends the request through a headless world until it is answered or every send has failed.
std::optional<std::string> Exchange(const std::shared_ptr<PayCenterRequest>& request) {
    engine::HttpClient client;
    std::optional<std::string> answer;
    {
        engine::World world;
        world.AddSystem(&client);
        // The world restarts the real-time clock the server time counts from.
        NetWork::ServerTimeTool::serverTimeSpanSeconds = static_cast<double>(std::time(nullptr));
        NetWork::ServerTimeTool::realtimeSinceStartup = engine::Time::realtimeSinceStartup;
        auto* manager =
            engine::GameObject::Create("PayCenterHttpManager")->AddComponent<PayCenterHttpManager>();
        manager->UseClient(client);
        request->OnResult.Attach([&answer](std::string text) { answer = std::move(text); });
        // Bounded by the request's own limits: every send's time-out plus the pauses between them,
        // counted before the first send lowers `repeat`, so the last send gets its full time.
        const double budget = (request->timeout + request->repeatSpace + request->delayRe + 1.0) *
                                  std::max(1, request->repeat) +
                              5.0;
        if (request->isGet)
            request->Get();
        else
            request->Post();
        const auto start = std::chrono::steady_clock::now();
        auto last = start;
        while (!answer && PayCenterHttpManager::IsInFlight(request->api)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto now = std::chrono::steady_clock::now();
            if (std::chrono::duration<double>(now - start).count() > budget) break;
            world.Step(std::chrono::duration<float>(now - last).count());
            last = now;
        }
        world.RemoveSystem(&client);
    }
    return answer;
}

// Valid JSON is parsed and dumped again, which drops its original layout. Other text is kept, with
// each line break character turned into a space, so "a\r\nb" gets two spaces.
std::string OneLine(const std::string& text) {
    if (std::optional<NetWork::JsonValue> json = NetWork::JsonValue::Parse(text)) return json->Dump();
    std::string line = text;
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

}  // namespace

// Written by hand, so a new command, option or exit code has to be added here as well as in the
// tables above.
std::string PayCenterCommands::Usage() {
    return "usage: dashvale-net paycenter COMMAND [OPTIONS]\n"
           "  launch-paypal  --amount 10 [--order-id ID] [--callback-url URL] [--currency USD]\n"
           "  launch-cashapp --amount 10 [--order-id ID] [--callback-url URL] [--currency USD]\n"
           "  query          --order-no N [--pay-status 0|1]\n"
           "  merchant       [--group NAME] [--build-code CODE]\n"
           "every command: --user-id N [--settings FILE] [--server URL] [--app-key KEY]\n"
           "the secret is read from DASHVALE_PAYCENTER_APP_SECRET or the settings' secrets file\n"
           "prints the answer as one JSON line; exit 0 when its status is 1, 1 for any other answer,\n"
           "2 for bad usage or configuration, 3 when no answer came\n";
}

int PayCenterCommands::Run(const std::vector<std::string>& args) {
    return Run(args, std::cout, std::cerr);
}

int PayCenterCommands::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help that was asked for goes to out with exit code 0; help shown because no command was
    // given goes to err with exit code 2.
    if (args.empty() || args[0] == "--help" || args[0] == "help") {
        (args.empty() ? err : out) << Usage();
        return args.empty() ? kExitUsage : kExitOk;
    }
    const std::string& command = args[0];
    UsageError error;
    if (!kCommandOptions.contains(command)) {
        err << "paycenter: unknown command " << command << "\n" << Usage();
        return kExitUsage;
    }
    std::optional<Options> options = ParseOptions(command, args, error);
    std::optional<std::int32_t> userId;
    // A missing --user-id reads as empty text, which does not parse, so it gets the same message
    // as a malformed one. Both steps depend on options, so a parsing error keeps its own message.
    if (options) userId = ParseNumber<std::int32_t>(Option(*options, "user-id"));
    if (options && (!userId || *userId <= 0)) error.message = "--user-id must be a positive integer";
    std::optional<PayCenterConfig> config;
    // An empty message implies that options holds a value, because ParseOptions sets a message
    // whenever it returns nullopt. LoadConfig keeps the same rule, which is what allows *config to
    // be read below.
    if (error.message.empty()) config = LoadConfig(*options, error);
    if (!error.message.empty()) {
        err << "paycenter " << command << ": " << error.message << "\n";
        return kExitUsage;
    }

    // The lambda keeps its own copy, so each PayCenterConfig::Current() during this call returns
    // the same values.
    PayCenterConfig::SetSource([config = *config] { return config; });
    NetWork::HelperFuncs::SetUserIdProvider([id = *userId] { return id; });
    // Built after the source is installed because GetMerchantRequest reads the build code in its
    // constructor. The callback is left empty, as Exchange() attaches the handler that collects
    // the answer.
    std::shared_ptr<PayCenterRequest> request = BuildRequest(command, *options, *userId, {}, error);
    std::optional<std::string> answer;
    if (request) {
        // Makes Exchange() call Get() instead of Post().
        if (command == "query") request->isGet = true;
        answer = Exchange(request);
    }
    // Done before the outcome is examined, so the returns below leave nothing installed. This
    // clears rather than restores: a source or provider set before the call is not put back.
    NetWork::HelperFuncs::SetUserIdProvider({});
    PayCenterConfig::SetSource({});
    if (!request) {
        err << "paycenter " << command << ": " << error.message << "\n";
        return kExitUsage;
    }
    // Reached both when the sends ended without a result and when the time budget ran out.
    if (!answer) {
        err << "paycenter " << command << ": no answer from " << config->payCenterUrl << "\n";
        return kExitNoAnswer;
    }
    out << OneLine(*answer) << "\n";
    // The answer is printed before it is judged, so a refused one can still be read. Text that
    // yields no envelope counts as refused.
    std::optional<PayCenterResponse> envelope = PayCenterResponse::ToObject<PayCenterResponse>(*answer);
    return envelope && !envelope->IsFailed() ? kExitOk : kExitRefused;
}

}  // namespace NetWorkPayC
