#pragma once
#include <string_view>

#include "deposit/SupportMail.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace NetWork {

// A stand-alone contact-us button: a press opens the support mail and hides the panel the
// button sits in. It goes on the button's own object.
class ContactUsUI : public engine::Component {
  public:
    static constexpr std::string_view SupportEmailBody = SupportMail::SupportEmailBody;

    engine::Ref<engine::Button> contactUsBtn;

    void Awake() override;

  private:
    void OnContactUs();
};

}  // namespace NetWork
