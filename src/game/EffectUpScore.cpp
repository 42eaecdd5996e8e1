/*
 * Runs a score label's count and pulse in fixed steps. StartEffect computes the step sizes from
 * the colour that Start saved, so Start has to come first; FixedUpdate then adds the steps until
 * Finish ends the effect.
 */
#include "game/EffectUpScore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/RoundHalfEven.h"

namespace Korvane::Dashvale {

void EffectUpScore::Start() {
    timeHalfEffect = timeEffect / 2;
    myText = GetComponent<engine::Text>();
    if (engine::Text* text = myText.get()) {
        oldColor = text->color;
        oldSize = static_cast<float>(text->fontSize);
    }
}

void EffectUpScore::StartEffect(float score) {
    scoreNew = score;
    scoreRun = 0.0f;
    runTime = 0;
    mesEffect = true;
    runUp = true;
    // A count of fewer than two steps has no halves; one step each keeps the pulse finite.
    const float half = static_cast<float>(timeHalfEffect > 0 ? timeHalfEffect : 1);
    stepScore = score / static_cast<float>(timeEffect > 0 ? timeEffect : 1);
    stepColor = (colorEffect - oldColor) / half;
    stepSize = static_cast<float>(addSizeFont) / half;
}

void EffectUpScore::FixedUpdate() {
    if (!mesEffect) return;
    scoreRun += stepScore;
    Show(scoreRun);
    // With timeEffect 10 the half is 5: five steps swell, one step turns the direction, five
    // shrink, and the next finishes.
    if (runTime < timeHalfEffect) {
        ++runTime;
        Pulse(runUp ? 1.0f : -1.0f);
    } else if (runUp) {
        runUp = false;
        runTime = 0;
    } else {
        Finish();
    }
}

void EffectUpScore::Pulse(float sign) {
    engine::Text* text = myText.get();
    if (!text) return;
    text->color += sign * stepColor;
    text->fontSize = RoundHalfEven(static_cast<float>(text->fontSize) + sign * stepSize);
}

void EffectUpScore::Finish() {
    // Writes the exact score and the saved colour and size, so no rounding from the steps remains.
    mesEffect = false;
    Show(scoreNew);
    if (engine::Text* text = myText.get()) {
        text->color = oldColor;
        text->fontSize = RoundHalfEven(oldSize);
    }
}

void EffectUpScore::Show(float value) {
    // Without a text the count still runs and ends, only nothing is shown.
    if (engine::Text* text = myText.get()) text->text = std::to_string(RoundHalfEven(value));
}

}  // namespace Korvane::Dashvale
