#pragma once
#include <string>

namespace NetWork {

// A payment channel the server offers.
class ChargeChannel {
  public:
    std::string name;
    std::string method;
    std::string merchant_id;

    template <class Io>
    void JsonFields(Io& io) {
        io("name", name);
        io("method", method);
        io("merchant_id", merchant_id);
    }
};

}  // namespace NetWork
