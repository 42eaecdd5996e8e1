/*
 * Plain record of a check's state that names its six fields by JSON key. It does not derive from
 * Response, so it has no code or error of its own.
 */
#pragma once
#include <cstdint>
#include <string>

namespace NetWork {

// Where the player stands with an identity check.
class KycInfo {
  public:
    std::string kyc_level;
    std::int32_t status = 0;
    std::int32_t need_kyc = 0;
    std::string token;
    std::int32_t kyc_source = 0;
    bool is_artificial = false;

    template <class Io>
    void JsonFields(Io& io) {
        io("kyc_level", kyc_level);
        io("status", status);
        io("need_kyc", need_kyc);
        io("token", token);
        io("kyc_source", kyc_source);
        io("is_artificial", is_artificial);
    }
};

}  // namespace NetWork
