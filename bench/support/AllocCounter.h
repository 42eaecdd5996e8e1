#pragma once

// Linking AllocCounter.cpp replaces the global operator new with one that counts, so benchmarks
// and tests can show that a steady frame allocates nothing.
#include <cstddef>

namespace alloc_counter {
long Count();
// Called on every counted allocation while set (nullptr: none), e.g. to print a backtrace of
// what a steady frame still allocates. Allocations made inside the hook are counted, not hooked.
using Hook = void (*)(std::size_t size);
void SetHook(Hook hook);
}  // namespace alloc_counter
