#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The latest values of the float curves a player or animator has sampled, read by name by the
// components that follow them. Slots are made when a clip is bound, so sampling never allocates.
class AnimatedProperties {
  public:
    // Room for the curves of every clip a character plays, so that a clip first played in the
    // middle of a run binds without allocating; copies keep it.
    static constexpr size_t kRoom = 32;
    AnimatedProperties() { entries_.reserve(kRoom); }
    AnimatedProperties(const AnimatedProperties& other) : AnimatedProperties() { entries_ = other.entries_; }
    AnimatedProperties& operator=(const AnimatedProperties& other) = default;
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
