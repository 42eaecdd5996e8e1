#pragma once

namespace engine {

// Where an HTTP request stands. Finished means an HTTP answer arrived, whatever its status code;
// every other end state means no answer did.
enum class HttpRequestState {
    Initial,             // made, not sent
    Queued,              // handed to the client, not yet driven by a Poll
    Processing,          // on the wire
    Finished,            // an answer arrived (any status code)
    Error,               // no answer: refused connection, unknown host, TLS failure, bad request...
    Aborted,             // cancelled by Abort()
    ConnectionTimedOut,  // no connection within the connect time-out
    TimedOut,            // connected, but the exchange did not end within the time-out
};

// The state's name as written above ("Initial", "Queued", ...).
const char* HttpRequestStateName(HttpRequestState state);

}  // namespace engine
