/*
 * Checks and converts the parameters of one API call. Each typed reader fetches its value through
 * Single, which refuses duplicates, and reports a bad value through Refuse. The first problem
 * stops all later reads, so a handler must look at Ok() before it relies on an absent value.
 */
#include "sandbox/ApiCall.h"

#include <algorithm>
#include <charconv>

namespace Sandbox {

bool ApiCall::Has(std::string_view name) const {
    return std::any_of(params_.begin(), params_.end(), [&](const auto& p) { return p.first == name; });
}

void ApiCall::Refuse(std::string problem) {
    // Only the first problem is kept, so the message names the original cause.
    if (problem_.empty()) problem_ = std::move(problem);
}

std::optional<std::string> ApiCall::Single(std::string_view name, bool required) {
    if (!Ok()) return std::nullopt;
    std::optional<std::string> found;
    for (const auto& [key, value] : params_) {
        if (key != name) continue;
        // The whole list is scanned, as a second value must be noticed even when the first would
        // do.
        if (found) {
            Refuse("parameter " + std::string(name) + " is given more than once");
            return std::nullopt;
        }
        found = value;
    }
    if (!found && required) Refuse("parameter " + std::string(name) + " is missing");
    return found;
}

std::optional<std::string> ApiCall::Text(std::string_view name, bool required, std::size_t maxLength,
                                         std::string_view allowed) {
    std::optional<std::string> value = Single(name, required);
    if (!value) return std::nullopt;
    // An optional text may be present but empty; a required one may not. The length is counted in
    // bytes.
    bool fits = value->size() <= maxLength && (!required || !value->empty());
    for (unsigned char c : *value) {
        bool ok =
            allowed.empty() ? (c >= 0x20 && c < 0x7F) : allowed.find(static_cast<char>(c)) != allowed.npos;
        fits = fits && ok;
    }
    if (!fits) {
        Refuse("parameter " + std::string(name) + " is empty, too long or holds characters it may not");
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> ApiCall::Integer(std::string_view name, bool required, std::int64_t min,
                                             std::int64_t max) {
    std::optional<std::string> value = Single(name, required);
    if (!value) return std::nullopt;
    std::int64_t number = 0;
    auto [end, ec] = std::from_chars(value->data(), value->data() + value->size(), number);
    // The whole text must be the number: "12x" stops early, while an empty text, a leading "+" or
    // a value beyond 64 bits fails in from_chars.
    if (ec != std::errc() || end != value->data() + value->size() || number < min || number > max) {
        Refuse("parameter " + std::string(name) + " must be a whole number from " + std::to_string(min) +
               " to " + std::to_string(max));
        return std::nullopt;
    }
    return number;
}

std::optional<std::string> ApiCall::OneOf(std::string_view name, bool required,
                                          const std::vector<std::string_view>& words) {
    std::optional<std::string> value = Single(name, required);
    if (!value) return std::nullopt;
    // The match is exact, including case.
    if (std::find(words.begin(), words.end(), *value) == words.end()) {
        std::string list;
        for (std::string_view word : words) list += (list.empty() ? "" : ", ") + std::string(word);
        Refuse("parameter " + std::string(name) + " must be one of: " + list);
        return std::nullopt;
    }
    return value;
}

}  // namespace Sandbox
