#pragma once
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "net/JsonValue.h"

namespace engine {
class World;
}

namespace Korvane::Dashvale {

// Plays a script of inputs against the running game and prints state dumps, for end-to-end
// tests and for reproducing bug reports. A script is a JSON array of steps:
//   {"do":"wait","seconds":S}          steps frames until S seconds of game time have passed
//   {"do":"frames","n":N}              steps N frames
//   {"do":"tap","x":X,"y":Y}           taps at X, Y of the 480 x 800 reference screen (origin top-left)
//   {"do":"swipe","dir":"left|right|up|down"}
//   {"do":"doubleTap"}                 two taps 0.1 s apart at the screen centre
//   {"do":"key","name":"Escape"}       presses and releases a key (Escape, Space, Return, Left, Right,
//                                      Up, Down, A, D, S, W, Backspace)
//   {"do":"type","text":T}             types T into the field that has the focus (tap or click it
//                                      first), one character a frame; "key" Backspace deletes
//   {"do":"click","path":P}          presses the control at interface path P (below "Canvas" or
//                                      one of its layers, or below another root with a canvas of its
//                                      own, named first); refused when missing or hidden
//   {"do":"set","field":"Modules.totalCoin","value":V}
//   {"do":"dump"}                      prints one JSON object on a line of its own; with
//                                      "texts":[P,...] it gains "texts": the labels at those paths
//   {"do":"repeat","while":C,"max":N,"steps":[...]}
//                                      runs the steps again while condition C holds (ScenarioCondition),
//                                      at most N times; fails when C still holds after the last
// Further step kinds are added by the game through AddStep. A step that cannot be run stops the
// script with a message naming its position.
class ScenarioRunner {
  public:
    using Step = std::function<bool(const NetWork::JsonValue& step, std::string& error)>;

    ScenarioRunner(engine::World& world, std::ostream& out, float frameTime = 1.0f / 60.0f);

    // Everything a dump shows: "Modules.totalCoin" → value, "pages" → [...], ...
    std::function<NetWork::JsonValue()> dump;
    // Writes one field named as in dumps; false when the name or the value's kind is unknown.
    std::function<bool(const std::string& field, const NetWork::JsonValue& value)> setField;
    // Reads one field named as in dumps; nullopt when the name is unknown. Conditions use it.
    std::function<std::optional<NetWork::JsonValue>(const std::string& field)> getField;

    void AddStep(std::string kind, Step step);

    // Parses and runs a script; false (message in `error`) when it is unreadable or a step fails.
    bool RunText(const std::string& text, std::string& error);
    bool RunFile(const std::string& path, std::string& error);

    // Input helpers the step kinds share; positions in reference pixels, origin top-left.
    void Tap(float x, float y);
    void Swipe(const std::string& direction);
    // Step n frames, or fewer when the game quits meanwhile; answers how many ran.
    int Frames(int n);
    int Wait(float seconds);

  private:
    bool RunSteps(const NetWork::JsonValue& steps, std::string& error);
    bool RunStep(const NetWork::JsonValue& step, std::string& error);
    void PointerDown(float x, float y);
    void PointerMove(float x, float y);
    void PointerUp(float x, float y);

    engine::World& world_;
    std::ostream& out_;
    float frameTime_;
    std::map<std::string, Step, std::less<>> steps_;
    int depth_ = 0;    // of nested "repeat" steps
    long rounds_ = 0;  // repeat rounds the script has run
};

}  // namespace Korvane::Dashvale
