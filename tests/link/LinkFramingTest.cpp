// The link's bytes on the wire, seen from a raw socket peer.
#include "link/ByteOrder.h"
#include "link/CommandCatalogue.h"
#include "link/LinkCipher.h"
#include "link/StbLink.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <thread>

using namespace bw::link;
using namespace std::chrono_literals;

namespace {

// socketpair gives a connected pair. fds[0] goes to the link, and fds[1] is the raw peer the tests
// read and write. A short defaultWait keeps the timeout cases quick.
class RawPeer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        ctx.defaultWait = 300ms;
        link.adoptSocket(fds[0]);
    }
    void TearDown() override
    {
        link.Close();
        ::close(fds[1]);
    }
    // Reads until n bytes arrive or recv reports end or error. The result is cut to what actually
    // came, so a size check exposes a short write.
    QByteArray readPeer(size_t n)
    {
        QByteArray out(qsizetype(n), 0);
        size_t got = 0;
        while (got < n) {
            const ssize_t r = ::recv(fds[1], out.data() + got, n - got, 0);
            if (r <= 0)
                break;
            got += size_t(r);
        }
        out.resize(qsizetype(got));
        return out;
    }
    void writePeer(const QByteArray& b) { ASSERT_EQ(::send(fds[1], b.constData(), size_t(b.size()), 0), b.size()); }
    // An envelope as an STB would send it, enciphered with `block`.
    QByteArray envelope(uint16_t kind, const QByteArray& plain, const KeyBlock& block)
    {
        CipherKey key{};
        std::copy(block.begin(), block.end(), key.begin());
        std::vector<uint8_t> cipher(plain.size() + 8);
        const int n = encipherPiece(key, std::span(reinterpret_cast<const uint8_t*>(plain.constData()), size_t(plain.size())),
                                    cipher.data(), false);
        QByteArray env(24, 0);
        bw::storeBe16(reinterpret_cast<uint8_t*>(env.data()), kind);
        bw::storeBe16(reinterpret_cast<uint8_t*>(env.data()) + 2, uint16_t(n));
        bw::storeBe16(reinterpret_cast<uint8_t*>(env.data()) + 4, 1);
        std::copy(block.begin(), block.end(), env.begin() + 6);
        env.append(reinterpret_cast<const char*>(cipher.data()), n);
        return env;
    }

    int fds[2] = {-1, -1};
    LinkContext ctx;
    StbLink link{ctx};
};

// These are the same bytes as the first key in CipherTest's known answers, so ciphertexts under
// this block can be compared with those.
const KeyBlock kStbBlock{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

} // namespace

TEST_F(RawPeer, HeaderOnlyCommandIsEightBigEndianBytes)
{
    // A header-only command with a null body puts just the 8-byte header on the wire. Its last
    // four bytes carry the length, 1 here.
    ASSERT_EQ(link.SendCommand(cmd::SelfCheck, 1, nullptr), 0);
    EXPECT_EQ(readPeer(8).toHex(), "0040000000000001");
}

TEST_F(RawPeer, PasswordTravelsAsHeaderAndDigits)
{
    // The six digits follow the header directly and unenciphered, with the length 6 in the
    // header's last bytes.
    ASSERT_EQ(link.SendCommand(cmd::SystemPassword, 6, "123456"), 0);
    EXPECT_EQ(readPeer(14), QByteArray::fromHex("0001000000000006") + "123456");
}

TEST_F(RawPeer, NextCommandCarriesThePaddingOfTheLastResponseHeader)
{
    ASSERT_EQ(link.SendCommand(cmd::QueryStbType, 0, nullptr), 0);
    readPeer(8);
    // The response carries abcd in bytes 2 and 3. The next request's header must repeat them after
    // its own code.
    writePeer(QByteArray::fromHex("0800abcd00000000"));
    const CommandHeader* h = link.ReceiveHeader();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->code, 2048);
    ASSERT_EQ(link.SendCommand(cmd::ReadVlan, 0, nullptr), 0);
    EXPECT_EQ(readPeer(8).toHex(), "100aabcd00000000");
}

