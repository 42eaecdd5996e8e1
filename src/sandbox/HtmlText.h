#pragma once
#include <string>
#include <string_view>

namespace Sandbox {

// Text placed in the sandbox's HTML pages: every character that could open markup or end an
// attribute is written as an entity.
class HtmlText {
  public:
    static std::string Escape(std::string_view text);
};

}  // namespace Sandbox
