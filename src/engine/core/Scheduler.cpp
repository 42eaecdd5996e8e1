/*
 * Keeps the delayed calls in one list and runs the due ones from it. RunDue first collects and
 * sorts the indices of the due entries, then calls through them, so the list must not shift
 * meanwhile: cancelling only clears an entry's live flag, and Compact erases dead entries once no
 * run is in progress.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace engine {
// Frame times are sums of 32-bit floats: a call due at 0.5 s must fire on the frame that reaches
// 0.4999999 s.
constexpr double kClockSlack = 1e-6;

Scheduler::Scheduler() {
    entries_.reserve(256);
    due_.reserve(256);
}

void Scheduler::Add(Component* owner, const std::string& method, double due, float interval) {
    entries_.push_back({owner, &method, due, interval, nextSequence_++, true});
}

void Scheduler::Cancel(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.live = false;
    Compact();
}

void Scheduler::Cancel(const Component* owner, std::string_view method) {
    for (auto& e : entries_)
        if (e.live && e.owner == owner && *e.method == method) e.live = false;
    Compact();
}

bool Scheduler::IsScheduled(const Component* owner, std::string_view method) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.live && e.owner == owner && *e.method == method; });
}

bool Scheduler::IsScheduled(const Component* owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.live && e.owner == owner; });
}

void Scheduler::RunDue(double now) {
    due_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].live && entries_[i].due <= now + kClockSlack) due_.push_back(i);
    if (due_.empty()) return;
    std::sort(due_.begin(), due_.end(), [&](size_t a, size_t b) {
        const Entry &x = entries_[a], &y = entries_[b];
        return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
    });
    running_ = true;
    for (size_t index : due_) {
        // Index access only: a call may schedule more and grow the vector.
        if (!entries_[index].live) continue;
        Component* owner = entries_[index].owner;
        const std::string& method = *entries_[index].method;
        // Settled before the call, so a method that asks IsScheduled about its own one-shot gets
        // false and can add itself again.
        if (entries_[index].interval > 0.0f)
            entries_[index].due += entries_[index].interval;
        else
            entries_[index].live = false;
        owner->CallMethod(method);
    }
    running_ = false;
    Compact();
}

void Scheduler::Compact() {
    if (running_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.live; }),
                   entries_.end());
}

}  // namespace engine
