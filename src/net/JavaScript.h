#pragma once
#include <string>

namespace NetWork {

// A script for the payment page: run on a page whose address contains sub_string. The script
// travels Base64-encoded; the web page decodes it.
class JavaScript {
  public:
    std::string sub_string;
    std::string script;

    template <class Io>
    void JsonFields(Io& io) {
        io("sub_string", sub_string);
        io("script", script);
    }
};

}  // namespace NetWork
