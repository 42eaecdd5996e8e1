/*
 * Keeps named float values in a list that only grows, so a slot number once handed out stays
 * valid; names are found by a linear scan.
 */
#include "engine/anim/AnimatedProperties.h"

namespace engine {

int AnimatedProperties::Slot(std::string_view name) {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    // Starts at 0, so Find returns 0 rather than the fallback from now on.
    entries_.push_back(Entry{std::string(name), 0.0f});
    return static_cast<int>(entries_.size() - 1);
}

float AnimatedProperties::Find(std::string_view name, float fallback) const {
    for (auto& e : entries_)
        if (e.name == name) return e.value;
    return fallback;
}

bool AnimatedProperties::Has(std::string_view name) const {
    for (auto& e : entries_)
        if (e.name == name) return true;
    return false;
}

}  // namespace engine
