/*
 * Implements the probe command. It connects to the management port, sends the system password and
 * follows the STB's answer to choose a plain link, a key version 2 or 3 cipher, or a key-version
 * exchange. It then asks for the STB type and disconnects. Each step prints one line to ctx.out,
 * every failure closes the link and returns 1, and bad options return 2. The anonymous helpers
 * turn the password answer into text and run one command whose answer header must carry the
 * expected response code.
 */
#include "ProbeCommand.h"

#include "link/CommandCatalogue.h"
#include "link/StbLink.h"

#include <array>
#include <cstring>

namespace bw::cli {

using namespace bw::link;

namespace {

// Answer 1 is the only refusal; 2 and 3 name the key version directly, 4 starts the negotiation,
// and any other value, such as 0 or 7, counts as a plain link.
QString describeAnswer(uint32_t answer)
{
    switch (answer) {
    case 1: return QStringLiteral("refused (wrong password)");
    case 2: return QStringLiteral("accepted, enciphered link, key version 2");
    case 3: return QStringLiteral("accepted, enciphered link, key version 3");
    case 4: return QStringLiteral("accepted, key version to be negotiated");
    default: return QStringLiteral("accepted, plain link (answer %1)").arg(answer);
    }
}

// Sends a header-only command and receives the answer header; nullptr on any failure.
const CommandHeader* exchange(StbLink& link, uint16_t code, uint32_t param, const void* body = nullptr)
{
    if (link.SendCommand(code, param, body) != 0)
        return nullptr;
    const CommandHeader* h = link.ReceiveHeader(headerWaitSeconds(code));
    const auto expected = expectedResponse(code);
    // With no expected code known, any answer header passes. A key-version query may also be
    // answered with kKeyVersionRefused; it is returned here, and runProbe's check for
    // kKeyVersionAnswer then turns it into "not given".
    if (!h || (expected && h->code != *expected && !(code == cmd::QueryKeyVersion && h->code == kKeyVersionRefused)))
        return nullptr;
    return h;
}

} // namespace

int runProbe(CliContext& ctx)
{
    QStringList& args = ctx.args;
    const QString address = takeOption(args, QStringLiteral("--address"), QStringLiteral("127.0.0.1"));
    const uint16_t port = uint16_t(takeOption(args, QStringLiteral("--port"), QString::number(kManagementPort)).toUInt());
    const QString password = takeOption(args, QStringLiteral("--password"));
    const int timeout = takeOption(args, QStringLiteral("--timeout"), QStringLiteral("0")).toInt();
    // A password is required, and any argument left over after the options above are taken is a
    // usage error.
    if (password.isEmpty() || !args.isEmpty()) {
        ctx.err << "usage: boxwright-cli probe --password DIGITS [--address ADDR] [--port N] [--timeout S]" << Qt::endl;
        return 2;
    }

    StbLink link(ctx.link);
    ctx.out << "connect " << address << ':' << port << " ... ";
    if (link.Connect(address.toStdString(), port) != 0) {
        link.Close();
        ctx.out << "failed" << Qt::endl;
        return 1;
    }
    ctx.out << "ok" << Qt::endl;

    // Key version 1 is set before the password is sent; the cipher is switched on only after the
    // STB's answer.
    ctx.link.keyVersion = 1;
    const QByteArray digits = password.toLatin1();
    if (link.SendCommand(cmd::SystemPassword, uint32_t(digits.size()), digits.constData()) != 0) {
        link.Close();
        ctx.out << "system password: send failed" << Qt::endl;
        return 1;
    }
    const CommandHeader* h = link.ReceiveHeader(timeout);
    if (!h || h->code != *expectedResponse(cmd::SystemPassword)) {
        link.Close();
        ctx.out << "system password: no answer" << Qt::endl;
        return 1;
    }
    // The answer travels in the header's length field; no body is read for the password reply.
    const uint32_t answer = h->length;
    ctx.out << "system password: " << describeAnswer(answer) << Qt::endl;
    if (answer == 1) {
        link.Close();
        return 1;
    }
    if (answer == 2 || answer == 3) {
        link.setEncrypted(true);
        ctx.link.keyVersion = int(answer);
    } else if (answer == 4) {
        // The body is the four characters of our version text, and param 4 gives its length.
        h = exchange(link, cmd::QueryKeyVersion, 4, "V1.0");
        std::array<char, 128> text{};
        if (!h || h->code != kKeyVersionAnswer || h->length > kMaxAnnouncedText || link.Receive(text.data(), h->length, timeout) != 0) {
            link.Close();
            ctx.out << "key version: not given" << Qt::endl;
            return 1;
        }
        const char ours[8] = "V1.0";
        int cmp = 0;
        // Compares at most h->length bytes and the 8 bytes of ours, stopping at the first
        // difference; a negative cmp means the STB's byte is higher, e.g. STB V2.0 against V1.0
        // gives '1' - '2' = -1 at index 1 and the probe stops.
        for (uint32_t i = 0; i < h->length && i < sizeof ours && cmp == 0; ++i)
            cmp = int(int8_t(ours[i])) - int(int8_t(text[i]));
        if (cmp < 0) {
            link.Close();
            ctx.out << "key version: STB's " << text.data() << " is newer than ours" << Qt::endl;
            return 1;
        }
        // Only an exact V1.0 turns the cipher on with key version 3; an older text such as V0.9
        // (cmp = '1' - '0' > 0) leaves the link plain.
        if (std::strcmp(text.data(), "V1.0") == 0) {
            link.setEncrypted(true);
            ctx.link.keyVersion = 3;
        }
        ctx.out << "key version: STB " << text.data() << (link.isEncrypted() ? ", enciphered link, key version 3" : ", plain link")
                << Qt::endl;
    }

    h = exchange(link, cmd::QueryStbType, 0);
    if (!h) {
        link.Close();
        ctx.out << "stb type: no answer" << Qt::endl;
        return 1;
    }
    std::array<char, 128> type{};
    // A zero length still has kEmptyAnswerBody bytes to read off the link, and prints as (none).
    const uint32_t size = h->length == 0 ? kEmptyAnswerBody : h->length;
    if (size > kMaxAnnouncedText || link.Receive(type.data(), size, timeout) != 0) {
        link.Close();
        ctx.out << "stb type: receive failed" << Qt::endl;
        return 1;
    }
    ctx.out << "stb type: " << (h->length == 0 ? QStringLiteral("(none)") : QString::fromLatin1(type.data())) << Qt::endl;
    link.Close();
    ctx.out << "disconnected" << Qt::endl;
    return 0;
}

} // namespace bw::cli
