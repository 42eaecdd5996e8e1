/*
 * Holds one process-wide pointer to the installed indicator; Current() follows it and falls back
 * to the WaittingCounter default while it is null.
 */
#include "net/WaittingIndicator.h"

#include "net/WaittingCounter.h"

namespace NetWork {
namespace {

WaittingIndicator*& Installed() {
    static WaittingIndicator* installed = nullptr;
    return installed;
}

}  // namespace

WaittingIndicator::~WaittingIndicator() {
    Uninstall(this);
}

WaittingIndicator& WaittingIndicator::Current() {
    WaittingIndicator* installed = Installed();
    return installed ? *installed : WaittingCounter::Default();
}

void WaittingIndicator::Install(WaittingIndicator* indicator) {
    Installed() = indicator;
}

void WaittingIndicator::Uninstall(const WaittingIndicator* indicator) {
    // The comparison keeps the destruction of a replaced indicator from removing its successor.
    if (Installed() == indicator) Installed() = nullptr;
}

}  // namespace NetWork