TEST_F(RawPeer, EnvelopeSizesAndHead)
{
    link.setEncrypted(true);
    ctx.keyVersion = 2;
    ctx.setKeyBlock(kStbBlock);
    ASSERT_EQ(link.SendCommand(cmd::ReadBasicConfig, 0, nullptr), 0);
    // 40 bytes are a 24-byte head plus one 8-byte header padded to 16 cipher bytes, which is why N
    // reads 16 in the head.
    const QByteArray head = readPeer(40);
    ASSERT_EQ(head.size(), 40);
    EXPECT_EQ(head.left(6).toHex(), "100100100001");
    EXPECT_EQ(head.mid(6, 16), QByteArray(reinterpret_cast<const char*>(kStbBlock.data()), 16));
    EXPECT_EQ(head.mid(22, 2).toHex(), "0000");
    // This equals CipherTest's first known answer, because kStbBlock and the plain header are the
    // same.
    EXPECT_EQ(head.mid(24).toHex(), "bb8cc8c906ed516a13a6e6ad366b6b36"); // 00400000 00000000 + pad
    // The ReadBasicConfig send took the transaction lock, and no response header will arrive to
    // free it. Releasing it by hand lets the next command go out.
    ctx.transactionSemaphore.release();

    std::vector<uint8_t> record(3992, 0x5a);
    // The send runs on its own thread so the main thread can read the peer end while it is under
    // way. 3992 record bytes pad to 4000 cipher bytes.
    std::thread sender([&] { EXPECT_EQ(link.SendCommand(cmd::WriteBasicConfig, 3992, record.data()), 0); });
    EXPECT_EQ(readPeer(40).size(), 40);
    const QByteArray body = readPeer(24 + 4000);
    sender.join();
    ASSERT_EQ(body.size(), 24 + 4000);
    EXPECT_EQ(body.left(6).toHex(), "10100fa00001"); // kind 4112, N 4000, 1
}

TEST_F(RawPeer, ReceivedEnvelopeReplacesTheKeyBlockAndIsDecipheredWithIt)
{
    link.setEncrypted(true);
    ctx.keyVersion = 2;
    writePeer(envelope(kHeaderPiece, QByteArray::fromHex("0800000000000005"), kStbBlock));
    writePeer(envelope(kBodyPiece, "MODEL", kStbBlock));
    // Nothing was sent, so the lock that ReceiveHeader frees is taken here by hand, as a request
    // would have taken it.
    ctx.transactionSemaphore.acquire();
    const CommandHeader* h = link.ReceiveHeader();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->code, 2048);
    EXPECT_EQ(h->length, 5u);
    // The key block carried in the received head now becomes the context's block.
    EXPECT_EQ(ctx.keyBlock(), kStbBlock);
    char text[8] = {};
    ASSERT_EQ(link.Receive(text, 5), 0);
    EXPECT_STREQ(text, "MODEL");
}

TEST_F(RawPeer, KeyVersionThreeUsesTheInstallationSecretBothWays)
{
    link.setEncrypted(true);
    ctx.keyVersion = 3;
    ctx.setKeyV3Secret("Boxwright-KeyV3!");
    ASSERT_EQ(link.SendCommand(cmd::QueryStbType, 0, nullptr), 0); // 04 00 00 00 00 00 00 00
    // The same key and plain as CipherTest's second known answer give the same ciphertext.
    EXPECT_EQ(readPeer(40).mid(24).toHex(), "ac6b151fac4f7efd38bed02acac1b479");
    KeyBlock secret{};
    std::memcpy(secret.data(), "Boxwright-KeyV3!", 16);
    KeyBlock other{};
    other.fill(0x42); // the head's key block is not used with version 3
    // The envelope is built with the secret, and then its head block is overwritten. Deciphering
    // therefore succeeds only if the head's block is ignored.
    QByteArray env = envelope(kHeaderPiece, QByteArray::fromHex("0008000000000000"), secret);
    std::copy(other.begin(), other.end(), env.begin() + 6);
    writePeer(env);
    const CommandHeader* h = link.ReceiveHeader();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->code, 8);
}

TEST_F(RawPeer, TransactionLockSpansRequestToResponseHeader)
{
    // KeepAlive expects no response, so it leaves the lock free. QueryStbType holds it until
    // ReceiveHeader returns, whether that call fails or succeeds.
    ASSERT_EQ(link.SendCommand(cmd::KeepAlive, 0, nullptr), 0);
    EXPECT_TRUE(ctx.transactionSemaphore.isFree());

    ASSERT_EQ(link.SendCommand(cmd::QueryStbType, 0, nullptr), 0);
    EXPECT_FALSE(ctx.transactionSemaphore.isFree());
    EXPECT_EQ(link.ReceiveHeader(100ms), nullptr); // nothing arrives: fails, still releases
    EXPECT_TRUE(ctx.transactionSemaphore.isFree());

    ASSERT_EQ(link.SendCommand(cmd::QueryStbType, 0, nullptr), 0);
    writePeer(QByteArray::fromHex("0800000000000000"));
    EXPECT_NE(link.ReceiveHeader(), nullptr);
    EXPECT_TRUE(ctx.transactionSemaphore.isFree());
}

