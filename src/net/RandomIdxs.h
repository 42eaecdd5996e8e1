#pragma once
#include <vector>

namespace NetWork {

// Draws the indices 0..count-1 in random order, without replacement.
class RandomIdxs {
  public:
    std::vector<int> ranIdxs;
    int idxTemp = 0;
    int valueTemp = 0;

    void Reset(int count);
    // The next index; -1 (and an error line) once every index has been drawn.
    int GetValue();
};

}  // namespace NetWork
