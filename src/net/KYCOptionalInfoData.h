/*
 * Plain record of one optional check, carried as "kyc_info_optional" in the "payment/query"
 * answer. It has the eight fields of KYCOptionalInfoResponse::Data and three more.
 */
#pragma once
#include <cstdint>
#include <string>

namespace NetWork {

// An optional identity check offered to the player, with its reward.
class KYCOptionalInfoData {
  public:
    std::string token;
    std::string kyc_level;
    std::int32_t status = 0;
    std::int32_t need_kyc = 0;
    std::int32_t reward_bonus = 0;
    std::int32_t kyc_type = 0;
    std::int32_t kyc_source = 0;
    bool is_artificial = false;
    std::int32_t kyc_trigger_source = 0;
    std::int32_t real_certification = 0;
    std::int32_t need_certification = 0;

    template <class Io>
    void JsonFields(Io& io) {
        // The keys are spelled out, so renaming a member leaves the JSON unchanged, while a new
        // member stays out of it until listed here.
        io("token", token);
        io("kyc_level", kyc_level);
        io("status", status);
        io("need_kyc", need_kyc);
        io("reward_bonus", reward_bonus);
        io("kyc_type", kyc_type);
        io("kyc_source", kyc_source);
        io("is_artificial", is_artificial);
        io("kyc_trigger_source", kyc_trigger_source);
        io("real_certification", real_certification);
        io("need_certification", need_certification);
    }
};

}  // namespace NetWork
