/*
 * Polls F2 and opens the linked language picker.
 */
#include "content/scenes/DebugKeys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "meta/MessageListLanguage.h"

namespace Korvane::Dashvale {

void DebugKeys::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::F2)) return;
    MessageListLanguage* picker = listLanguage.get();
    // An unset picker is ignored, and one already active is not opened again.
    if (picker && !picker->gameObject()->activeSelf()) picker->OpenListLanguage();
}

}  // namespace Korvane::Dashvale
