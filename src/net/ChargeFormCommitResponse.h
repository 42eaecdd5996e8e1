#pragma once
#include "net/ChargeCreateCreditResponse.h"

namespace NetWork {

// Answer of "charge/form/commit": the card charge step after the form was sent.
class ChargeFormCommitResponse : public ChargeCreateCreditResponse {
  public:
    std::string ToJson() const override { return JsonHelper::ToJson(*this); }
};

}  // namespace NetWork
