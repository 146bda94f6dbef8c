#include "link/StbLink.h"

#include "link/ByteOrder.h"
#include "link/CommandCatalogue.h"
#include "link/Socket.h"

#include <algorithm>
#include <cstring>

namespace bw::link {

StbLink::StbLink(LinkContext& context)
    : m_ctx(context)
{
}

StbLink::~StbLink()
{
    // The shared session flag belongs to whoever closes the session; only the socket is ours.
    net::closeSocket(m_socket.exchange(net::kNoSocket));
}

void StbLink::adoptSocket(net::SocketHandle socket)
{
    dropReceiveBuffer();
    if (socket != net::kNoSocket)
        net::setNonBlocking(socket);
    net::closeSocket(m_socket.exchange(socket));
}

int StbLink::Connect(const std::string& address, uint16_t port)
{
    const bool ipv6 = address.find(':') != std::string::npos || address == "INADDR_ANY6";
    const bool ipv4 = !ipv6 && (address.find('.') != std::string::npos || address == "INADDR_ANY4");
    if (!ipv6 && !ipv4)
        return -1;

    if (m_socket.load() != net::kNoSocket)
        Close();
    dropReceiveBuffer();

    net::Endpoint peer;
    bool ready = false;
    if (ipv6) {
        // The IPv6 path always talks to the management port, by numeric address only.
        const std::string host = address == "INADDR_ANY6" ? "::" : address;
        ready = net::resolve(host, kManagementPort, net::Family::V6, net::Lookup::NumericOnly, peer);
    } else {
        const std::string host = address == "INADDR_ANY4" ? "0.0.0.0" : address;
        ready = net::resolve(host, port, net::Family::V4, net::Lookup::AllowNames, peer);
    }
    if (!ready) {
        Close();
        return -1;
    }
    const net::SocketHandle socket = net::openStream(peer.family);
    if (socket == net::kNoSocket)
        return -1;
    m_socket = socket;
    // IPv6 sockets must take a receive limit; address reuse on IPv4 is only a wish.
    const bool prepared = !ipv6 || net::setReceiveTimeout(socket, std::chrono::seconds(3));
    if (!ipv6)
        net::setReuseAddress(socket);
    if (!prepared || !net::connectWithin(socket, peer, m_ctx.connectWait)) {
        Close();
        return -1;
    }
    // Sends and receives run non-blocking so that each keeps its own deadline.
    net::setNonBlocking(socket);
    net::setNoDelay(socket);
    return 0;
}

void StbLink::Close()
{
    const net::SocketHandle socket = m_socket.exchange(net::kNoSocket);
    if (socket != net::kNoSocket) {
        // Wake any thread still waiting on this socket before the handle goes away.
        net::shutdownSocket(socket);
        net::closeSocket(socket);
    }
    m_encrypted = 0;
    m_ctx.connectedFlag = 0;
    dropReceiveBuffer();
}

int StbLink::SendCommand(uint16_t code, uint32_t length, const void* body)
{
    m_ctx.transactionSemaphore.acquire();
    storeBe16(m_headerArea.data(), code);
    storeBe32(m_headerArea.data() + 4, length);

    if (!body) {
        if (SendFrame(kHeaderPiece, m_headerArea.data(), kHeaderSize) != 0) {
            m_ctx.transactionSemaphore.release();
            return -1;
        }
        if (code == cmd::KeepAlive)
            m_ctx.transactionSemaphore.release();
        return 0;
    }

    if (length > kMaxBody) {
        m_ctx.transactionSemaphore.release();
        return -1;
    }
    // The caller's record stays in host order; only this copy is converted.
    std::array<uint8_t, kMaxBody> copy {};
    std::memcpy(copy.data(), body, length);
    m_ctx.conversions.apply(code, std::span<uint8_t>(copy.data(), length));
    if (SendFrame(kHeaderPiece, m_headerArea.data(), kHeaderSize) != 0 || SendFrame(kBodyPiece, copy.data(), length) != 0) {
        m_ctx.transactionSemaphore.release();
        return -1;
    }
    return 0;
}

int StbLink::SendFrame(uint16_t kind, const void* data, uint32_t length)
{
    const net::SocketHandle socket = m_socket.load();
    // A peer that stops reading cannot hold a send for longer than one receive may take.
    const net::Deadline deadline = net::deadlineAfter(m_ctx.defaultWait);
    if (!isEncrypted()) {
        if (length < 1)
            return 0;
        if (!data)
            return -1;
        return net::sendAll(socket, static_cast<const uint8_t*>(data), length, deadline) ? 0 : -1;
    }

    // The head carries the key block that stands before this piece is enciphered.
    std::array<uint8_t, kEnvelopeHead + kMaxCipherText> envelope {};
    const KeyBlock block = m_ctx.keyBlock();
    std::copy(block.begin(), block.end(), envelope.begin() + 6);
    if (!data || length < 1 || paddedLength(length) > kMaxCipherText)
        return -1;
    const int n = encipherPiece(m_ctx.cipherKeyForSend(), std::span(static_cast<const uint8_t*>(data), length),
        envelope.data() + kEnvelopeHead, m_ctx.cipherDiagnostics);
    if (n < 0)
        return -1;
    storeBe16(envelope.data(), kind);
    storeBe16(envelope.data() + 2, uint16_t(n));
    storeBe16(envelope.data() + 4, 1);
    return net::sendAll(socket, envelope.data(), kEnvelopeHead + size_t(n), deadline) ? 0 : -1;
}

const CommandHeader* StbLink::ReceiveHeader(int timeoutSeconds)
{
    return ReceiveHeader(waitFor(timeoutSeconds));
}

const CommandHeader* StbLink::ReceiveHeader(std::chrono::milliseconds wait)
{
    std::array<uint8_t, kHeaderSize> raw {};
    const int rc = Receive(raw.data(), raw.size(), wait);
    if (rc == 0) {
        // Stored while the lock is still held: the next command carries these padding bytes.
        m_headerArea = raw;
        m_header.code = loadBe16(raw.data());
        m_header.length = loadBe32(raw.data() + 4);
    }
    m_ctx.transactionSemaphore.release();
    return rc == 0 ? &m_header : nullptr;
}

std::chrono::milliseconds StbLink::waitFor(int timeoutSeconds) const
{
    return timeoutSeconds <= 0 ? m_ctx.defaultWait : std::chrono::milliseconds(std::chrono::seconds(timeoutSeconds));
}

int StbLink::Receive(void* buffer, size_t size, int timeoutSeconds)
{
    return Receive(buffer, size, waitFor(timeoutSeconds));
}

std::chrono::milliseconds StbLink::pieceAllowance(size_t size)
{
    // A large body gets a second more for each full 2 KiB on top of the stated limit.
    return std::chrono::seconds(size / 2048);
}

int StbLink::Receive(void* buffer, size_t size, std::chrono::milliseconds wait)
{
    if (wait.count() <= 0)
        wait = m_ctx.defaultWait;
    if (size < 1)
        return 0;
    if (!buffer)
        return -1;
    // The limit holds for the whole piece: a peer that trickles bytes cannot stretch it.
    const net::Deadline deadline = net::deadlineAfter(wait + pieceAllowance(size));
    auto* out = static_cast<uint8_t*>(buffer);
    return isEncrypted() ? receiveEnciphered(out, size, deadline) : receivePlain(out, size, deadline);
}

bool StbLink::fillReceiveBuffer(net::SocketHandle socket, net::Deadline deadline)
{
    m_rxStart = m_rxEnd = 0;
    const net::Received r = net::receiveSome(socket, m_rx.data(), m_rx.size(), deadline);
    if (r.status != net::ReceiveStatus::Data)
        return false; // closed before the whole piece arrived, failed, or out of time
    m_rxEnd = r.bytes;
    return true;
}

int StbLink::receiveExactly(net::SocketHandle socket, uint8_t* buffer, size_t size, net::Deadline deadline)
{
    size_t got = 0;
    while (got < size) {
        if (m_rxStart == m_rxEnd && !fillReceiveBuffer(socket, deadline))
            return -1;
        const size_t take = std::min(size - got, m_rxEnd - m_rxStart);
        std::memcpy(buffer + got, m_rx.data() + m_rxStart, take);
        m_rxStart += take;
        got += take;
    }
    return 0;
}

int StbLink::receivePlain(uint8_t* buffer, size_t size, net::Deadline deadline)
{
    return receiveExactly(m_socket.load(), buffer, size, deadline);
}

int StbLink::receiveEnciphered(uint8_t* buffer, size_t size, net::Deadline deadline)
{
    const net::SocketHandle socket = m_socket.load();
    // Heads of an unknown kind are skipped; their bytes count against `size`, so a stream
    // of them ends the call with a failure instead of looping.
    long long budget = static_cast<long long>(size);
    std::array<uint8_t, kEnvelopeHead> head {};
    for (;;) {
        if (receiveExactly(socket, head.data(), head.size(), deadline) != 0)
            return -1;
        const uint16_t kind = loadBe16(head.data());
        if (kind == kHeaderPiece || kind == kBodyPiece)
            break;
        budget -= static_cast<long long>(head.size());
        if (budget <= 0)
            return -1;
    }
    const uint16_t n = loadBe16(head.data() + 2);
    if (n == 0 || n > kMaxCipherText || n % 8 != 0)
        return -1;
    std::array<uint8_t, kMaxCipherText> cipherText {};
    if (receiveExactly(socket, cipherText.data(), n, deadline) != 0)
        return -1;

    KeyBlock block {};
    std::copy(head.begin() + 6, head.begin() + 22, block.begin());
    m_ctx.setKeyBlock(block);

    CipherKey key {};
    const KeyBlock keyBytes = m_ctx.keyVersion.load() == 3 ? m_ctx.keyV3Block() : block;
    std::copy(keyBytes.begin(), keyBytes.end(), key.begin());
    std::array<uint8_t, kDecipherArea> plain {};
    const int m = decipherPiece(key, std::span<const uint8_t>(cipherText.data(), n), plain.data(), m_ctx.cipherDiagnostics);
    if (m < 0)
        return -1;
    // One envelope answers one call; a shorter piece leaves the rest of the buffer zero.
    std::memset(buffer, 0, size);
    std::memcpy(buffer, plain.data(), std::min(size, size_t(m)));
    return 0;
}

} // namespace bw::link
