#pragma once
#include <functional>
#include <string>

#include "deposit/BaseCell.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace NetWork {

// The notice under a form field: a wrong mark ("W") or a right mark ("R") and a text ("Text").
// Messages are given in English; `localize`, when the game installs it, turns one into the
// current language as it is shown. Showing the notice that is already shown touches nothing,
// so the form can rewrite it every frame.
class NoticePanel : public BaseCell {
  public:
    static inline std::function<std::string(const std::string& english)> localize;

    explicit NoticePanel(engine::Transform* transform);

    engine::Ref<engine::GameObject> w, r;
    engine::Ref<engine::Text> text;

    void SetW(const std::string& message);
    void SetR(const std::string& message);
    void Clear();
    // Shows the current message again in the current language.
    void Refresh();

    bool shown() const { return activeSelf(); }
    bool wrong() const { return shown() && state_ == State::wrong; }
    // The English message shown ("" when hidden).
    const std::string& message() const;

  private:
    enum class State { hidden, wrong, right };
    void Set(State state, const std::string& message);

    State state_ = State::hidden;
    std::string message_;
};

}  // namespace NetWork
