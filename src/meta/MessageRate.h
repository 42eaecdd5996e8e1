#pragma once
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// The dialog asking the player to rate the game: its button opens the store page (an address
// from the settings, never from the source) and remembers that the player rated.
class MessageRate : public engine::Component {
  public:
    MessageRate();
    MessageRate(const MessageRate&) = default;

    // The settings key of the store page's address, and what is appended to it.
    static constexpr std::string_view kLinkChangeSetting = "linkChange";
    static constexpr std::string_view linkStoreGame = "?index=0";

    engine::Ref<engine::Text> textTitle, textNote, textButton;

    void ShowMessageBox();
    void StartShowMessage();
    void ButtonRateClick();
    void ButtonCloseClick();
    bool isClosing() const { return closing_; }

    // The configured store page with linkStoreGame; empty when no address is configured.
    static std::string StorePageAddress();

    void OnEnable() override;
    void Update() override;

  private:
    void Close(bool sound);
    bool closing_ = false;
};

}  // namespace Korvane::Dashvale
