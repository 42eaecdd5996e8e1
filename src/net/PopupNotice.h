#pragma once
#include <cstdint>
#include <string>

namespace NetWork {

// A notice the server would like shown with an answer (this game shows none).
class PopupNotice {
  public:
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t start_time = 0;
    std::int32_t end_time = 0;
    std::string title;
    std::string describe;

    template <class Io>
    void JsonFields(Io& io) {
        io("id", id);
        io("type", type);
        io("start_time", start_time);
        io("end_time", end_time);
        io("title", title);
        io("describe", describe);
    }
};

}  // namespace NetWork
