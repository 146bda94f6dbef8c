#include "link/StbLink.h"

#include "link/ByteOrder.h"
#include "link/CommandCatalogue.h"
#include "link/Socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace bw::link {

StbLink::StbLink(LinkContext& context)
    : m_ctx(context)
{
}

StbLink::~StbLink()
{
    // The shared session flag belongs to whoever closes the session; only the socket is ours.
    net::closeSocket(m_socket.exchange(-1));
}

void StbLink::adoptSocket(int fd)
{
    dropReceiveBuffer();
    net::closeSocket(m_socket.exchange(fd));
}

int StbLink::Connect(const std::string& address, uint16_t port)
{
    const bool ipv6 = address.find(':') != std::string::npos || address == "INADDR_ANY6";
    const bool ipv4 = !ipv6 && (address.find('.') != std::string::npos || address == "INADDR_ANY4");
    if (!ipv6 && !ipv4)
        return -1;

    if (m_socket.load() >= 0)
        Close();
    dropReceiveBuffer();

    if (ipv6) {
        const int fd = ::socket(AF_INET6, SOCK_STREAM, IPPROTO_TCP);
        if (fd < 0)
            return -1;
        m_socket = fd;
        addrinfo hints{};
        hints.ai_family = AF_INET6;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_protocol = IPPROTO_TCP;
        hints.ai_flags = AI_NUMERICHOST;
        addrinfo* result = nullptr;
        const std::string host = address == "INADDR_ANY6" ? "::" : address;
        // The IPv6 path always talks to the management port.
        const std::string service = std::to_string(kManagementPort);
        if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &result) != 0 || !result) {
            Close();
            return -1;
        }
        timeval tv{3, 0};
        timeval readBack{};
        socklen_t len = sizeof readBack;
        if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0
            || ::getsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &readBack, &len) != 0) {
            ::freeaddrinfo(result);
            Close();
            return -1;
        }
        const int rc = net::connectWithin(fd, result->ai_addr, result->ai_addrlen, m_ctx.connectWait);
        ::freeaddrinfo(result);
        if (rc != 0) {
            Close();
            return -1;
        }
    } else {
        const int fd = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        if (fd < 0)
            return -1;
        m_socket = fd;
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_port = htons(port);
        const std::string host = address == "INADDR_ANY4" ? "0.0.0.0" : address;
        if (::inet_pton(AF_INET, host.c_str(), &sa.sin_addr) != 1) {
            addrinfo hints{};
            hints.ai_family = AF_INET;
            hints.ai_socktype = SOCK_STREAM;
            addrinfo* result = nullptr;
            if (::getaddrinfo(host.c_str(), nullptr, &hints, &result) != 0 || !result) {
                Close();
                return -1;
            }
            sa.sin_addr = reinterpret_cast<sockaddr_in*>(result->ai_addr)->sin_addr;
            ::freeaddrinfo(result);
        }
        if (net::connectWithin(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa, m_ctx.connectWait) != 0) {
            Close();
            return -1;
        }
    }
    const int one = 1;
    ::setsockopt(m_socket.load(), IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return 0;
}

