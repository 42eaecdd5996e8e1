#pragma once
#include <memory>
#include <string>

#include "net/Delegate.h"

namespace engine {
class GameObject;
}

namespace NetWork {

class Commodity;
class Response;

// The callback types the money side passes around. All are multicast (see Delegate).
// Answers are handed over as shared pointers so that a handler may keep them; the scene object of
// OnCallBackParams2 is only guaranteed alive for the duration of the call.
class CallbackDef {
  public:
    using OnCallBackParams0 = Delegate<void()>;
    using OnCallBackParams1 = Delegate<void(int status)>;
    using OnCallBackParams1_F = Delegate<void(float status)>;
    using OnCallBackParams2 = Delegate<void(engine::GameObject* obj)>;
    using OnCallBack1String = Delegate<void(std::string p1)>;
    using OnCallBackParams1_Commodity = Delegate<void(std::shared_ptr<Commodity> commodity)>;
    using OnCallBackResp = Delegate<std::shared_ptr<Response>(std::string p1)>;
    using OnCallBackResp2 = Delegate<std::shared_ptr<Response>(std::string p1, std::string p2)>;
    using OnCallBackParamResp = Delegate<void(std::shared_ptr<Response> _resp_)>;

    CallbackDef() = delete;
};

}  // namespace NetWork
