#pragma once

namespace engine {

// The engine clocks, read everywhere as plain statics (the game was written against such an API).
// Only World writes them.
//  - time: the game clock, scaled by timeScale; it stands still while timeScale is 0.
//  - realtimeSinceStartup: unscaled seconds since the world started (in headless runs it is the
//    sum of the stepped frame times, so runs are reproducible).
//  - Inside FixedUpdate, deltaTime reads fixedDeltaTime and time reads fixedTime.
class Time {
  public:
    static inline float time = 0.0f;
    static inline float deltaTime = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1.0f;
    static inline float maximumDeltaTime = 0.3333333f;
    static inline double realtimeSinceStartup = 0.0;
    static inline int frameCount = 0;
    static inline bool inFixedTimeStep = false;
};

}  // namespace engine
