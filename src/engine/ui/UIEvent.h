#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A multicast callback (a button's onClick, a slider's onValueChanged). Listeners run in the
// order they were added. A listener may add or remove listeners, or clear the event, while it
// runs: additions wait for the next Invoke, removals take effect at once.
template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using Id = uint32_t;

    Id AddListener(Listener listener) {
        const Id id = nextId_++;
        (invoking_ > 0 ? pending_ : entries_).push_back({id, std::move(listener), false});
        return id;
    }
    void RemoveListener(Id id) {
        for (auto* list : {&entries_, &pending_})
            for (Entry& e : *list)
                if (e.id == id) e.removed = true;
        Compact();
    }
    void RemoveAllListeners() {
        for (auto* list : {&entries_, &pending_})
            for (Entry& e : *list) e.removed = true;
        Compact();
    }
    void Invoke(Args... args) {
        ++invoking_;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (!entries_[i].removed && entries_[i].listener) entries_[i].listener(args...);
        --invoking_;
        if (invoking_ == 0) {
            for (Entry& e : pending_) entries_.push_back(std::move(e));
            pending_.clear();
        }
        Compact();
    }
    size_t listenerCount() const {
        return static_cast<size_t>(
            std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.removed; }) +
            std::count_if(pending_.begin(), pending_.end(), [](const Entry& e) { return !e.removed; }));
    }

  private:
    struct Entry {
        Id id;
        Listener listener;
        bool removed;
    };
    // Removed entries are dropped only when no listener is running (the running one must
    // not be destroyed under its own feet).
    void Compact() {
        if (invoking_ > 0) return;
        auto dead = [](const Entry& e) { return e.removed; };
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), dead), entries_.end());
        pending_.erase(std::remove_if(pending_.begin(), pending_.end(), dead), pending_.end());
    }
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    Id nextId_ = 1;
    int invoking_ = 0;
};

}  // namespace engine
