#pragma once
#include <initializer_list>
#include <string_view>

namespace engine {

// The names of the layers an object can be on (GameObject::layer, 0..31) and masks built from
// them. Physics and rendering share these layers; the names are fixed:
// 0 "Default", 1 "QRX-Hero", 2 "QRX-Terrain", 3 "QRX-Barrier", 4 "QRX-Night".
class LayerMask {
  public:
    static constexpr int kLayerCount = 32;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // "" for a layer without a name or out of range.
    static std::string_view LayerToName(int layer);
    // The bits of the named layers. An unknown name is logged and adds nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
