#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The commands of the dashvale-net tool. Each command group lives in its own src/app/net*.cpp
// and registers its commands at start-up with a static Registrar; net.cpp only dispatches on
// the first argument. A command gets the arguments that follow its name and answers the exit
// code; it prints its answer on stdout and its complaints on stderr.
class NetCommands {
  public:
    using Run = std::function<int(const std::vector<std::string>& args)>;
    struct Command {
        std::string name;
        std::string summary;  // one line for --help
        std::string usage;    // the full synopsis, for "<name> --help"
        Run run;
    };

    // Exit codes every command keeps to.
    static constexpr int kExitOk = 0;        // the answer reports success
    static constexpr int kExitRefused = 1;   // an answer that reports a failure
    static constexpr int kExitUsage = 2;     // bad arguments or missing configuration
    static constexpr int kExitNoAnswer = 3;  // nothing came back in time, or the client stays silent

    // False when the name is taken (the first one stays).
    static bool Add(Command command) {
        if (Find(command.name)) return false;
        Registry().push_back(std::move(command));
        return true;
    }
    static const Command* Find(std::string_view name) {
        for (const Command& command : Registry())
            if (command.name == name) return &command;
        return nullptr;
    }
    // Sorted by name.
    static std::vector<const Command*> All() {
        std::vector<const Command*> all;
        for (const Command& command : Registry()) all.push_back(&command);
        std::sort(all.begin(), all.end(),
                  [](const Command* a, const Command* b) { return a->name < b->name; });
        return all;
    }

    // `static NetCommands::Registrar registrar{{"name", "summary", "usage", &Run}};`
    struct Registrar {
        explicit Registrar(Command command) { Add(std::move(command)); }
    };

    NetCommands() = delete;

  private:
    // Made on first use, so registrars in any file may run first.
    static std::vector<Command>& Registry() {
        static std::vector<Command> registry;
        return registry;
    }
};
