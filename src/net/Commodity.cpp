/*
 * Answers questions about a coin pack from its plain members and from the extra_items map. The
 * named getters differ in their key and go through Extra() or, for whole numbers, ExtraAsInt().
 */
#include "net/Commodity.h"

#include <cmath>
#include <limits>

namespace NetWork {

// Absent, 0 and negative values all answer false.
bool Commodity::IsFirstBuy() const {
    return first_buy.has_value() && *first_buy > 0;
}

bool Commodity::UseChannelRecommend() const {
    return extra_recommend > 0;
}

double Commodity::RewardCash() const {
    return Extra("1");
}
double Commodity::RewardDiamond() const {
    return Extra("2");
}
double Commodity::StartTime() const {
    return Extra("start_time");
}
int Commodity::PackId() const {
    return ExtraAsInt("pack_id");
}
int Commodity::CardNum() const {
    return ExtraAsInt("card_number");
}

// A missing map and a missing key both give 0, so callers cannot tell them from a stored 0.
double Commodity::Extra(const char* key) const {
    if (!extra_items) return 0;
    auto it = extra_items->find(key);
    return it == extra_items->end() ? 0 : it->second;
}

int Commodity::ExtraAsInt(const char* key) const {
    // 12.9 becomes 12 and -12.9 becomes -12; 3e9 ends at 2147483647 through the clamp below.
    double value = std::trunc(Extra(key));
    // A value outside the int range is clamped rather than left to undefined conversion.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace NetWork
