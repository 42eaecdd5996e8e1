/*
 * Turns a request state into a fixed string that the caller need not free, for use in log texts.
 */
#include "engine/platform/HttpRequestState.h"

namespace engine {

const char* HttpRequestStateName(HttpRequestState state) {
    // There is no default case, so compilers can warn when an enumerator is added without a name
    // here.
    switch (state) {
        case HttpRequestState::Initial:
            return "Initial";
        case HttpRequestState::Queued:
            return "Queued";
        case HttpRequestState::Processing:
            return "Processing";
        case HttpRequestState::Finished:
            return "Finished";
        case HttpRequestState::Error:
            return "Error";
        case HttpRequestState::Aborted:
            return "Aborted";
        case HttpRequestState::ConnectionTimedOut:
            return "ConnectionTimedOut";
        case HttpRequestState::TimedOut:
            return "TimedOut";
    }
    // Reached only by a value outside the enumerators.
    return "Unknown";
}

}  // namespace engine
