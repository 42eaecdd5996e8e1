#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {

// The language picker dialog: one entry per supported language, copied from the template
// "Item" (its "Avatar" image shows the flag, its "Name" label the language's own name in its
// own font). Picking one stores the language, refreshes the screens that show texts and closes
// the picker with its animation; the back key closes it while it is the dialog in front.
class MessageListLanguage : public engine::Component {
  public:
    MessageListLanguage();
    MessageListLanguage(const MessageListLanguage&) = default;

    // The template entry; it stays hidden.
    engine::Ref<engine::GameObject> itemTemplate;
    // Where the entries go; the template's parent when not set.
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Text> textTitle;
    // Objects whose texts follow the language: every component below them (hidden ones too)
    // that registered "SetTextLanguage" is called after a change.
    std::vector<engine::Ref<engine::GameObject>> listRefreshLanguage;
    // The entries fill a grid from the template's place: columns, then rows.
    int columnCount = 2;
    glm::vec2 spacing{12.0f, 10.0f};
    glm::vec4 colorItem{1.0f};
    glm::vec4 colorItemSelected{1.0f};

    // Shows the dialog ("TriOpen") and builds its entries.
    void OpenListLanguage();
    void StartShowMessage();
    void ChangeLanguage(int indexLang);
    void CloseListLanguage();
    bool isClosing() const { return closing_; }

    void OnEnable() override;
    void Update() override;

  private:
    void ClearEntries();
    void AddEntry(int language, int slot);
    void RefreshTitle();
    void RefreshScreens();
    bool IsInFront() const;
    bool closing_ = false;
};

}  // namespace Korvane::Dashvale
