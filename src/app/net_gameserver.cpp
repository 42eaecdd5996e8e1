// The game-server commands of dashvale-net: one command per charge and identity-check request,
// sent through the game's own transport (ApiHttpManager on HttpClient::Default()) in a headless
// world that steps frames in real time until the answer arrives.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/NetCommands.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/CommandLineNumber.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Settings.h"
#include "net/ApiConfig.h"
#include "net/ApiHttpManager.h"
#include "net/ChargeChannelPayCRequest.h"
#include "net/ChargeChannelRequest.h"
#include "net/ChargeCreateCreditRequest.h"
#include "net/ChargeCreateRequest.h"
#include "net/ChargeFormCommitRequest.h"
#include "net/ChargeMallRequest.h"
#include "net/ChargeRecommendChannelRequest.h"
#include "net/ChargeWebviewCommitRequest.h"
#include "net/CraeteOrderPayCRequest.h"
#include "net/KYCCompleteRequest.h"
#include "net/KYCOptionalGetRewardRequest.h"
#include "net/KYCOptionalInfoRequest.h"
#include "net/KYCStatusRequest.h"
#include "net/KYCTokenRequest.h"
#include "net/QueryOrderPayCRequest.h"
#include "net/Response.h"
#include "net/ServerTimeTool.h"

