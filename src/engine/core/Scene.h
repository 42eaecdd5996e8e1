#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// The root objects of one loaded scene, in creation order.
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* FindRoot(std::string_view name) const;
    // Room for this many roots more (added up over calls): objects that leave their parent for
    // a while (a pooled coin flying to the magnet) then join the roots without the list growing.
    void ReserveRoots(size_t more);

  private:
    friend class GameObject;
    friend class World;
    void Add(std::shared_ptr<GameObject> root);
    std::shared_ptr<GameObject> Remove(GameObject* root);
    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
    size_t spareRoots_ = 0;
};

}  // namespace engine