void StbLink::Close()
{
    const int fd = m_socket.exchange(-1);
    if (fd >= 0) {
        // Wake any thread still waiting on this socket before the handle goes away.
        ::shutdown(fd, SHUT_RDWR);
        ::close(fd);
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
    std::array<uint8_t, kMaxBody> copy{};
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
    const int fd = m_socket.load();
    if (!isEncrypted()) {
        if (length < 1)
            return 0;
        if (!data || net::waitWritable(fd, std::chrono::milliseconds(-1)) != net::WaitResult::Ready)
            return -1;
        return net::sendAll(fd, static_cast<const uint8_t*>(data), length) ? 0 : -1;
    }

    // The head carries the key block that stands before this piece is enciphered.
    std::array<uint8_t, kEnvelopeHead + kMaxCipherText> envelope{};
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
    if (net::waitWritable(fd, std::chrono::milliseconds(-1)) != net::WaitResult::Ready)
        return -1;
    return net::sendAll(fd, envelope.data(), kEnvelopeHead + size_t(n)) ? 0 : -1;
}

const CommandHeader* StbLink::ReceiveHeader(int timeoutSeconds) { return ReceiveHeader(waitFor(timeoutSeconds)); }

const CommandHeader* StbLink::ReceiveHeader(std::chrono::milliseconds wait)
{
    std::array<uint8_t, kHeaderSize> raw{};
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

int StbLink::Receive(void* buffer, size_t size, int timeoutSeconds) { return Receive(buffer, size, waitFor(timeoutSeconds)); }

int StbLink::Receive(void* buffer, size_t size, std::chrono::milliseconds wait)
{
    if (wait.count() <= 0)
        wait = m_ctx.defaultWait;
    if (size < 1)
        return 0;
    if (!buffer)
        return -1;
    auto* out = static_cast<uint8_t*>(buffer);
    return isEncrypted() ? receiveEnciphered(out, size, wait) : receivePlain(out, size, wait);
}

bool StbLink::fillReceiveBuffer(int fd, std::chrono::milliseconds wait)
{
    m_rxStart = m_rxEnd = 0;
    for (;;) {
        const ssize_t n = ::recv(fd, m_rx.data(), m_rx.size(), MSG_DONTWAIT);
        if (n > 0) {
            m_rxEnd = size_t(n);
            return true;
        }
        if (n == 0)
            return false; // the peer closed before the whole piece arrived
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        if (net::waitReadable(fd, wait) != net::WaitResult::Ready)
            return false;
    }
}

int StbLink::receiveExactly(int fd, uint8_t* buffer, size_t size, std::chrono::milliseconds wait)
{
    size_t got = 0;
    while (got < size) {
        if (m_rxStart == m_rxEnd && !fillReceiveBuffer(fd, wait))
            return -1;
        const size_t take = std::min(size - got, m_rxEnd - m_rxStart);
        std::memcpy(buffer + got, m_rx.data() + m_rxStart, take);
        m_rxStart += take;
        got += take;
    }
    return 0;
}

int StbLink::receivePlain(uint8_t* buffer, size_t size, std::chrono::milliseconds wait)
{
    return receiveExactly(m_socket.load(), buffer, size, wait);
}

int StbLink::receiveEnciphered(uint8_t* buffer, size_t size, std::chrono::milliseconds wait)
{
    const int fd = m_socket.load();
    // Heads of an unknown kind are skipped; their bytes count against `size`, so a stream
    // of them ends the call with a failure instead of looping.
    long long budget = static_cast<long long>(size);
    std::array<uint8_t, kEnvelopeHead> head{};
    for (;;) {
        if (receiveExactly(fd, head.data(), head.size(), wait) != 0)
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
    std::array<uint8_t, kMaxCipherText> cipherText{};
    if (receiveExactly(fd, cipherText.data(), n, wait) != 0)
        return -1;

    KeyBlock block{};
    std::copy(head.begin() + 6, head.begin() + 22, block.begin());
    m_ctx.setKeyBlock(block);

    CipherKey key{};
    const KeyBlock keyBytes = m_ctx.keyVersion.load() == 3 ? m_ctx.keyV3Block() : block;
    std::copy(keyBytes.begin(), keyBytes.end(), key.begin());
    std::array<uint8_t, kDecipherArea> plain{};
    const int m = decipherPiece(key, std::span<const uint8_t>(cipherText.data(), n), plain.data(), m_ctx.cipherDiagnostics);
    if (m < 0)
        return -1;
    // One envelope answers one call; a shorter piece leaves the rest of the buffer zero.
    std::memset(buffer, 0, size);
    std::memcpy(buffer, plain.data(), std::min(size, size_t(m)));
    return 0;
}

} // namespace bw::link
