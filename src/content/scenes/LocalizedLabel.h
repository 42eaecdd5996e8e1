#pragma once
#include <string>

#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// Keeps the label of its object in the current language: the text of `key` (an item of a list
// of lists when `item` ≥ 0) and the language's font — font B for notes, A otherwise. A label
// without a key keeps its text and only follows the font. Refreshed whenever it is shown and
// when the language changes ("SetTextLanguage").
class LocalizedLabel : public engine::Component {
  public:
    LocalizedLabel();
    LocalizedLabel(const LocalizedLabel&) = default;

    std::string key;
    int item = -1;
    bool notes = false;

    void SetTextLanguage();
    void OnEnable() override;
};

}  // namespace Korvane::Dashvale
