#include "meta/CooldownSkis.h"

namespace Korvane::Dashvale {

CooldownSkis::CooldownSkis()
    : CooldownReward("GetSkis", "Skis", AllLanguages::menuGetHoverboard, AllLanguages::menuNoteHoverboard) {}

}  // namespace Korvane::Dashvale
