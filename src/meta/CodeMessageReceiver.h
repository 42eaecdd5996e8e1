#pragma once
#include <string_view>

namespace Korvane::Dashvale {

// A component that takes named messages carrying a code (the hero page takes "ButtonHeroClick"
// and "ButtonSkisClick" with the code of the entry clicked). Answers false for a name it does
// not know.
class CodeMessageReceiver {
  public:
    virtual ~CodeMessageReceiver() = default;
    virtual bool ReceiveCodeMessage(std::string_view name, std::string_view code) = 0;
};

}  // namespace Korvane::Dashvale
