// dashvale-net: sends one request of the back-end APIs through the game's own clients and prints
// the answer as one line of JSON. `dashvale-net --help` lists the commands.
#include <cstdio>
#include <string>
#include <vector>

#include "app/NetCommands.h"

namespace {

void PrintHelp() {
    std::puts(
        "dashvale-net COMMAND [options]\n"
        "Sends one request through the game's client to the configured back end and prints the\n"
        "answer as one line of JSON on standard output.\n"
        "Exit codes: 0 success answer, 1 failure answer, 2 bad usage or configuration, 3 no answer.\n"
        "`dashvale-net COMMAND --help` shows a command's options.\n\nCommands:");
    // The name column is 26 characters wide, which keeps the summaries aligned even for
    // charge-recommend-channel with its 24. A longer name would push its own summary to the right.
    for (const NetCommands::Command* command : NetCommands::All())
        std::printf("  %-26s %s\n", command->name.c_str(), command->summary.c_str());
}

// Serves both places where help can be asked for: as the first argument and right after a
// command's name.
bool IsHelp(const std::string& arg) {
    return arg == "--help" || arg == "-h" || arg == "help";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        std::fprintf(stderr, "dashvale-net: no command given\n");
        PrintHelp();
        return NetCommands::kExitUsage;
    }
    if (IsHelp(args[0])) {
        PrintHelp();
        return NetCommands::kExitOk;
    }
    const NetCommands::Command* command = NetCommands::Find(args[0]);
    if (!command) {
        std::fprintf(stderr, "dashvale-net: unknown command %s (see --help)\n", args[0].c_str());
        return NetCommands::kExitUsage;
    }
    // Only a lone help word counts. In "payment-order --name help" the word is an option's value,
    // and the arguments go to the command untouched.
    if (args.size() == 2 && IsHelp(args[1])) {
        std::printf("%s\n", command->usage.c_str());
        return NetCommands::kExitOk;
    }
    // The command's name is cut off, so the command sees its own options from index 0.
    return command->run(std::vector<std::string>(args.begin() + 1, args.end()));
}
