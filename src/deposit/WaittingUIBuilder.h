#pragma once

namespace NetWork {

class WaittingUI;

// Makes the waiting indicator's scene object: a top-most canvas "WaittingUI" holding the
// hidden template "CellTemp" — a translucent blocker over its whole parent with a rounded
// panel "Content" in the middle, a spinning ring "Content/Spinner" and the label
// "Content/Text". Each cell copied from it blocks the pointer over the page it covers.
class WaittingUIBuilder {
  public:
    static constexpr int kSortingOrder = 1000;  // above every page and dialog

    // The indicator; an existing one is returned as it is.
    static WaittingUI* Build();
};

}  // namespace NetWork
