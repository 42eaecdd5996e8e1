#include "AllocCounter.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
std::atomic<alloc_counter::Hook> hook{nullptr};
thread_local bool inHook = false;

void Counted(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (alloc_counter::Hook h = hook.load(std::memory_order_relaxed); h && !inHook) {
        inHook = true;  // the hook may allocate (a backtrace does); those are not reported again
        h(size);
        inHook = false;
    }
}
}  // namespace

namespace alloc_counter {
long Count() {
    return allocations.load(std::memory_order_relaxed);
}
void SetHook(Hook h) {
    hook.store(h, std::memory_order_relaxed);
}

bool TraceAsked() {
    return std::getenv("DASHVALE_ALLOC_TRACE") != nullptr;
}

void PrintBacktrace(std::size_t size) {
    void* frames[24];
    const int n = ::backtrace(frames, 24);
    std::fprintf(stderr, "alloc %zu:", size);
    for (int i = 3; i < n; ++i) {  // past this hook, the counter and operator new
        Dl_info info{};
        if (::dladdr(frames[i], &info) && info.dli_fname)
            std::fprintf(stderr, " %s+%#lx", info.dli_fname,
                         static_cast<unsigned long>(static_cast<char*>(frames[i]) -
                                                    static_cast<char*>(info.dli_fbase)));
        else
            std::fprintf(stderr, " %p", frames[i]);
    }
    std::fprintf(stderr, "\n");
}
}  // namespace alloc_counter

// Kept in its own translation unit so the replacement is never inlined into callers.
void* operator new(std::size_t size) {
    Counted(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    Counted(size);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The nothrow forms too: left to the runtime (AddressSanitizer's, under the sanitizers), their
// blocks would come back to the free() below as a mismatched pair.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    Counted(size);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    Counted(size);
    return std::malloc(size ? size : 1);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
