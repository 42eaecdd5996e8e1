#pragma once

namespace Korvane::Dashvale {

class SceneRoots;

// The game scene's reminder (CallNotifications with its weekly table) and the store-purchase
// facade (PurchaserStub with its product list), each on a root object of its own.
class ReminderAndStore {
  public:
    ReminderAndStore() = delete;

    static void Build(SceneRoots& roots);
};

}  // namespace Korvane::Dashvale
