/*
 * Checks calls that components schedule or make by method name. Constructors register methods
 * under strings; Invoke and InvokeRepeating queue such a name with a delay, and stepping the world
 * runs the calls that have come due on the game clock. Timed stores the game time of each call, so
 * tests can check both when and how often it ran. Door and AlarmDoor check which names each
 * component knows and which object a call reaches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Timed : public Component {
  public:
    std::vector<float> fired;
    std::vector<float> ticks;
    // Registration has to come before any Invoke, since a name that is not registered is refused.
    // Doing it in the constructor covers every Timed from the start.
    Timed() {
        RegisterMethod("Fire", &Timed::Fire);
        RegisterMethod("Tick", &Timed::Tick);
    }
    void Fire() { fired.push_back(Time::time); }
    void Tick() { ticks.push_back(Time::time); }
};

TEST(Invoke, DoesNotAdvanceWhileTimeScaleIsZeroAndFiresOnTimeAfter) {
    World world;
    auto* t = GameObject::Create("T")->AddComponent<Timed>();
    t->Invoke("Fire", 0.5f);
    world.RunFrames(10, 0.02f);  // 0.2 s of game time
    Time::timeScale = 0.0f;
    world.RunFrames(100, 0.02f);  // 2 s of real time, none of game time
    EXPECT_TRUE(t->fired.empty());
    EXPECT_TRUE(t->IsInvoking("Fire"));
    // The pause used up none of the delay: 0.2 s of game time have passed, so 0.3 s, or 15 frames,
    // remain.
    Time::timeScale = 1.0f;
    world.RunFrames(14, 0.02f);  // game time 0.48
    EXPECT_TRUE(t->fired.empty());
    world.RunFrames(1, 0.02f);  // game time 0.50
    ASSERT_EQ(t->fired.size(), 1u);
    EXPECT_NEAR(t->fired[0], 0.5f, 1e-4f);
    EXPECT_FALSE(t->IsInvoking("Fire"));
}

TEST(Invoke, RepeatingKeepsItsRateAndCancelByNameIsScopedToOneComponent) {
    World world;
    auto* a = GameObject::Create("A")->AddComponent<Timed>();
    auto* b = GameObject::Create("B")->AddComponent<Timed>();
    a->InvokeRepeating("Tick", 0.1f, 0.25f);
    a->Invoke("Fire", 1.0f);
    b->InvokeRepeating("Tick", 0.1f, 0.25f);
    world.RunFor(0.6f, 0.05f);
    EXPECT_EQ(a->ticks.size(), 3u);  // 0.1, 0.35, 0.6
    a->CancelInvoke("Tick");
    EXPECT_FALSE(a->IsInvoking("Tick"));
    EXPECT_TRUE(a->IsInvoking("Fire")) << "cancelling one name keeps the others";
    EXPECT_TRUE(b->IsInvoking("Tick")) << "cancelling never touches another component";
    // Runs on to 1.1 s. The one-shot call on a comes due at 1.0, and b ticks twice more, at 0.85
    // and 1.1, which makes five.
    world.RunFor(0.5f, 0.05f);
    EXPECT_EQ(a->ticks.size(), 3u);
    EXPECT_EQ(a->fired.size(), 1u);
    EXPECT_EQ(b->ticks.size(), 5u);
    // Without a name, every pending call of this component is dropped.
    b->CancelInvoke();
    EXPECT_FALSE(b->IsInvoking());
}

TEST(Invoke, DueCallsRunInDueOrderAndStopWithTheirObject) {
    World world;
    std::vector<int> order;
    struct Caller : Component {
        std::vector<int>* out = nullptr;
        int id = 0;
        Caller() { RegisterMethod("Go", &Caller::Go); }
        void Go() { out->push_back(id); }
    };
    // Created first and also scheduled first, so running calls in order of creation or of
    // scheduling would give {2, 1} and fail.
    auto* late = GameObject::Create("L")->AddComponent<Caller>();
    auto* early = GameObject::Create("E")->AddComponent<Caller>();
    late->out = early->out = &order;
    late->id = 2;
    early->id = 1;
    late->Invoke("Go", 0.3f);
    early->Invoke("Go", 0.1f);
    world.Step(0.5f);  // both due in one frame
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    late->Invoke("Go", 0.1f);
    // The object goes at the end of the next frame, at 0.02 s, before the call is due at 0.1 s.
    // The 20 frames cover 0.4 s, long enough for a stray call to show.
    Object::Destroy(late->gameObject());
    world.RunFrames(20, 0.02f);
    EXPECT_EQ(order.size(), 2u);
}

TEST(Invoke, UnknownMethodIsRefused) {
    World world;
    auto* t = GameObject::Create("T")->AddComponent<Timed>();
    t->Invoke("Nope", 0.1f);
    EXPECT_FALSE(t->IsInvoking());
}

}  // namespace

namespace {

// Registered methods are kept in tables shared by the components that registered the same
// ones: a class whose constructor registers by an argument, a subclass adding its own, and
// copies each call exactly their own methods, on themselves.
class Door : public Component {
  public:
    explicit Door(bool lockable = false) {
        RegisterMethod("Open", &Door::Open);
        // Two doors of the same class can therefore know different names, so the set of methods
        // cannot be decided by type alone.
        if (lockable) RegisterMethod("Lock", &Door::Lock);
    }
    // Copying does not run the constructor above, so nothing is registered again here. A copy's
    // methods have to come from what the base class copies.
    Door(const Door&) = default;
    void Open() { log += "open "; }
    void Lock() { log += "lock "; }
    std::string log;
};

class AlarmDoor : public Door {
  public:
    // The base constructor runs first, so Open and Lock are already registered when Ring is added.
    AlarmDoor() : Door(true) { RegisterMethod("Ring", &AlarmDoor::Ring); }
    AlarmDoor(const AlarmDoor&) = default;
    void Ring() { log += "ring:" + std::to_string(rings++) + " "; }
    int rings = 0;
};

TEST(Methods, EachComponentCallsItsOwnRegisteredMethodsOnItself) {
    World world;
    GameObject* a = GameObject::Create("A");
    auto* plain = a->AddComponent<Door>();
    auto* lockable = a->AddComponent<Door>(true);
    auto* alarm = a->AddComponent<AlarmDoor>();
    // Copied before any method is called, so the copy starts with an empty log and rings at 0. Its
    // own count then runs 0, 1 whatever the original does.
    GameObject* b = GameObject::Instantiate(*a, nullptr);
    auto* copy = b->GetComponent<AlarmDoor>();
    ASSERT_NE(copy, nullptr);

    EXPECT_FALSE(plain->HasMethod("Lock"));
    // An unknown name makes the call return false and leaves the log empty.
    EXPECT_FALSE(plain->CallMethod("Ring"));
    EXPECT_TRUE(lockable->CallMethod("Lock"));
    EXPECT_FALSE(lockable->HasMethod("Ring"));
    for (const char* m : {"Open", "Lock", "Ring"}) EXPECT_TRUE(alarm->CallMethod(m)) << m;
    EXPECT_TRUE(copy->CallMethod("Ring"));
    EXPECT_TRUE(copy->CallMethod("Ring"));
    EXPECT_EQ(plain->log, "");
    EXPECT_EQ(lockable->log, "lock ");
    EXPECT_EQ(alarm->log, "open lock ring:0 ");
    EXPECT_EQ(copy->log, "ring:0 ring:1 ") << "called on the copy";
}

}  // namespace
