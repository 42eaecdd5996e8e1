#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Korvane::Dashvale {

// A score label that counts up to a new number while it swells in colour and size and settles
// back: the result, new-record, character and shop pages use it to make a gain felt.
class EffectUpScore : public engine::Component {
  public:
    EffectUpScore() = default;
    EffectUpScore(const EffectUpScore&) = default;

    int timeEffect = 10;
    int timeHalfEffect = 5;
    int runTime = 0;
    glm::vec4 colorEffect{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    int addSizeFont = 5;
    engine::Ref<engine::Text> myText;
    glm::vec4 oldColor{1.0f};
    float oldSize = 20.0f;
    float stepScore = 0.0f;
    glm::vec4 stepColor{1.0f};
    float stepSize = 0.0f;
    bool mesEffect = false;
    bool runUp = true;
    float scoreNew = 0.0f;
    float scoreRun = 0.0f;

    void Start() override;
    void FixedUpdate() override;
    void StartEffect(float score);

  private:
    void Pulse(float sign);
    void Finish();
    void Show(float value);
};

}  // namespace Korvane::Dashvale
