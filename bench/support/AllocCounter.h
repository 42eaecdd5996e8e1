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
// A hook that prints the call stack of the allocation to stderr as
// "alloc <size>: <object>+<offset> ..." (offsets for addr2line -f -C -e <object>).
void PrintBacktrace(std::size_t size);
// Whether DASHVALE_ALLOC_TRACE is set: the benchmarks then print every allocation of the frames
// they count.
bool TraceAsked();
}  // namespace alloc_counter
