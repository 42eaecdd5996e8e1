/*
 * Records show and hide calls per name in entries_ instead of drawing anything. Show creates an
 * entry and Hide updates it; the queries for one name go through Find, while AnyShown scans the
 * whole map.
 */
#include "net/WaittingCounter.h"

namespace NetWork {

void WaittingCounter::Show(const std::string& name, engine::GameObject* /*parent*/,
                           const std::string& description) {
    Entry& entry = entries_[name];
    // A flag, not a depth: two shows and one hide leave the name hidden, with counts of 2 and 1.
    entry.shown = true;
    ++entry.shows;
    entry.description = description;
}

void WaittingCounter::Hide(const std::string& name) {
    auto it = entries_.find(name);
    // Hiding a name without an entry is not counted and creates none.
    if (it == entries_.end()) return;
    it->second.shown = false;
    ++it->second.hides;
}

const WaittingCounter::Entry* WaittingCounter::Find(std::string_view name) const {
    // The map's std::less<> allows a lookup by string_view without building a string. The returned
    // pointer holds until Reset, as map nodes do not move.
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

bool WaittingCounter::IsShown(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry && entry->shown;
}

bool WaittingCounter::AnyShown() const {
    for (const auto& [name, entry] : entries_)
        if (entry.shown) return true;
    return false;
}

int WaittingCounter::ShowCount(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->shows : 0;
}

int WaittingCounter::HideCount(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->hides : 0;
}

std::string WaittingCounter::Description(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->description : std::string();
}

WaittingCounter& WaittingCounter::Default() {
    // Built on the first call and the same object afterwards, so counts add up across callers
    // until Reset.
    static WaittingCounter counter;
    return counter;
}

}  // namespace NetWork
