/*
 * Turns an answer's error into text: one form with code and message, and one for the player that
 * replaces missing messages and the transport's own HTTP texts.
 */
#include "paycenter/PayCenterResponse.h"

namespace NetWorkPayC {

std::string PayCenterResponse::ErrorString() const {
    if (!error) return {};
    return "error_code=" + std::to_string(error->error_code) + ",error_msg=" + error->error_msg.value_or("");
}

std::string PayCenterResponse::ErrorStringToUser() const {
    if (!error || !error->error_msg || error->error_msg->find(kHttpErrorMark) != std::string::npos)
        return std::string(kChargeFailed);
    return *error->error_msg;
}

}  // namespace NetWorkPayC
