#include "meta/CooldownKey.h"

namespace Korvane::Dashvale {

CooldownKey::CooldownKey()
    : CooldownReward("GetKey", "Key", AllLanguages::menuGetKeys, AllLanguages::menuNoteKeys) {}

}  // namespace Korvane::Dashvale
