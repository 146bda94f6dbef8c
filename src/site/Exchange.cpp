/*
 * Single command exchanges with the STB: exchange sends a body-less command and checks the
 * response header; discardEmptyAnswer reads and drops a fixed-size answer.
 */
#include "site/Exchange.h"

#include "link/CommandCatalogue.h"

#include <array>

namespace bw::site {

using namespace bw::link;

ExchangeOutcome exchange(StbLink& link, uint16_t code, uint32_t param, std::chrono::milliseconds wait)
{
    if (link.SendCommand(code, param, nullptr) != 0)
        return {StepFailure::Send, 0};
    const CommandHeader* h = link.ReceiveHeader(wait);
    const auto expected = expectedResponse(code);
    // A command with no catalogued response counts as a header failure.
    if (!h || !expected || h->code != *expected)
        return {StepFailure::Header, 0};
    return {StepFailure::None, h->length};
}

bool discardEmptyAnswer(StbLink& link)
{
    std::array<uint8_t, kEmptyAnswerBody> discard {};
    return link.Receive(discard.data(), discard.size(), 0) == 0;
}

} // namespace bw::site
