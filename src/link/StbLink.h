#pragma once
// Client end of one TCP connection to an STB service: 8-byte command headers with optional
// bodies, plain or inside cipher envelopes once the session has switched encryption on.
#include "link/LinkContext.h"
#include "link/Socket.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

namespace bw::link {

// A response header in host order, as ReceiveHeader returns it.
struct CommandHeader {
    uint16_t code = 0;
    uint32_t length = 0;
};

// Piece kinds of the cipher envelope.
inline constexpr uint16_t kHeaderPiece = 4097;
inline constexpr uint16_t kBodyPiece = 4112;
inline constexpr size_t kEnvelopeHead = 24;
inline constexpr size_t kHeaderSize = 8;

class StbLink {
public:
    explicit StbLink(LinkContext& context);
    virtual ~StbLink();
    StbLink(const StbLink&) = delete;
    StbLink& operator=(const StbLink&) = delete;

    // Opens a TCP connection. An address with ":" (or "INADDR_ANY6") is IPv6 and always uses
    // the management port; an IPv4 address (with ".", or "INADDR_ANY4") uses `port`.
    // Returns 0, or -1 on failure.
    int Connect(const std::string& address, uint16_t port);

    // Closes the socket, leaves the enciphered mode and clears the shared session flag.
    void Close();

    // Sends one command: header, then the body (converted to wire order on a private copy).
    // Takes the transaction lock, which ReceiveHeader releases (the keep-alive releases it
    // itself). Returns 0 or -1; a failed send releases the lock.
    int SendCommand(uint16_t code, uint32_t length, const void* body);

    // Sends one piece: plain, or enciphered in an envelope of the given kind.
    int SendFrame(uint16_t kind, const void* data, uint32_t length);

    // Receives the 8-byte response header and releases the transaction lock, whatever the
    // outcome. Returns the header in host order, or nullptr.
    const CommandHeader* ReceiveHeader(int timeoutSeconds = 0);
    const CommandHeader* ReceiveHeader(std::chrono::milliseconds wait);

    // Fills exactly `size` bytes of `buffer` within `timeoutSeconds` (0: the default of 20 s)
    // for the whole piece, plus pieceAllowance(size) for large bodies. Returns 0 or -1.
    int Receive(void* buffer, size_t size, int timeoutSeconds = 0);
    int Receive(void* buffer, size_t size, std::chrono::milliseconds wait);

    // What a receive of `size` bytes may take beyond its stated limit.
    static std::chrono::milliseconds pieceAllowance(size_t size);

    bool isOpen() const { return m_socket.load() != net::kNoSocket; }
    bool isEncrypted() const { return m_encrypted.load() != 0; }
    void setEncrypted(bool on) { m_encrypted = on ? 1 : 0; }
    LinkContext& context() const { return m_ctx; }

    // Takes over an already connected socket (simulated peers, fuzzing).
    void adoptSocket(net::SocketHandle socket);

private:
    std::chrono::milliseconds waitFor(int timeoutSeconds) const;
    int receivePlain(uint8_t* buffer, size_t size, net::Deadline deadline);
    int receiveEnciphered(uint8_t* buffer, size_t size, net::Deadline deadline);
    int receiveExactly(net::SocketHandle socket, uint8_t* buffer, size_t size, net::Deadline deadline);
    // Reads what the socket has into the receive buffer; waits only when nothing is there.
    bool fillReceiveBuffer(net::SocketHandle socket, net::Deadline deadline);
    void dropReceiveBuffer() { m_rxStart = m_rxEnd = 0; }

    LinkContext& m_ctx;
    std::atomic<int> m_encrypted {0};
    std::atomic<net::SocketHandle> m_socket {net::kNoSocket};
    // Staging area of the outgoing header; after ReceiveHeader the raw response header, whose
    // padding bytes the next command carries.
    std::array<uint8_t, kHeaderSize> m_headerArea {};
    CommandHeader m_header;
    // Bytes received but not yet handed out: one recv often brings a header and its body.
    std::array<uint8_t, 16384> m_rx {};
    size_t m_rxStart = 0;
    size_t m_rxEnd = 0;
};

} // namespace bw::link