TEST_F(RawPeer, FailedSendReleasesTheLock)
{
    // Once the socket is closed, both a header-only send and one with a body fail with -1 and must
    // not keep the lock.
    link.Close();
    EXPECT_EQ(link.SendCommand(cmd::QueryStbType, 0, nullptr), -1);
    EXPECT_TRUE(ctx.transactionSemaphore.isFree());
    EXPECT_EQ(link.SendCommand(cmd::SystemPassword, 6, "123456"), -1);
    EXPECT_TRUE(ctx.transactionSemaphore.isFree());
}

TEST_F(RawPeer, TimeoutZeroMeansTheDefaultWait)
{
    char buf[8];
    auto start = std::chrono::steady_clock::now();
    // With defaultWait at 300ms, a zero timeout waits about that long. The lower bound of 280ms
    // allows for timer slack.
    EXPECT_EQ(link.Receive(buf, 8, 0), -1);
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 280ms);
    EXPECT_LT(waited, 2s);

    start = std::chrono::steady_clock::now();
    EXPECT_EQ(link.Receive(buf, 8, 1), -1); // a given number of seconds wins over the default
    waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 950ms);
    EXPECT_LT(waited, 3s);
}

TEST_F(RawPeer, PeerClosingMidBodyFailsTheReceive)
{
    // The peer sends 100 bytes and then ends its side, so a 3992-byte receive can never complete.
    writePeer(QByteArray(100, 'x'));
    ::shutdown(fds[1], SHUT_WR);
    std::vector<char> buf(3992);
    EXPECT_EQ(link.Receive(buf.data(), buf.size()), -1);
}

TEST_F(RawPeer, BrokenEnvelopesAreRefused)
{
    link.setEncrypted(true);
    ctx.keyVersion = 2;
    const QByteArray good = envelope(kHeaderPiece, QByteArray::fromHex("0800000000000000"), kStbBlock);
    // withN keeps a valid envelope and changes only N. Each case then differs from good in one
    // field.
    auto withN = [&](uint16_t n) {
        QByteArray e = good;
        bw::storeBe16(reinterpret_cast<uint8_t*>(e.data()) + 2, n);
        return e;
    };
    QByteArray unknownKind = good;
    unknownKind[0] = 0x22;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"N of 0", withN(0)},
        {"N above 5000", withN(5008)},
        {"N not whole blocks", withN(12)},
        {"N longer than what arrives", withN(64)},
        {"unknown kind only", unknownKind},
        {"head cut short", good.left(10)},
    };
    for (const auto& c : cases) {
        int pair[2];
        // Every case gets a fresh pair, so leftover bytes or the end-of-stream from the previous
        // case cannot affect it.
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        link.adoptSocket(pair[0]);
        link.setEncrypted(true);
        ::send(pair[1], c.bytes.constData(), size_t(c.bytes.size()), 0);
        ::shutdown(pair[1], SHUT_WR);
        char buf[8];
        EXPECT_EQ(link.Receive(buf, sizeof buf, 200ms), -1) << c.what;
        ::close(pair[1]);
    }
}

TEST_F(RawPeer, UnknownHeadsAreSkippedWithinTheCallsBudget)
{
    link.setEncrypted(true);
    ctx.keyVersion = 2;
    QByteArray junk(24, 0);
    // The head has an unknown kind and zeros elsewhere. The valid body envelope behind it must
    // still be read, unlike the "unknown kind only" case above, where nothing follows and the
    // receive fails.
    junk[0] = 0x22;
    writePeer(junk + envelope(kBodyPiece, QByteArray(64, 'r'), kStbBlock));
    std::vector<char> buf(64);
    ASSERT_EQ(link.Receive(buf.data(), buf.size()), 0);
    EXPECT_EQ(QByteArray(buf.data(), 64), QByteArray(64, 'r'));
}

TEST_F(RawPeer, CloseLeavesTheEncipheredModeAndTheSession)
{
    link.setEncrypted(true);
    // The session flag is set by hand. Close must reset it to 0 along with the enciphered mode.
    ctx.connectedFlag = 1;
    link.Close();
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(link.isEncrypted());
    EXPECT_EQ(ctx.connectedFlag.load(), 0);
}
