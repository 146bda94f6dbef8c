#pragma once
// One command exchange without a body of its own: send the header, receive the response
// header, check its code. The result value travels in the response's length field.
#include "link/StbLink.h"
#include "site/SessionSteps.h"

#include <chrono>

namespace bw::site {

struct ExchangeOutcome {
    StepFailure failure = StepFailure::None; // Send, Header (none, or a wrong code), or None
    uint32_t length = 0; // the response's length field (result value)
};

// `wait` 0 means the link's default wait.
ExchangeOutcome exchange(
    link::StbLink& link, uint16_t code, uint32_t param, std::chrono::milliseconds wait = std::chrono::milliseconds(0));

// Reads and drops the 20 bytes that follow an empty (length 0) answer.
bool discardEmptyAnswer(link::StbLink& link);

} // namespace bw::site
