#pragma once
#include "engine/core/Component.h"

namespace Korvane::Dashvale {

// Lays the card form out for the reading direction of the current language each time it is
// shown: titles and notices start on the right in a right-to-left language (the marks and the
// CVC help button move to the other end), while what is typed — digits, Latin names, the
// e-mail address — stays left to right.
class CardFormLanguage : public engine::Component {
  public:
    CardFormLanguage();
    CardFormLanguage(const CardFormLanguage&) = default;

    static bool IsRightToLeft(int language);

    void SetTextLanguage();
    void OnEnable() override;
};

}  // namespace Korvane::Dashvale
