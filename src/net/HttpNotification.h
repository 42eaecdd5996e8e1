#pragma once
#include <string>

namespace NetWork {

// A named notification carried by an answer.
class HttpNotification {
  public:
    std::string name;

    template <class Io>
    void JsonFields(Io& io) {
        io("name", name);
    }
};

}  // namespace NetWork
