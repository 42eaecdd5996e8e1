#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Sandbox {

// One verified call of the game-server API: its path below "/api/" and its parameters (the
// signature taken out). Handlers read the parameters through the checks below; the first value
// that does not pass is remembered as the problem, and every later read gives nothing, so a
// handler reads all it needs and then looks at Ok() once.
class ApiCall {
  public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    ApiCall(std::string path, Params params) : path_(std::move(path)), params_(std::move(params)) {}

    const std::string& path() const { return path_; }
    const Params& params() const { return params_; }
    bool Has(std::string_view name) const;

    // A text of at most maxLength bytes made only of `allowed` characters (empty `allowed`:
    // any printable ASCII). Absent: nullopt, a problem only when required.
    std::optional<std::string> Text(std::string_view name, bool required, std::size_t maxLength,
                                    std::string_view allowed = {});
    // A decimal integer in [min, max].
    std::optional<std::int64_t> Integer(std::string_view name, bool required, std::int64_t min,
                                        std::int64_t max);
    // One of the given words.
    std::optional<std::string> OneOf(std::string_view name, bool required,
                                     const std::vector<std::string_view>& words);

    bool Ok() const { return problem_.empty(); }
    const std::string& Problem() const { return problem_; }

    static constexpr std::string_view kIdCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";

  private:
    // The one value of the parameter; several values are a problem (which one would count?).
    std::optional<std::string> Single(std::string_view name, bool required);
    void Refuse(std::string problem);

    std::string path_;
    Params params_;
    std::string problem_;
};

}  // namespace Sandbox
