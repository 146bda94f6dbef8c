// A peer that trickles its answer one byte at a time, each byte just inside the wait limit,
// cannot keep a receive going: the limit holds for the whole header or body.
#include "link/ByteOrder.h"
#include "link/LinkCipher.h"
#include "link/StbLink.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace bw::link;
using namespace std::chrono_literals;

namespace {

// Sends `bytes` one at a time with `gap` between them until done or stopped.
class TricklePeer {
public:
    // The thread starts inside the member initializer. m_stop is declared before m_thread, so the
    // flag already exists when the lambda first reads it. Each gap is slept in 10 ms steps, so the
    // destructor's stop takes effect within about 10 ms. MSG_NOSIGNAL keeps a closed far end from
    // raising SIGPIPE, and any failed send ends the thread.
    TricklePeer(int fd, std::vector<uint8_t> bytes, std::chrono::milliseconds gap)
        : m_thread([this, fd, bytes = std::move(bytes), gap] {
            for (uint8_t b : bytes) {
                if (m_stop || ::send(fd, &b, 1, MSG_NOSIGNAL) != 1)
                    return;
                for (auto slept = 0ms; slept < gap && !m_stop; slept += 10ms)
                    std::this_thread::sleep_for(10ms);
            }
        })
    {
    }
    // The peer is always joined before the test closes the link's socket or its own end.
    ~TricklePeer()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
};

// Builds one enciphered body piece as the link expects to read it. The head holds kBodyPiece, the
// cipher length n and 1, and the 16-byte block at offset 6 is also the start of the key. The
// output is sized for the padded length and then trimmed to the n bytes encipherPiece actually
// wrote.
std::vector<uint8_t> envelopeFor(size_t plainLength)
{
    const KeyBlock block {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    CipherKey key {};
    std::copy(block.begin(), block.end(), key.begin());
    std::vector<uint8_t> plain(plainLength, 'x');
    std::vector<uint8_t> out(kEnvelopeHead + paddedLength(plainLength));
    const int n = encipherPiece(key, plain, out.data() + kEnvelopeHead, false);
    bw::storeBe16(out.data(), kBodyPiece);
    bw::storeBe16(out.data() + 2, uint16_t(n));
    bw::storeBe16(out.data() + 4, 1);
    std::copy(block.begin(), block.end(), out.begin() + 6);
    out.resize(kEnvelopeHead + size_t(n));
    return out;
}

} // namespace

// In every failing case each byte arrives well inside the wait, but the whole piece cannot. For
// example, 3992 bytes at 100 ms each would take minutes, yet the receive must give up soon after
// its 300 ms. The last case trickles a header with short gaps under a 2000 ms limit and must
// succeed.
TEST(SlowPeer, TrickledPieceEndsAtTheOverallDeadline)
{
    const struct {
        const char* what;
        bool enciphered;
        size_t size; // what the link asks for
        std::vector<uint8_t> bytes; // what the peer trickles
        std::chrono::milliseconds gap;
        std::chrono::milliseconds wait;
        bool succeeds;
        std::chrono::milliseconds atMost; // the receive returns within this
    } cases[] = {
        {"header, plain", false, kHeaderSize, std::vector<uint8_t>(kHeaderSize, 1), 250ms, 400ms, false, 1500ms},
        {"3992-byte body, plain", false, 3992, std::vector<uint8_t>(3992, 2), 100ms, 300ms, false, 3000ms},
        {"enciphered body", true, 64, envelopeFor(64), 100ms, 300ms, false, 1500ms},
        {"header inside the limit", false, kHeaderSize, std::vector<uint8_t>(kHeaderSize, 3), 30ms, 2000ms, true, 1500ms},
    };
    for (const auto& c : cases) {
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        LinkContext ctx;
        // keyVersion 2 only matters for the enciphered case; setEncrypted switches the cipher on
        // or off for each case.
        ctx.keyVersion = 2;
        StbLink link(ctx);
        link.adoptSocket(fds[0]);
        link.setEncrypted(c.enciphered);
        std::vector<uint8_t> buffer(c.size);
        int rc = 0;
        std::chrono::steady_clock::duration took {};
        {
            TricklePeer peer(fds[1], c.bytes, c.gap);
            const auto start = std::chrono::steady_clock::now();
            rc = link.Receive(buffer.data(), buffer.size(), c.wait);
            took = std::chrono::steady_clock::now() - start;
        }
        EXPECT_EQ(rc, c.succeeds ? 0 : -1) << c.what;
        EXPECT_LT(took, c.atMost) << c.what;
        if (!c.succeeds) {
            // The receive may not give up early either. 20 ms of slack allows for timer jitter.
            EXPECT_GE(took, c.wait - 20ms) << c.what << ": the stated limit still applies";
        }
        link.Close();
        ::close(fds[1]);
    }
}

// The test takes the semaphore itself, as a send would. A header that trickles past the 300 ms
// limit must still return null promptly and release it.
TEST(SlowPeer, ResponseHeaderFailsAndReleasesTheLock)
{
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    LinkContext ctx;
    StbLink link(ctx);
    link.adoptSocket(fds[0]);
    {
        TricklePeer peer(fds[1], std::vector<uint8_t>(kHeaderSize, 7), 200ms);
        ctx.transactionSemaphore.acquire(); // as SendCommand leaves it
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(link.ReceiveHeader(300ms), nullptr);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1200ms);
        EXPECT_TRUE(ctx.transactionSemaphore.isFree());
    }
    link.Close();
    ::close(fds[1]);
}
