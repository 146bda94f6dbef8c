// The socket layer against real loopback sockets: resolution, connect and probe, deadlines
// of sends and receives, datagrams.
#include "link/Socket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <vector>

using namespace bw::net;
using namespace std::chrono_literals;

namespace {

// A POSIX socket bound to 127.0.0.1 on a free port (TCP listening, or UDP).
struct LoopbackPort {
    // The address is zero-initialised, so sin_port is 0 and the kernel picks a free port, which
    // getsockname then reads back. A failed bind or listen is only recorded, and construction goes
    // on.
    explicit LoopbackPort(int type)
    {
        fd = ::socket(AF_INET, type, 0);
        sockaddr_in sa {};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof sa;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), len) != 0 || (type == SOCK_STREAM && ::listen(fd, 4) != 0))
            ADD_FAILURE() << "cannot bind a loopback port";
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
        port = ntohs(sa.sin_port);
    }
    ~LoopbackPort() { close(); }
    void close()
    {
        if (fd >= 0)
            ::close(fd);
        // Resetting fd to -1 keeps the destructor from closing a descriptor that close() already
        // closed.
        fd = -1;
    }
    Endpoint endpoint() const
    {
        Endpoint e;
        EXPECT_TRUE(resolve("127.0.0.1", port, Family::V4, Lookup::NumericOnly, e));
        return e;
    }
    int fd = -1;
    uint16_t port = 0;
};

// A connected pair of local stream sockets; the destructor closes both ends.
struct Pair {
    Pair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0); }
    ~Pair()
    {
        for (int fd : fds)
            if (fd >= 0)
                ::close(fd);
    }
    int fds[2] = {-1, -1};
};

} // namespace

// Numeric-only lookup must refuse names. A host of the wrong family must be refused. The
// out-of-range octet, the shortened "10.1" form and the doubled "::" must all fail.
TEST(SocketLayer, ResolvesNumericAndNamedHostsOfTheAskedFamily)
{
    const struct {
        const char* host;
        Family family;
        Lookup lookup;
        bool resolves;
    } cases[] = {
        {"127.0.0.1", Family::V4, Lookup::NumericOnly, true},
        {"::1", Family::V6, Lookup::NumericOnly, true},
        {"localhost", Family::V4, Lookup::AllowNames, true},
        {"localhost", Family::V4, Lookup::NumericOnly, false},
        {"127.0.0.1", Family::V6, Lookup::NumericOnly, false},
        {"::1", Family::V4, Lookup::NumericOnly, false},
        {"300.1.2.3", Family::V4, Lookup::NumericOnly, false},
        {"10.1", Family::V4, Lookup::NumericOnly, false},
        {"fe80::1::2", Family::V6, Lookup::NumericOnly, false},
    };
    for (const auto& c : cases) {
        Endpoint e;
        EXPECT_EQ(resolve(c.host, 10042, c.family, c.lookup, e), c.resolves) << c.host;
        if (c.resolves) {
            EXPECT_EQ(e.family, c.family) << c.host;
            const auto* sa = reinterpret_cast<const sockaddr_in*>(e.storage);
            EXPECT_EQ(ntohs(sa->sin_port), 10042) << c.host; // sin6_port sits at the same offset
        }
    }
}

TEST(SocketLayer, ConnectAndProbeTellAListenerFromAClosedPort)
{
    LoopbackPort listener(SOCK_STREAM);
    // Binding a port and then closing it leaves an endpoint where nothing listens, so connects to
    // it are refused.
    LoopbackPort closed(SOCK_STREAM);
    const Endpoint closedEndpoint = closed.endpoint();
    closed.close();

    const SocketHandle s = openStream(Family::V4);
    ASSERT_NE(s, kNoSocket);
    EXPECT_TRUE(connectWithin(s, listener.endpoint(), 2s));
    closeSocket(s);
    const SocketHandle refused = openStream(Family::V4);
    EXPECT_FALSE(connectWithin(refused, closedEndpoint, 2s));
    closeSocket(refused);

    EXPECT_TRUE(probeConnect(listener.endpoint(), 2s));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(probeConnect(closedEndpoint, 3s));
    // A refused probe must return quickly and not wait out its 3 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "a refusal needs no wait";
}

