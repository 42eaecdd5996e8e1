#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The latest values of the float curves a player or animator has sampled, read by name by the
// components that follow them. Slots are made when a clip is bound, so sampling never allocates.
class AnimatedProperties {
  public:
    AnimatedProperties() = default;
    // Copies keep the room made with Reserve.
    AnimatedProperties(const AnimatedProperties& other) {
        entries_.reserve(other.entries_.capacity());
        entries_ = other.entries_;
    }
    AnimatedProperties& operator=(const AnimatedProperties& other) = default;
    // Room for this many curves, so that a clip first played in the middle of a run binds
    // without allocating (an animator makes room for all its states' clips).
    void Reserve(size_t curves) { entries_.reserve(curves); }
    // The slot of `name`, made on first use.
    int Slot(std::string_view name);
    void Set(int slot, float value) { entries_[static_cast<size_t>(slot)].value = value; }
    float Get(int slot) const { return entries_[static_cast<size_t>(slot)].value; }
    // The value of `name`, or `fallback` when no clip played so far has that curve.
    float Find(std::string_view name, float fallback) const;
    bool Has(std::string_view name) const;

  private:
    struct Entry {
        std::string name;
        float value;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
