#pragma once
#include <cstdint>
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
    // `method` is the owner's own registered name: it lives as long as the owner, and a
    // destroyed owner's calls are cancelled (World), so entries keep a pointer to it.
    void Add(Component* owner, const std::string& method, double due, float interval);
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
        const std::string* method;  // the owner's registered name
        double due;
        float interval;  // < 0: once
        uint64_t sequence;
        bool live;
    };
    void Compact();
    std::vector<Entry> entries_;
    std::vector<size_t> due_;  // scratch, reused every frame
    uint64_t nextSequence_ = 0;
    bool running_ = false;
};

}  // namespace engine
