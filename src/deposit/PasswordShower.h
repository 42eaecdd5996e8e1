#pragma once
#include <cstdint>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class InputField;
class Transform;
}  // namespace engine

namespace NetWork {

// The eye buttons of a password field: "OnShowPSW" shows the typed text, "OnHidePSW" masks it
// again. Only one of the two is visible at a time.
class PasswordShower {
  public:
    explicit PasswordShower(engine::Transform* parent);
    explicit PasswordShower(engine::InputField* inputField);
    ~PasswordShower();
    PasswordShower(const PasswordShower&) = delete;
    PasswordShower& operator=(const PasswordShower&) = delete;

    engine::Ref<engine::Transform> parent;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::GameObject> gob_showpsw, gob_hidepsw;

    void OnShowPSW();
    void OnHidePSW();

  private:
    void Attach();
    void Detach();

    std::uint32_t showId_ = 0, hideId_ = 0;
};

}  // namespace NetWork
