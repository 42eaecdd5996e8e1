#pragma once
#include <string>
#include <vector>

namespace NetWorkPayC {

// How a payment page shows that it has ended: URL fragments the page's address will contain.
class Monitor {
  public:
    std::vector<std::string> sub_string;

    template <class Io>
    void JsonFields(Io& io) {
        io("sub_string", sub_string);
    }
};

}  // namespace NetWorkPayC
