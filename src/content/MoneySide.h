#pragma once
#include <string>

namespace Korvane::Dashvale {

class SceneRoots;

// The money side inside the game. Begin (at program start, before any scene) decides which back
// end deposits talk to: the one the deployment settings name (payCenterUrl), else — in builds
// with the embedded back end — a local sandbox started on 127.0.0.1 under fresh keys, else
// none, and then every deposit fails with its failure text instead of charging. Build (in the
// main scene) makes the payment configuration with those values, both transports, the waiting
// indicator, the deposit dialog, the payment page and the check of orders left pending.
class MoneySide {
  public:
    enum class Backend { none, settings, embedded };

    struct Options {
        // Whether a build that has the embedded back end may start it (tests turn it off to
        // play a phone release build).
        bool allowEmbedded = true;
        // A desktop development host: payment pages open in the system browser, with the
        // developer panel; otherwise in the HTTP-driven web view.
        bool developerPage = false;
        // Where the embedded back end keeps its orders (":memory:" keeps nothing).
        std::string embeddedDatabase = ":memory:";
    };

    // True when this build contains the embedded back end.
    static bool EmbeddedBuilt();

    static Backend Begin(const Options& options);
    // Stops the embedded back end (the game is ending).
    static void End();
    static Backend backend();
    // The back end's base address ("" without one).
    static std::string backendUrl();

    static void Build(SceneRoots& roots);

    MoneySide() = delete;
};

}  // namespace Korvane::Dashvale
