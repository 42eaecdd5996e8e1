/*
 * Drives coroutines from their start to their destruction. Start takes the handle over from the
 * Task, so from then on the frame is freed here: in Kill, or in RunStretch once the root has ended
 * or was stopped while running. Each phase walks the slots, finds the innermost sub-task of each
 * root and resumes it if its wait is over. Emptied slots stay in place while running_ is above
 * zero, because the walks go by index.
 */
#include "engine/core/TaskRunner.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Time.h"

namespace engine {

TaskRunner::~TaskRunner() {
    Clear();
}

void TaskRunner::Clear() {
    for (auto& s : slots_) Kill(s);
    slots_.clear();
}

size_t TaskRunner::count() const {
    return static_cast<size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](auto& s) { return bool(s.root); }));
}

TaskId TaskRunner::Start(Component* owner, Task task) {
    TaskId id = nextId_++;
    Task::Handle root = task.release();
    slots_.push_back({owner, root, id});
    // The first stretch runs at once, up to its first wait.
    RunStretch(slots_.size() - 1, root);
    return id;
}

// resumeAt may be a sub-task, but the bookkeeping goes by root, since destroying the root's frame
// also destroys the awaited tasks held in it. Stretches nest when a task starts another, so
// executing_ works as a stack.
void TaskRunner::RunStretch(size_t index, Task::Handle resumeAt) {
    DV_ASSERT(index < slots_.size());
    Task::Handle root = slots_[index].root;
    executing_.push_back(root);
    ++running_;
    resumeAt.resume();
    --running_;
    executing_.pop_back();
    // A root stopped during its own stretch is destroyed here; Kill has already emptied its slot.
    auto killed = std::find(killLater_.begin(), killLater_.end(), root);
    if (killed != killLater_.end()) {
        killLater_.erase(killed);
        root.destroy();
    } else if (root.done()) {
        root.destroy();
        // The slot may have moved if the stretch started tasks: find it by handle.
        for (auto& s : slots_)
            if (s.root == root) s.root = {};
    }
    Compact();
}

void TaskRunner::Kill(Slot& slot) {
    if (!slot.root) return;
    if (std::find(executing_.begin(), executing_.end(), slot.root) != executing_.end())
        killLater_.push_back(slot.root);
    else
        slot.root.destroy();
    // Cleared even when the destruction is put off, so count and the phases pass over the slot at
    // once.
    slot.root = {};
}

void TaskRunner::Stop(TaskId id) {
    for (auto& s : slots_)
        if (s.id == id) Kill(s);
    Compact();
}

void TaskRunner::StopAll(const Component* owner) {
    for (auto& s : slots_)
        if (s.owner == owner) Kill(s);
    Compact();
}

// A finishing sub-task clears its parent's child handle, so the chain ends at the task that set
// the current wait.
Task::Handle TaskRunner::Leaf(Task::Handle root) {
    Task::Handle h = root;
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool TaskRunner::Ready(const TaskWait& wait, bool fixedPhase) const {
    using K = TaskWait::Kind;
    if (wait.kind == K::FixedStep) return fixedPhase;
    // A wait begun in frame 10 is first checked in frame 11, even one for zero seconds.
    if (fixedPhase || Time::frameCount <= wait.frame) return false;
    switch (wait.kind) {
        case K::NextFrame:
            return true;
        case K::GameSeconds:
            return static_cast<double>(Time::time) + 1e-6 >= wait.until;
        case K::RealSeconds:
            return Time::realtimeSinceStartup + 1e-6 >= wait.until;
        case K::Until:
            return !wait.condition || wait.condition();
        case K::While:
            return !wait.condition || !wait.condition();
        case K::FixedStep:
            return false;
    }
    return false;
}

void TaskRunner::Resume(size_t index, bool fixedPhase) {
    DV_ASSERT(index < slots_.size());
    Task::Handle root = slots_[index].root;
    if (!root) return;
    Task::Handle leaf = Leaf(root);
    if (Ready(leaf.promise().wait, fixedPhase)) RunStretch(index, leaf);
}

void TaskRunner::ResumeFrame() {
    ++running_;
    size_t n = slots_.size();  // tasks started during this phase wait for the next one
    for (size_t i = 0; i < n; ++i) Resume(i, false);
    --running_;
    Compact();
}

void TaskRunner::ResumeFixed() {
    ++running_;
    size_t n = slots_.size();
    for (size_t i = 0; i < n; ++i) Resume(i, true);
    --running_;
    Compact();
}

void TaskRunner::Compact() {
    if (running_ > 0) return;
    slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.root; }),
                 slots_.end());
}

}  // namespace engine