namespace {

using NetWork::HttpRequest;
using Values = std::map<std::string, std::string>;
using Callback = HttpRequest::delegate_OnResult;
using Factory = std::function<std::shared_ptr<HttpRequest>(const Values&, Callback)>;

// One row describes an option for both Usage, which prints it, and Parse, which enforces it, so
// the help text and the checks cannot drift apart.
struct Option {
    const char* name;  // without "--"
    bool required;
    // Parse checks such a value with IsInteger before storing it. Int relies on that and does not
    // look at the conversion's result.
    bool integer;
};

// Everything that differs between the commands is held here; parsing, configuration and sending
// are shared. A new command is a new row in RequestCommands.
struct RequestCommand {
    const char* name;
    const char* summary;
    std::vector<Option> options;
    // Builds the request from values that Parse has already checked. It does not send: Send first
    // applies --encrypt and then chooses GET or POST.
    Factory make;
};

// Parse recognises these names before it looks at a command's own table, so a command option with
// one of the same names would never be reached.
constexpr const char* kCommonUsage =
    "  --settings FILE   deployment settings (default: the game's settings file)\n"
    "  --server URL      back-end base address, instead of the settings' payCenterUrl\n"
    "  --encrypt         send the body encrypted (with isOpenMessageEncrypt on in the settings)\n"
    "  --get             send as GET with a query string\n"
    "  --wait SECONDS    give up after this long (default: the request's own time-outs and retries)\n"
    "Secrets: DASHVALE_AUTH_KEY and DASHVALE_MESSAGE_ENCRYPT_KEY, or the settings' secrets file.";

// An option that was left out gives 0: without --use-channel-recommend, payment-order passes 0 for
// it.
std::int32_t Int(const Values& values, const char* name) {
    auto it = values.find(name);
    std::int32_t number = 0;
    if (it != values.end()) std::from_chars(it->second.data(), it->second.data() + it->second.size(), number);
    return number;
}

// An option that was left out gives an empty string, as with --end-url of webview-commit.
std::string Text(const Values& values, const char* name) {
    auto it = values.find(name);
    return it == values.end() ? std::string() : it->second;
}

// Makes the row of a request that takes nothing but the callback. With an empty option table,
// Parse accepts only the common options for it.
template <class Request>
RequestCommand Plain(const char* name, const char* summary) {
    return {name, summary, {}, [](const Values&, Callback cb) {
                return std::make_shared<Request>(std::move(cb));
            }};
}

// Makes the row of a request whose single argument is a required level. The level is kept as text,
// so no number check applies to it.
template <class Request>
RequestCommand ByLevel(const char* name, const char* summary) {
    return {name, summary, {{"level", true, false}}, [](const Values& v, Callback cb) {
                return std::make_shared<Request>(Text(v, "level"), std::move(cb));
            }};
}

// Built on the first call and constant from then on. The registered commands keep references to
// these rows, so the vector must not be copied for them, grow or be rebuilt.
const std::vector<RequestCommand>& RequestCommands() {
    using namespace NetWork;
    static const std::vector<RequestCommand> commands = {
        Plain<ChargeChannelRequest>("charge-channel", "charge/channel: the payment channels"),
        Plain<ChargeMallRequest>("charge-mall", "charge/mall: the charge catalogue"),
        {"charge-create",
         "charge/create/<method>: create a charge (--channel paypal|cash_app, --charge-id N)",
         {{"channel", true, false}, {"charge-id", true, true}, {"method", false, false}},
         [](const Values& v, Callback cb) {
             return std::make_shared<ChargeCreateRequest>(Text(v, "method"), Text(v, "channel"),
                                                          Int(v, "charge-id"), std::move(cb));
         }},
        {"webview-commit",
         "charge/webview/commit: confirm a payment page's order (--order-id X [--end-url U])",
         {{"order-id", true, false}, {"end-url", false, false}, {"url-params", false, false}},
         [](const Values& v, Callback cb) {
             return std::make_shared<ChargeWebviewCommitRequest>(Text(v, "order-id"), Text(v, "end-url"),
                                                                 Text(v, "url-params"), std::move(cb));
         }},
        Plain<ChargeCreateCreditRequest>("charge-create-credit",
                                         "charge/create/credit_card: start a card charge"),
        Plain<ChargeRecommendChannelRequest>("charge-recommend-channel", "charge/recommend/channel"),
        Plain<ChargeFormCommitRequest>("charge-form-commit", "charge/form/commit: hand in the card form"),
        Plain<ChargeChannelPayCRequest>("payment-channel", "payment/user/channel: pay-center channels"),
        {"payment-order",
         "payment/order: make a pay-center order (--name C --charge-id N)",
         {{"name", true, false}, {"charge-id", true, true}, {"use-channel-recommend", false, true}},
         [](const Values& v, Callback cb) {
             return std::make_shared<CraeteOrderPayCRequest>(Text(v, "name"), Int(v, "charge-id"),
                                                             Int(v, "use-channel-recommend"), std::move(cb));
         }},
        {"payment-query",
         "payment/query: where a pay-center order stands (--app-order-id X)",
         {{"app-order-id", true, false}},
         [](const Values& v, Callback cb) {
             return std::make_shared<QueryOrderPayCRequest>(Text(v, "app-order-id"), std::move(cb));
         }},
        ByLevel<KYCTokenRequest>("kyc-token", "kyc/token: an identity-check token (--level L)"),
        {"kyc-submit",
         "kyc/submit: hand in an identity check (--level L --type N)",
         {{"level", true, false}, {"type", true, true}},
         [](const Values& v, Callback cb) {
             return std::make_shared<KYCCompleteRequest>(Text(v, "level"), Int(v, "type"), std::move(cb));
         }},
        ByLevel<KYCOptionalInfoRequest>("kyc-info", "kyc/info: the optional identity check (--level L)"),
        ByLevel<KYCOptionalGetRewardRequest>("kyc-reward",
                                             "kyc/reward: claim the check's reward (--level L)"),
        ByLevel<KYCStatusRequest>("kyc-status", "kyc/status: where an identity check stands (--level L)"),
    };
    return commands;
}

// Optional options are put in brackets. For webview-commit the line starts "dashvale-net
// webview-commit --order-id TEXT [--end-url TEXT]".
std::string Usage(const RequestCommand& command) {
    std::string usage = std::string("dashvale-net ") + command.name;
    for (const Option& option : command.options) {
        std::string text = std::string("--") + option.name + (option.integer ? " N" : " TEXT");
        usage += option.required ? " " + text : " [" + text + "]";
    }
    return usage + " [common options]\n" + command.summary + "\nCommon options:\n" + kCommonUsage;
}

// The defaults stand for "not given": empty settings mean the default file, an empty server means
// the address from the settings, and a wait of 0 leaves the time limit to Patience.
struct Common {
    std::string settings;
    std::string server;
    bool encrypt = false;
    bool get = false;
    double wait = 0;
};

// The whole text has to be used up. "12x" fails because reading stops at the x, "3000000000"
// because it does not fit 32 bits, and "+5" because from_chars accepts no plus sign. "-5" passes.
bool IsInteger(const std::string& text) {
    std::int32_t number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

// Fills values and common; false (with a line on stderr) on bad usage.
bool Parse(const RequestCommand& command, const std::vector<std::string>& args, Values& values,
           Common& common) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The two flags take no value, so they are handled before the check that a value follows.
        if (arg == "--encrypt" || arg == "--get") {
            (arg == "--encrypt" ? common.encrypt : common.get) = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0 || i + 1 >= args.size()) {
            std::fprintf(stderr, "dashvale-net %s: %s needs a value, or is not an option\n", command.name,
                         arg.c_str());
            return false;
        }
        // arg refers to the element and not to the index, so it still names the option in the
        // messages below after i has moved on to the value.
        const std::string name = arg.substr(2), value = args[++i];
        if (name == "settings") {
            common.settings = value;
        } else if (name == "server") {
            common.server = value;
        } else if (name == "wait") {
            std::string error;
            std::optional<double> wait = engine::CommandLineNumber::Real(arg, value, 0.0, 3600.0, error);
            if (!wait) {
                std::fprintf(stderr, "dashvale-net %s: %s seconds\n", command.name, error.c_str());
                return false;
            }
            common.wait = *wait;
        } else {
            // Common names are used up by now, so a name that is not in the command's table is an
            // error and is not passed on.
            const Option* option = nullptr;
            for (const Option& o : command.options)
                if (name == o.name) option = &o;
            if (!option) {
                std::fprintf(stderr, "dashvale-net %s: unknown option %s\n", command.name, arg.c_str());
                return false;
            }
            if (option->integer && !IsInteger(value)) {
                std::fprintf(stderr, "dashvale-net %s: %s needs a 32-bit whole number\n", command.name,
                             arg.c_str());
                return false;
            }
            // A repeated option overwrites its earlier value, so the last one counts.
            values[name] = value;
        }
    }
    // Runs after all the arguments have been read, so required options may come in any order.
    for (const Option& option : command.options) {
        if (option.required && !values.count(option.name)) {
            std::fprintf(stderr, "dashvale-net %s: --%s is required\n", command.name, option.name);
            return false;
        }
    }
    return true;
}

