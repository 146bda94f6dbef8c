// The partition upgrade: which partitions are refused or warned about, the 388-byte request
// byte by byte, and the STB's upgrade information saved anew.
#include "production/station/MtdUpgrade.h"
#include "common/SimFixture.h"
#include "common/TempDir.h"
#include "link/CommandCatalogue.h"
#include "production/station/StationTexts.h"

using namespace bw;
using namespace bw::production;
namespace cmd = bw::link::cmd;

namespace bwtest {
namespace {

TEST(MtdUpgrade, PartitionRules)
{
    // Partitions outside 1..9 ask the user to choose a partition, and 4, 5, 7 and 9 are refused
    // with a message. Partitions 1, 2, 3 and 6 always carry a warning in these cases, and the STB
    // kind decides whether they are allowed or silently refused; for example, 2 is allowed for
    // kind 0 but not for kind 1.
    const struct {
        int partition;
        int stbKind;
        bool allowed;
        const char* refusal; // nullptr: none (allowed, or refused silently)
        bool warned;
    } cases[] = {
        {0, 0, false, station_text::MtdChoosePartition, false},
        {10, 0, false, station_text::MtdChoosePartition, false},
        {-1, 0, false, station_text::MtdChoosePartition, false},
        {4, 0, false, station_text::MtdDoNotUpgrade, false},
        {5, 0, false, station_text::MtdDoNotUpgrade, false},
        {7, 0, false, station_text::MtdDoNotUpgrade, false},
        {9, 0, false, station_text::MtdDoNotUpgrade, false},
        {1, 0, true, nullptr, true},
        {1, 2, true, nullptr, true},
        {2, 0, true, nullptr, true},
        {2, 1, false, nullptr, true},
        {6, 2, false, nullptr, true},
        {6, 4, true, nullptr, true},
        {3, 4, false, nullptr, true},
        {3, 5, false, nullptr, true},
        {3, 1, true, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "partition " << c.partition << " kind " << c.stbKind);
        const PartitionRule r = partitionRule(c.partition, c.stbKind);
        EXPECT_EQ(r.allowed, c.allowed);
        EXPECT_EQ(r.refusal.has_value(), c.refusal != nullptr);
        // Texts are compared only when both sides have one; a mismatch in presence has already
        // failed the check above.
        if (c.refusal && r.refusal) {
            EXPECT_STREQ(r.refusal->source, c.refusal);
        }
        EXPECT_EQ(r.warning.has_value(), c.warned);
    }
    // Partitions 1, 2 and 6 each get a warning text of their own.
    EXPECT_STREQ(partitionRule(1, 0).warning->source, station_text::MtdWarnBoot);
    EXPECT_STREQ(partitionRule(2, 0).warning->source, station_text::MtdWarnSafe);
    EXPECT_STREQ(partitionRule(6, 0).warning->source, station_text::MtdWarnWhole);
}

TEST(MtdUpgrade, PayloadBytes)
{
    // The expected request starts with the URL at offset 0, padded with zeros. Offsets 256..259
    // hold the partition as a little-endian 32-bit number, so 0x01020304 becomes 04 03 02 01, and
    // the last 128 bytes are zero, 388 bytes in all.
    const QByteArray url = "http://192.168.1.2:90/img/boot.bin";
    QByteArray expected(388, '\0');
    expected.replace(0, url.size(), url);
    expected[256] = 0x04;
    expected[257] = 0x03;
    expected[258] = 0x02;
    expected[259] = 0x01;
    EXPECT_EQ(mtdPayload(url, 0x01020304), expected);

    // A URL of 300 characters keeps 255 of them and its terminating zero.
    const QByteArray longUrl(300, 'u');
    const QByteArray p = mtdPayload(longUrl, 3);
    ASSERT_EQ(p.size(), 388);
    EXPECT_EQ(p.left(255), QByteArray(255, 'u'));
    EXPECT_EQ(p.at(255), '\0');
    // Partition 3 occupies the same four bytes, low byte first.
    EXPECT_EQ(p.mid(256, 4), QByteArray("\x03\x00\x00\x00", 4));
    EXPECT_EQ(p.mid(260), QByteArray(128, '\0'));
}

class MtdExchange : public SimFixture { };

TEST_F(MtdExchange, RequestCarriesThePayloadAndFollowsTheAnswer)
{
    // A result of 0 gives Done. A nonzero result, or no answer within the wait, both end as
    // ReceiveFailed.
    const struct {
        const char* name;
        std::optional<uint32_t> result; // none: the STB does not answer
        MtdStep step;
    } cases[] = {
        {"accepted", 0u, MtdStep::Done},
        {"refused", 1u, MtdStep::ReceiveFailed},
        {"no answer", std::nullopt, MtdStep::ReceiveFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stbsim::SimProfile p;
        if (c.result)
            p.results[cmd::UpgradeMtd] = *c.result;
        else
            p.faults.silent.push_back(cmd::UpgradeMtd);
        startSim(p);
        // The short wait keeps the case with no answer quick.
        ctx.defaultWait = std::chrono::milliseconds(300);
        connect();
        EXPECT_EQ(requestMtdUpgrade(*link, "http://x/y.bin", 6), c.step);
        const auto in = received();
        // Exactly one message reaches the box in every case, so the request is sent once and not
        // repeated after a failure.
        ASSERT_EQ(in.size(), 1u);
        EXPECT_EQ(in[0].code, cmd::UpgradeMtd);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(in[0].body.data()), qsizetype(in[0].body.size())),
            mtdPayload("http://x/y.bin", 6));
        link->Close();
        sim->stop();
    }
}

TEST_F(MtdExchange, UpgradeInfoIsWrittenAnew)
{
    stbsim::SimProfile p;
    p.upgradeInfo = "mtd6: 100% written\r\n";
    startSim(p);
    connect();
    TempDir dir;
    // A 500-byte old file, longer than the new information, shows that the file is replaced from
    // the start and truncated rather than appended to or partly overwritten.
    dir.write(QString::fromLatin1(kUpgradeInfoFile), QByteArray(500, 'x'));
    const QString path = dir.path(QString::fromLatin1(kUpgradeInfoFile));
    EXPECT_EQ(fetchUpgradeInfo(*link, path), MtdStep::Done);
    EXPECT_EQ(dir.read(QString::fromLatin1(kUpgradeInfoFile)), QByteArray("mtd6: 100% written\r\n"));
    QString error;
    // A path inside a missing folder gives FileFailed and fills the optional error text.
    EXPECT_EQ(fetchUpgradeInfo(*link, dir.path(QStringLiteral("no/such/dir/info.txt")), &error), MtdStep::FileFailed);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace bwtest
