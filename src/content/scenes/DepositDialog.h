#pragma once

namespace Korvane::Dashvale {

class SceneRoots;

// Builds the deposit dialog (NetWork::DepositInfoUI) as a root of its own, drawn over the pages
// and dialogs and under the waiting indicator: the price, the three channels, the close and
// contact buttons at the paths the dialog looks for, and the sandbox notice.
class DepositDialog {
  public:
    static constexpr int kSortingOrder = 500;

    static void Build(SceneRoots& roots);

    DepositDialog() = delete;
};

}  // namespace Korvane::Dashvale
