#pragma once
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Korvane::Dashvale {

// One entry of the character or hoverboard list. A click tells the page on the main camera
// which entry it was and brings the entry to the front: its own look, its thumbnail model on
// the drawn layer and its rotator turning. Closing puts it back.
class ChangeImageClick : public engine::Component {
  public:
    ChangeImageClick() = default;
    ChangeImageClick(const ChangeImageClick&) = default;

    static constexpr const char* kFrontLayer = "Default";
    static constexpr const char* kHiddenLayer = "QRX-Night";

    std::string codeObject;
    engine::Sprite spriteFrontButton;
    glm::vec4 colorFontButton{1.0f};
    engine::Sprite spriteOriginButton;
    glm::vec4 colorOriginButton{1.0f};

    void ButtonClick(std::string_view nameFunction);
    void OpenImageFront();
    void CloseImageFront();

  private:
    void SetLook(const engine::Sprite& sprite, glm::vec4 color);
    void SetModelLayer(const char* layerName);
    void CallOnRotator(std::string_view method);
};

}  // namespace Korvane::Dashvale
