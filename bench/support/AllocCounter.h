#pragma once

// Linking AllocCounter.cpp replaces the global operator new with one that counts, so benchmarks
// and tests can show that a steady frame allocates nothing.
namespace alloc_counter {
long Count();
}
