#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/ClipTiming.h"

namespace Korvane::Dashvale {

// One clip reference of the runner or the chaser. `field` is the controller's field name
// ("aniJumpNormal"); for the results-page idle models it is the model field the clip is posed
// for ("modelIdelStun"). A list the game draws from at random has `alternatives` > 0.
struct ClipField {
    std::string_view field;
    ClipPlay play;
    int alternatives = 0;
};

// Which library clips answer which field, so a controller fills its clip references by name.
// Library names drop the field's "ani"/"model" prefix and number the alternatives of a list:
// aniRunNormal → "RunNormal", aniJumpNormal → "JumpNormal1", "JumpNormal2".
class ClipCatalog {
  public:
    static std::span<const ClipField> Hero();
    static std::span<const ClipField> Chaser();
    static const ClipField* Find(std::span<const ClipField> fields, std::string_view field);
    static std::vector<std::string> ClipNames(const ClipField& field);
    // The field a library clip serves, or null.
    static const ClipField* OwnerOf(std::span<const ClipField> fields, std::string_view clip);
};

}  // namespace Korvane::Dashvale
