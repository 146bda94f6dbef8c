/*
 * Runs the login exchanges as steps that report outcomes instead of acting on them. Each sends one
 * command, checks the response header code and reads an announced body of at most
 * kMaxAnnouncedText bytes. The password answer travels in the header's length field, and the
 * key-version steps set the link's encipherment and context keyVersion.
 */
#include "site/SessionSteps.h"

#include "link/CommandCatalogue.h"
#include "site/Exchange.h"

#include <array>
#include <cstring>

namespace bw::site {

using namespace bw::link;

bool isSystemPassword(const QString& password)
{
    // The loop accepts an empty string, so the check after it is what rejects one; '0' or any
    // non-digit fails.
    for (QChar c : password)
        if (c < QLatin1Char('1') || c > QLatin1Char('9'))
            return false;
    return !password.isEmpty();
}

PasswordOutcome sendSystemPassword(StbLink& link, const QByteArray& digits, const std::function<void()>& sent)
{
    // Reset before sending, so a key version left by an earlier session does not carry into this
    // login.
    link.context().keyVersion = 1;
    if (link.SendCommand(cmd::SystemPassword, uint32_t(digits.size()), digits.constData()) != 0)
        return {StepFailure::Send, 0};
    if (sent)
        sent();
    const CommandHeader* h = link.ReceiveHeader(0);
    if (!h || h->code != *expectedResponse(cmd::SystemPassword))
        return {StepFailure::Header, 0};
    // The STB's result is the header's length; no body is read here.
    return {StepFailure::None, h->length};
}

bool applyPasswordAnswer(StbLink& link, uint32_t answer)
{
    if (answer != 2 && answer != 3)
        return false;
    link.setEncrypted(true);
    link.context().keyVersion = int(answer);
    return true;
}

bool receiveAnnouncedText(StbLink& link, uint32_t length, QByteArray& text)
{
    if (length > kMaxAnnouncedText)
        return false;
    std::array<char, kMaxAnnouncedText + 1> buffer {};
    if (link.Receive(buffer.data(), length, 0) != 0)
        return false;
    text = QByteArray(buffer.data()); // up to the first zero byte
    return true;
}

int compareKeyVersion(const char* stbText, uint32_t length)
{
    std::array<char, kMaxAnnouncedText + 1> ours {};
    std::memcpy(ours.data(), kToolKeyVersion, sizeof kToolKeyVersion);
    // Signed bytes up to the first difference: tool "V1.0" against STB "V1.1" gives '0' minus '1'
    // = -1, StbNewer; against "V0.9" the second byte gives +1.
    for (uint32_t i = 0; i < length && i < ours.size(); ++i) {
        const int diff = int(int8_t(ours[i])) - int(int8_t(stbText[i]));
        if (diff != 0)
            return diff;
    }
    return 0;
}

KeyVersionOutcome negotiateKeyVersion(StbLink& link)
{
    // The terminating zero is not sent: 4 bytes for "V1.0".
    const uint32_t size = sizeof kToolKeyVersion - 1;
    if (link.SendCommand(cmd::QueryKeyVersion, size, kToolKeyVersion) != 0)
        return KeyVersionOutcome::SendFailed;
    const CommandHeader* h = link.ReceiveHeader(0);
    if (!h || h->code != kKeyVersionAnswer)
        return KeyVersionOutcome::ReceiveFailed;
    const uint32_t length = h->length;
    std::array<char, kMaxAnnouncedText + 1> stb {};
    if (length > kMaxAnnouncedText || link.Receive(stb.data(), length, 0) != 0)
        return KeyVersionOutcome::ReceiveFailed;
    if (compareKeyVersion(stb.data(), length) < 0)
        return KeyVersionOutcome::StbNewer;
    // A text neither newer nor equal, such as "V0.9", leaves the link plain.
    if (std::strcmp(stb.data(), kToolKeyVersion) == 0) {
        link.setEncrypted(true);
        link.context().keyVersion = 3;
        return KeyVersionOutcome::Enciphered;
    }
    return KeyVersionOutcome::Plain;
}

TypeOutcome queryStbType(StbLink& link)
{
    TypeOutcome out;
    const ExchangeOutcome ex = exchange(link, cmd::QueryStbType, 0);
    out.failure = ex.failure;
    if (ex.failure != StepFailure::None)
        return out;
    if (ex.length == 0) {
        out.empty = true;
        if (!discardEmptyAnswer(link))
            out.failure = StepFailure::Receive;
        return out;
    }
    if (!receiveAnnouncedText(link, ex.length, out.text))
        out.failure = StepFailure::Receive;
    return out;
}

} // namespace bw::site
