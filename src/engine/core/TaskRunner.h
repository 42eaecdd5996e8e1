#pragma once
#include <vector>

#include "engine/core/Task.h"

namespace engine {

class Component;

// Owns the running tasks of all components and resumes them when their wait is over.
class TaskRunner {
  public:
    ~TaskRunner();
    TaskId Start(Component* owner, Task task);
    void Stop(TaskId id);
    void StopAll(const Component* owner);
    // Frame phase: resumes every task whose wait (other than a fixed step) is over.
    void ResumeFrame();
    // After a physics step: resumes the tasks waiting for it.
    void ResumeFixed();
    size_t count() const;
    void Clear();

  private:
    struct Slot {
        Component* owner;
        Task::Handle root;
        TaskId id;
    };
    static Task::Handle Leaf(Task::Handle root);
    bool Ready(const TaskWait& wait, bool fixedPhase) const;
    void Resume(size_t index, bool fixedPhase);
    void Compact();
    void Kill(Slot& slot);
    void RunStretch(size_t index, Task::Handle resumeAt);
    std::vector<Slot> slots_;
    // Roots whose code is on the stack right now: stopping one of them (a task deactivating its
    // own object) must wait until its stretch returns.
    std::vector<Task::Handle> executing_;
    std::vector<Task::Handle> killLater_;
    TaskId nextId_ = 1;
    int running_ = 0;
};

}  // namespace engine
