// dashvale-sandbox: the local back end as a process, on 127.0.0.1, until SIGINT or SIGTERM.
// `dashvale-sandbox --help` lists the options.
#include <httplib.h>
#include <signal.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/CommandLineNumber.h"
#include "engine/platform/Settings.h"
#include "sandbox/GameServerSandbox.h"
#include "sandbox/MissionSandbox.h"
#include "sandbox/PayCenterSandbox.h"
#include "sandbox/SandboxConfig.h"
#include "sandbox/SandboxServer.h"
#include "sandbox/ScoreSandbox.h"

namespace {

// Each field's initial value is what a run without that option uses. An empty settings path makes
// LoadSettings look for the default file.
struct Options {
    int port = 0;
    std::string database = ":memory:";
    std::string settings;
};

void PrintHelp() {
    std::puts(
        "dashvale-sandbox [--port N] [--db FILE] [--settings FILE]\n"
        "Runs the local back end (game-server API under /api, its payment page, the pay center under\n"
        "/api/v1, the mission service at /get-missions and /get-challenge) on 127.0.0.1 and\n"
        "prints its base address on the first line of standard output; stops on SIGINT or SIGTERM.\n"
        "  --port N         port to listen on (default: any free port)\n"
        "  --db FILE        SQLite file for charges and orders (default: in memory, kept nowhere)\n"
        "  --settings FILE  deployment settings (default: the game's settings file)\n"
        "Keys come from the same secrets as the game's: DASHVALE_AUTH_KEY, DASHVALE_MESSAGE_ENCRYPT_KEY\n"
        "and DASHVALE_PAYCENTER_APP_SECRET, or the secrets file the settings name.");
}

// 0 to go on, otherwise the exit code + 1.
int Parse(int argc, char** argv, Options& options) {
    // Options are read left to right and a repeated one overwrites the earlier value, so the last
    // wins. An error stops at once, before later arguments are looked at.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            // main subtracts one, so help ends the process with exit code 0, while the 3 returned
            // for bad usage becomes 2.
            return 1;
        }
        // An option in last place fails here too, which keeps the argv[++i] below within range.
        // The word after an option is taken as its value even when it starts with dashes.
        if ((arg != "--port" && arg != "--db" && arg != "--settings") || i + 1 >= argc) {
            std::fprintf(stderr, "dashvale-sandbox: unknown option or missing value: %s (see --help)\n",
                         arg.c_str());
            return 3;
        }
        const std::string value = argv[++i];
        if (arg == "--port") {
            std::string error;
            // The bounds are passed to the parser, so the value fits an int without loss in the
            // cast below. 0 is allowed because it asks for any free port.
            std::optional<std::int64_t> port =
                engine::CommandLineNumber::Integer(arg, value, 0, 65535, error);
            if (!port) {
                std::fprintf(stderr, "dashvale-sandbox: %s (0: any free port)\n", error.c_str());
                return 3;
            }
            options.port = static_cast<int>(*port);
        } else if (arg == "--db") {
            options.database = value;
        } else {
            options.settings = value;
        }
    }
    return 0;
}

bool LoadSettings(const Options& options) {
    engine::Settings& settings = engine::Settings::Instance();
    // Passing an empty --settings value is the same as leaving the option out. A named file must
    // load, or main ends with exit code 2.
    if (options.settings.empty()) {
        settings.LoadDefault();  // no file there: no settings, the secrets still count
        return true;
    }
    if (settings.Load(options.settings)) return true;
    std::fprintf(stderr, "dashvale-sandbox: cannot read the settings file %s\n", options.settings.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (int rc = Parse(argc, argv, options)) return rc - 1;
    if (!LoadSettings(options)) return 2;
    std::string problem;
    // Problems with arguments, settings or configuration give exit code 2; only a server that does
    // not start gives 1.
    auto config = Sandbox::SandboxConfig::FromSettings(engine::Settings::Instance(), &problem);
    if (!config) {
        std::fprintf(stderr, "dashvale-sandbox: %s\n", problem.c_str());
        return 2;
    }

    // The server's threads inherit this mask, so the signals reach only the sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocking also keeps the default action from ending the process. A signal that comes during
    // the set-up below stays pending, and sigwait then returns at once, so an early stop request
    // is not lost. This must stay ahead of the server's construction.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Sandbox::SandboxServer::Options serverOptions;
    serverOptions.port = options.port;
    serverOptions.databasePath = options.database;
    // The sandboxes below take this server by reference, so it is declared first and, locals being
    // destroyed in reverse order, goes last.
    Sandbox::SandboxServer server(serverOptions);
    server.http().set_keep_alive_timeout(1);  // so that a stop never waits long for an idle client
    Sandbox::GameServerSandbox gameServer(server, *config);
    gameServer.Install();

    Sandbox::PayCenterSandbox::Options payCenterOptions =
        Sandbox::PayCenterSandbox::FromSettings(engine::Settings::Instance());
    // The key and secret come from the same config that the game server was given, replacing
    // whatever FromSettings put there, so both sides work with one pair.
    payCenterOptions.appKey = config->payCenterAppKey;
    payCenterOptions.appSecret = config->payCenterAppSecret;
    Sandbox::PayCenterSandbox payCenter(server, payCenterOptions);
    Sandbox::MissionSandbox missions(
        server, Sandbox::MissionSandbox::TableFileFromSettings(engine::Settings::Instance()));
    // The scores live beside the sandbox's own database, or for this run only without one.
    Sandbox::ScoreSandbox scores(
        server, options.database.empty() ? std::string(":memory:") : options.database + ".scores");

    // Start comes after every sandbox has been set up on the server, so no request can arrive
    // before them.
    if (!server.Start()) return 1;
    std::printf("%s\n", server.baseUrl().c_str());
    // Standard output is usually fully buffered when it is a pipe. Without the flush, a program
    // waiting for the address would see nothing until this process ends.
    std::fflush(stdout);

    int received = 0;
    // The main thread sleeps here while the server's threads do the work. Either signal leads to
    // the same orderly stop and exit code 0.
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
