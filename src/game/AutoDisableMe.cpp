/*
 * Checks an image on each FixedUpdate and deactivates its own object once a sprite is set.
 */
#include "game/AutoDisableMe.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Korvane::Dashvale {

void AutoDisableMe::FixedUpdate() {
    const engine::Image* image = imageCheck.get();
    if (image && image->sprite) gameObject()->SetActive(false);
}

}  // namespace Korvane::Dashvale