std::optional<NetWork::ApiConfig> LoadConfig(const char* command, const Common& common) {
    engine::Settings& settings = engine::Settings::Instance();
    // The result of LoadDefault is not checked. If the default file supplies nothing, the checks
    // on server and key below still stop the command with a message that says what to set.
    if (common.settings.empty()) {
        settings.LoadDefault();
    } else if (!settings.Load(common.settings)) {
        std::fprintf(stderr, "dashvale-net %s: cannot read the settings file %s\n", command,
                     common.settings.c_str());
        return std::nullopt;
    }
    NetWork::ApiConfig config = NetWork::ApiConfig::FromSettings(settings);
    // --server replaces only the address; the other values still come from the settings.
    if (!common.server.empty()) config.payCenterUrl = common.server;
    while (!config.payCenterUrl.empty() && config.payCenterUrl.back() == '/') config.payCenterUrl.pop_back();
    // Trailing slashes have been stripped by now, so an address made of slashes alone ends up here
    // as well.
    if (config.payCenterUrl.empty()) {
        std::fprintf(stderr,
                     "dashvale-net %s: no server: give --server URL or payCenterUrl in the settings\n",
                     command);
        return std::nullopt;
    }
    // Checked before a world or a request exists, so a missing key ends as a configuration error
    // with exit code 2 and nothing is sent.
    if (config.authKey.empty()) {
        std::fprintf(stderr,
                     "dashvale-net %s: no signature key: set DASHVALE_AUTH_KEY (or authKey in the "
                     "settings' secrets file)\n",
                     command);
        return std::nullopt;
    }
    return config;
}

// How long the request can take with all its sends, plus a margin.
double Patience(const HttpRequest& request) {
    // At least one send is counted even if repeat is 0 or less. With repeat 3, no delay, a
    // time-out of 10 s and a space of 2 s the limit is 3 * 12 + 5 = 41 s.
    const int sends = std::max(1, request.repeat);
    return sends * (request.delayReq + request.timeout + std::max(0.0f, request.repeatSpace)) + 5.0;
}

