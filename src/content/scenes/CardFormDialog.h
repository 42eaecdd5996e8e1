#pragma once

namespace Korvane::Dashvale {

class SceneRoots;

// Builds the card form (NetWork::CreditCardUI) as a root of its own, over the deposit dialog and
// under the payment page (a card's verification page opens over the form): the six fields with
// their titles, notices and placeholders at the paths the form looks for, the CVC hint with its
// click catcher, the confirm and close buttons. Installs the translation of the form's titles
// and messages (NoticePanel::localize).
class CardFormDialog {
  public:
    static constexpr int kSortingOrder = 550;

    static void Build(SceneRoots& roots);

    CardFormDialog() = delete;
};

}  // namespace Korvane::Dashvale