TEST(SocketLayer, SendToAPeerThatStopsReadingEndsAtTheDeadline)
{
    Pair pair;
    // The test relies on 16 MiB being far more than the socket buffers take in while the far end
    // never reads. sendAll must then stop at the 200 ms deadline and report false.
    std::vector<uint8_t> lots(16 * 1024 * 1024, 0x5a);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(sendAll(pair.fds[0], lots.data(), lots.size(), deadlineAfter(200ms)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

// The status cases run in order: nothing pending times out, queued bytes arrive as Data with their
// count, a shut write side reads as Closed, and kNoSocket gives Error.
TEST(SocketLayer, ReceiveReportsDataClosingAndTimeout)
{
    Pair pair;
    uint8_t buf[16];
    Received r = receiveSome(pair.fds[0], buf, sizeof buf, deadlineAfter(100ms));
    EXPECT_EQ(r.status, ReceiveStatus::TimedOut);

    ASSERT_EQ(::send(pair.fds[1], "abc", 3, 0), 3);
    r = receiveSome(pair.fds[0], buf, sizeof buf, deadlineAfter(1s));
    EXPECT_EQ(r.status, ReceiveStatus::Data);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), r.bytes), "abc");

    ::shutdown(pair.fds[1], SHUT_WR);
    EXPECT_EQ(receiveSome(pair.fds[0], buf, sizeof buf, deadlineAfter(1s)).status, ReceiveStatus::Closed);
    EXPECT_EQ(receiveSome(kNoSocket, buf, sizeof buf, deadlineAfter(1s)).status, ReceiveStatus::Error);
}

TEST(SocketLayer, DatagramGoesOutAndItsReplyComesBack)
{
    LoopbackPort box(SOCK_DGRAM);
    const SocketHandle s = openDatagram(Family::V4);
    ASSERT_NE(s, kNoSocket);
    const uint8_t start[] = {0, 23, 0, 0};
    ASSERT_TRUE(sendDatagram(s, box.endpoint(), start, sizeof start));

    // The box answers to whatever address the datagram came from.
    uint8_t got[64];
    sockaddr_storage from {};
    socklen_t fromLen = sizeof from;
    ASSERT_EQ(::recvfrom(box.fd, got, sizeof got, 0, reinterpret_cast<sockaddr*>(&from), &fromLen), 4);
    EXPECT_EQ(std::memcmp(got, start, 4), 0);
    const uint8_t reply[] = {0, 23, 0, 1, 9, 9};
    ASSERT_EQ(::sendto(box.fd, reply, sizeof reply, 0, reinterpret_cast<sockaddr*>(&from), fromLen), 6);

    // The six-byte reply is read into four bytes. The second receive timing out shows that the
    // cut-off rest of the datagram was discarded and not left queued.
    uint8_t in[4];
    const Received r = receiveDatagram(s, in, sizeof in, deadlineAfter(1s));
    EXPECT_EQ(r.status, ReceiveStatus::Data);
    EXPECT_EQ(r.bytes, 4u) << "a longer datagram arrives cut to the buffer";
    EXPECT_EQ(in[3], 1);
    EXPECT_EQ(receiveDatagram(s, in, sizeof in, deadlineAfter(100ms)).status, ReceiveStatus::TimedOut);
    closeSocket(s);
}

// IPv6 hosts need brackets followed by a colon. Ports above 65535, an empty port or host, and
// non-digits are refused.
TEST(SocketLayer, HostAndPortText)
{
    const struct {
        const char* text;
        bool ok;
        const char* host;
        uint16_t port;
    } cases[] = {
        {"127.0.0.1:10042", true, "127.0.0.1", 10042},
        {"[::1]:0", true, "::1", 0},
        {"[::1]10042", false, "", 0},
        {"::1:10042", false, "", 0},
        {"host:65536", false, "", 0},
        {"host:", false, "", 0},
        {":80", false, "", 0},
        {"host:8x", false, "", 0},
    };
    for (const auto& c : cases) {
        std::string host;
        // port starts at 1, so the "[::1]:0" case proves a successful split actually writes the
        // port.
        uint16_t port = 1;
        EXPECT_EQ(splitHostPort(c.text, host, port), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(host, c.host) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        }
    }
}
