#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

// Named delayed calls of components (Invoke / InvokeRepeating). Due calls run once per frame,
// after Update, in due-time order (ties in the order they were scheduled).
class Scheduler {
public:
    Scheduler();
    void Add(Component* owner, std::string_view method, double due, float interval);
    void Cancel(const Component* owner);
    void Cancel(const Component* owner, std::string_view method);
    bool IsScheduled(const Component* owner, std::string_view method) const;
    bool IsScheduled(const Component* owner) const;
    // Runs every call due at game time `now`.
    void RunDue(double now);
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        Component* owner;
        const std::string* method;  // in names_
        double due;
        float interval;  // < 0: once
        uint64_t sequence;
        bool live;
    };
    void Compact();
    const std::string* Name(std::string_view method);
    std::vector<Entry> entries_;
    // Every method name ever scheduled, once: an Invoke in the middle of a run asks for no
    // memory (names longer than a short string would), and entries copy a pointer.
    std::deque<std::string> names_;
    std::vector<size_t> due_;  // scratch, reused every frame
    uint64_t nextSequence_ = 0;
    bool running_ = false;
};

}  // namespace engine