int Send(const RequestCommand& command, const Values& values, const Common& common,
         const NetWork::ApiConfig& config) {
    using Clock = std::chrono::steady_clock;
    // The tool keeps nothing: the device services' store stays in memory.
    engine::PreferenceStore::SetDefaultPath(":memory:");
    // The server time is set from this machine's clock before the request is made.
    NetWork::ServerTimeTool::Set(static_cast<double>(std::time(nullptr)));
    // The source holds its own copy of the configuration, so it does not depend on this function's
    // argument staying alive.
    NetWork::ApiConfig::SetSource([config] { return config; });

    engine::World world;
    // The default client is a shared object that does not belong to this local world, so it is
    // taken out again below before the world is destroyed.
    world.AddSystem(&engine::HttpClient::Default());
    engine::GameObject::Create("ApiHttpManager")->AddComponent<NetWork::ApiHttpManager>();

    // Stays null until the callback has run, and that is how the loop below notices the answer.
    std::shared_ptr<NetWork::Response> answer;
    auto request =
        command.make(values, [&answer](std::shared_ptr<NetWork::Response> r) { answer = std::move(r); });
    // Has to come before Get or Post, as it changes how the body is sent.
    if (common.encrypt) request->UseEncrypt();
    const std::string api = request->api;
    const double patience = common.wait > 0 ? common.wait : Patience(*request);
    common.get ? request->Get() : request->Post();

    const auto start = Clock::now();
    auto last = start;
    // Ends in one of three ways: the callback delivered an answer, the manager dropped the api
    // from uniqueAPIs without calling back, or the time ran out. It counts on the api being in
    // that set once Get or Post has returned; otherwise it would stop at once.
    while (!answer && NetWork::ApiHttpManager::uniqueAPIs.contains(api) &&
           std::chrono::duration<double>(Clock::now() - start).count() < patience) {
        // Gives up the processor between steps, so that waiting does not keep a core busy.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const auto now = Clock::now();
        // The step is clamped so that a stall does not reach the world as one huge frame: after a
        // pause of 3 s it advances by 0.1 s. The patience above is measured on the real clock, so
        // clamping does not lengthen the wait.
        world.Step(std::clamp(std::chrono::duration<float>(now - last).count(), 0.001f, 0.1f));
        last = now;
    }
    world.RemoveSystem(&engine::HttpClient::Default());
    if (!answer) {
        // If the api is gone from the set, the request is over and no callback came. If it is
        // still there, the request was pending when the time ran out. Both cases give the same
        // exit code, so only the message tells them apart.
        const bool silent = !NetWork::ApiHttpManager::uniqueAPIs.contains(api);
        std::fprintf(stderr, "dashvale-net %s: %s\n", command.name,
                     silent ? "the answer's code is one the client does not report (no callback)"
                            : "no answer in time");
        return NetCommands::kExitNoAnswer;
    }
    std::printf("%s\n", answer->ToJson().c_str());
    // A refusal is still an answer: its JSON is printed as well, and only the exit code differs.
    return answer->code == 0 ? NetCommands::kExitOk : NetCommands::kExitRefused;
}

// Arguments are checked before the settings are loaded, and nothing is sent until both steps
// succeed. The steps that fail have already printed their reason.
int RunCommand(const RequestCommand& command, const std::vector<std::string>& args) {
    Values values;
    Common common;
    if (!Parse(command, args, values, common)) return NetCommands::kExitUsage;
    std::optional<NetWork::ApiConfig> config = LoadConfig(command.name, common);
    if (!config) return NetCommands::kExitUsage;
    return Send(command, values, common, *config);
}

// Exists only so that its initialiser runs before main and registers every row. The loop variable
// is a reference, so each stored lambda refers to the row in the static vector; with a copy it
// would refer to something gone after the round.
[[maybe_unused]] const bool registered = [] {
    for (const RequestCommand& command : RequestCommands())
        NetCommands::Add(
            {command.name, command.summary, Usage(command),
             [&command](const std::vector<std::string>& args) { return RunCommand(command, args); }});
    return true;
}();

}  // namespace
