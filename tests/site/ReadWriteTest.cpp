// Reading and writing the whole configuration against the simulated STB: the exchanges on the
// wire, the gates, the empty-record rule, the read-back comparison.
#include "SiteFixture.h"

#include "common/TempDir.h"

#include "SimRecords.h"
#include "common/Translations.h"
#include "config/ImportExport.h"
#include "config/IniFile.h"
#include "config/Record.h"
#include "link/ByteOrder.h"
#include "link/CommandCatalogue.h"
#include "site/ConfigRead.h"
#include "site/ConfigWrite.h"
#include "site/SiteTexts.h"
#include "site/WriteGateTexts.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace bw;
using namespace bw::site;
using namespace bwtest;
namespace t = bw::site::site_text;
namespace cmd = bw::link::cmd;
using Codes = std::vector<uint16_t>;

namespace {

// Wraps a site text in the error form that the reporter's recorded messages are compared against,
// under the site text context.
QString siteError(const char* s)
{
    return error(t::kContext, s);
}
// Info counterpart of siteError, used for the success messages ReadDone, WriteDone and
// WriteRewritten.
QString siteInfo(const char* s)
{
    return info(t::kContext, s);
}

// A simulated STB holding the configuration given as JSON records of keys and values, e.g.
// R"({"Basic": {"IPVersion": 1}, "Vlan": {"VLANID_Dhcp": 7}})". Every record is present.
stbsim::SimProfile configured(const char* json, uint32_t passwordAnswer = 0)
{
    stbsim::SimProfile p;
    p.passwordAnswer = passwordAnswer;
    QJsonObject config = QJsonDocument::fromJson(QByteArray(json)).object();
    QJsonObject basic = config.value(QStringLiteral("Basic")).toObject();
    // A MAC address is filled in unless the JSON gives one. NoMacAddressNothingSent clears it in
    // the store instead, so that the write stops with MacEmpty.
    if (!basic.contains(QStringLiteral("MacAddr")))
        basic.insert(QStringLiteral("MacAddr"), QStringLiteral("00:11:22:33:44:55"));
    config.insert(QStringLiteral("Basic"), basic);
    // Each record that the JSON leaves out is added as an empty object. A test that needs a record
    // missing erases it from p.records after this call, as EmptyRecordElsewhereWaitsForTheBody
    // does for the VLAN record.
    for (const char* name : {"Ipv6", "Acs", "Vlan", "VideoPhone", "Sip", "Unicom"})
        if (!config.contains(QLatin1String(name)))
            config.insert(QLatin1String(name), QJsonObject {});
    std::string error;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void. A failed load is reported with the loader's error text, and the profile is still
    // returned.
    EXPECT_TRUE(stbsim::loadConfiguration(config, p, error)) << error;
    return p;
}

class ReadWrite : public SiteFixture {
protected:
    // Builds a fresh ConfigReader on every call and destroys the previous one. The store lives in
    // the fixture, so a later reader or writer sees what an earlier read put there, as the two
    // productionRead calls in ProductionReadUpdatesNoPage rely on.
    ConfigReader& reader()
    {
        m_reader = std::make_unique<ConfigReader>(*link, store, state, reporter);
        return *m_reader;
    }
    // Like reader(), but the writer also gets the fixture's clock. Its pauses are recorded there
    // and checked, for example the kAnswerPause then kReadBackPause pair in
    // PlainWriteSendsNetType2AsZeroThenReadsBack.
    ConfigWriter& writer()
    {
        m_writer = std::make_unique<ConfigWriter>(*link, store, state, reporter, clock);
        return *m_writer;
    }
    // Reads the STB's configuration and forgets the exchanges and messages so far.
    void readFirst()
    {
        // On failure the reporter's events are joined and printed, so the reason for a failed read
        // shows in the test log.
        ASSERT_TRUE(reader().ReadStbConfiguration()) << reporter.events().join(u'\n').toStdString();
        // Clearing both the messages and the trace means a write test's first recorded exchange is
        // the writer's own ReadBasicConfig (the TVStandard read), which WriteScenario checks as
        // wire.front().
        reporter.clear();
        trace().clear();
    }
    // Shared by every reader and writer the fixture creates: the read fills it, tests edit it, and
    // the write sends from it.
    config::ConfigStore store;
    // Owning the last reader and writer keeps the references returned by reader() and writer()
    // valid until the next call replaces them.
    std::unique_ptr<ConfigReader> m_reader;
    std::unique_ptr<ConfigWriter> m_writer;
};

// ---- Reading

struct ReadCase {
    const char* name;
    const char* configuration;
    // Command codes the STB received, in the order sent.
    Codes wire;
    // Expected store.flags after the read, compared in this order with VlanOn, VlanMode,
    // g_iStbType, SipOn and UnicomOn.
    int vlanOn, vlanMode, stbType, sipOn, unicomOn;
};
// Test output names the case instead of dumping its bytes.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

// One ReadCase per instance. PrintTo above makes gtest show the case name instead of the struct's
// bytes.
class ReadScenario : public ReadWrite, public ::testing::WithParamInterface<ReadCase> { };

TEST_P(ReadScenario, GatesDecideTheExchanges)
{
    const ReadCase& c = GetParam();
    openSession(configured(c.configuration));
    EXPECT_TRUE(reader().ReadStbConfiguration());
    // A successful read shows exactly one message, ReadDone, and no errors.
    EXPECT_EQ(reporter.messages(), QStringList {siteInfo(t::ReadDone)});
    EXPECT_EQ(receivedCodes(), c.wire);
    // Comparing the five flags as two arrays prints all of them on a mismatch, not only the first
    // that differs.
    const auto& f = store.flags;
    EXPECT_EQ((std::array {f.VlanOn, f.VlanMode, f.g_iStbType, f.SipOn, f.UnicomOn}),
        (std::array {c.vlanOn, c.vlanMode, c.stbType, c.sipOn, c.unicomOn}));
    // configLoaded is set only once the whole read has succeeded;
    // InvalidIpVersionStopsWithTheLinkOpen checks that it stays false after a stopped read.
    EXPECT_TRUE(state.configLoaded.load());
}

// Worked cases: with no supplier only the basic record is read. VPHSupplier 1 reads VideoPhone and
// then Sip, with g_iStbType 1 and SipOn 0. VLanSupplier 2 reads the VLAN record but gives VlanOn 0
// and VlanMode 2. TVMSSupplier 2 reads Sip with SipOn 1. IPVersion 2 adds ReadIpv6, and
// OperatorsCode 2 with MarketCode "100" adds ReadUnicom. Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Read, ReadScenario,
    ::testing::Values(ReadCase {"NoSupplierOneExchange", "{}", {cmd::ReadBasicConfig}, 0, 0, 0, 0, 0},
        ReadCase {"VideophoneWithoutTvmsReadsSipToo", R"({"Basic": {"VPHSupplier": 1}})",
            {cmd::ReadBasicConfig, cmd::ReadVideoPhone, cmd::ReadSip}, 0, 0, 1, 0, 0},
        ReadCase {"Vlan2ReadsButLeavesVlanOff", R"({"Basic": {"VLanSupplier": 2}})", {cmd::ReadBasicConfig, cmd::ReadVlan}, 0, 2,
            0, 0, 0},
        ReadCase {"Tvms2ReadsSip", R"({"Basic": {"TVMSSupplier": 2}})", {cmd::ReadBasicConfig, cmd::ReadSip}, 0, 0, 0, 1, 0},
        ReadCase {"EverySupplier",
            R"({"Basic": {"IPVersion": 2, "AcsSupplier": 1, "VLanSupplier": 1, "VPHSupplier": 2, "TVMSSupplier": 1,
                     "OperatorsCode": 2, "MarketCode": "100"}})",
            {cmd::ReadBasicConfig, cmd::ReadIpv6, cmd::ReadAcs, cmd::ReadVlan, cmd::ReadVideoPhone, cmd::ReadSip,
                cmd::ReadUnicom},
            1, 1, 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadWrite, UnicomMarketCodes)
{
    // With OperatorsCode 2, market codes "1", "100" and "1000" lead to a Unicom read; "11", "0",
    // "1001" and "2" do not.
    const std::pair<const char*, bool> cases[]
        = {{"11", false}, {"0", false}, {"1001", false}, {"2", false}, {"1", true}, {"100", true}, {"1000", true}};
    for (const auto& [market, read] : cases) {
        SCOPED_TRACE(market);
        // The market code is spliced into the JSON as a string value.
        const std::string json = std::string(R"({"Basic": {"OperatorsCode": 2, "MarketCode": ")") + market + "\"}}";
        openSession(configured(json.c_str()));
        EXPECT_TRUE(reader().ReadStbConfiguration());
        EXPECT_EQ(receivedCodes(), (read ? Codes {cmd::ReadBasicConfig, cmd::ReadUnicom} : Codes {cmd::ReadBasicConfig}));
        // Each iteration closes the session, link and simulator, so the next openSession starts
        // from a closed link and a stopped simulator.
        session.reset();
        link->Close();
        sim->stop();
    }
}

TEST_F(ReadWrite, AnnouncedLength4032WaitsFor4160BytesAndKeeps4032)
{
    // The STB sends 4160 bytes but announces 4032: what lies past 4032 is not its record.
    stbsim::SimProfile p
        = configured(R"({"Basic": {"DRMSupplier": 3, "CA_Company": "Verimatrix", "pVksAddrAndPort": "stale:1"}})");
    // The basic answer announces 4032 bytes. The reader must take all 4160 bytes off the stream
    // but keep only 4032, so pVksAddrAndPort, which the profile set to "stale:1", must read back
    // empty.
    p.basicAnnouncedLength = 4032;
    openSession(p);
    ASSERT_TRUE(reader().ReadStbConfiguration());
    // DRMSupplier 3 comes from the record itself, and basicFor(3) views the basic bytes in that
    // layout.
    EXPECT_EQ(store.drmSupplier, 3);
    EXPECT_EQ(store.live.basicFor(3).text("CA_Company"), QByteArray("Verimatrix"));
    EXPECT_EQ(store.live.basicFor(3).text("pVksAddrAndPort"), QByteArray());
}

TEST_F(ReadWrite, Ipv6BoxExportsItsIpv6Section)
{
    openSession(configured(R"({"Basic": {"IPVersion": 1},
        "Ipv6": {"IpAddrIPV6": "2001:db8::5", "DNSIPV6": "2001:db8::53", "PrefixLength": 64}})"));
    ASSERT_TRUE(reader().ReadStbConfiguration());
    EXPECT_EQ(store.flags.Ipv6On, 1);
    TempDir dir;
    const QString path = dir.path(QStringLiteral("ipv6.ini"));
    // The export's path chooser returns the temp path directly; 0 is the success result asserted
    // here.
    ASSERT_EQ(config::ExportParameterIni(
                  store, [&]() -> std::optional<QString> { return path; }, reporter),
        0);
    config::IniFile ini;
    ASSERT_TRUE(ini.load(path));
    EXPECT_EQ(ini.readText("IPV6", "IpAddrIPV6", "", 48), "2001:db8::5");
    EXPECT_EQ(ini.readText("IPV6", "DNSIPV6", "", 48), "2001:db8::53");
    EXPECT_EQ(ini.readInteger("IPV6", "PrefixLength", 0), 64);

    // A box without IPv6 leaves the flag off again.
    session.reset();
    sim->stop();
    openSession(configured("{}"));
    ASSERT_TRUE(reader().ReadStbConfiguration());
    EXPECT_EQ(store.flags.Ipv6On, 0);
}

TEST_F(ReadWrite, FailedReadKeepsTheLayoutOfTheResponseLength)
{
    stbsim::SimProfile p = configured(R"({"Basic": {"DRMSupplier": 7, "VLanSupplier": 1}})");
    // The VLAN answer comes back with a wrong code after the basic record was read, so the read
    // fails partway.
    p.faults.wrongCode[cmd::ReadVlan] = 7;
    openSession(p);
    // A shorter wait keeps the failing exchange from holding the test for the default time.
    ctx.defaultWait = std::chrono::milliseconds(300);
    EXPECT_FALSE(reader().ReadStbConfiguration());
    // The DRM supplier taken from the basic record stays in the store after the later VLAN step
    // fails.
    EXPECT_EQ(store.drmSupplier, 7);
}

TEST_F(ReadWrite, AllSixInstancesShareTheBasicBlock)
{
    // Password answer 2 makes the link enciphered (see Answer2EnciphersWithoutKeepAlive), so this
    // read runs over an enciphered link.
    openSession(configured(R"({"Basic": {"DRMSupplier": 7, "HomePage": "http://portal/", "SVR_Num": 2}})", 2));
    ASSERT_TRUE(reader().ReadStbConfiguration());
    EXPECT_EQ(store.drmSupplier, 7);
    // With DRMSupplier 7 the basic record is 4380 bytes long.
    EXPECT_EQ(store.live.basicFor(7).size(), 4380u);
    EXPECT_EQ(store.live.basicFor(7).integer("SVR_Num"), 2);
    // The first kBasicBlockLength bytes must be identical in every instance of store.live.basic.
    // That is why basicFor(0) also sees the HomePage written for layout 7.
    const auto block = store.live.basicFor(7).bytes().first(config::kBasicBlockLength);
    for (const auto& instance : store.live.basic)
        EXPECT_TRUE(std::equal(block.begin(), block.end(), instance.bytes().begin()));
    EXPECT_EQ(store.live.basicFor(0).text("HomePage"), QByteArray("http://portal/"));
}

TEST_F(ReadWrite, InvalidIpVersionStopsWithTheLinkOpen)
{
    // IPVersion 3 is refused after the basic record. AcsSupplier 1 is set to show that the ACS
    // read never starts.
    openSession(configured(R"({"Basic": {"IPVersion": 3, "AcsSupplier": 1}})"));
    EXPECT_FALSE(reader().ReadStbConfiguration());
    EXPECT_EQ(reporter.messages(), QStringList {siteError(t::IpVersionInvalid)});
    EXPECT_EQ(receivedCodes(), Codes {cmd::ReadBasicConfig});
    EXPECT_TRUE(link->isOpen());
    EXPECT_FALSE(state.configLoaded.load());
}

TEST_F(ReadWrite, EmptyRecordAtTheFactoryAddressEndsTheRead)
{
    openSession(); // no records at all
    // At the factory address an STB with no basic record ends the read at once with
    // BasicNullDefault, and the link is left open.
    state.setAddress(QString::fromLatin1(kFactoryStbAddress));
    EXPECT_FALSE(reader().ReadStbConfiguration());
    EXPECT_EQ(reporter.messages(), QStringList {siteError(t::BasicNullDefault)});
    EXPECT_TRUE(link->isOpen());
}

TEST_F(ReadWrite, EmptyRecordElsewhereWaitsForTheBody)
{
    stbsim::SimProfile p = configured(R"({"Basic": {"VLanSupplier": 1}})");
    // With the VLAN record erased while VLanSupplier is 1, the reader waits for a body that never
    // comes. It shows VlanNotExist and then VlanReceiveFail, closes the link and refreshes the
    // page to DisconnectedLook.
    p.records.erase(cmd::ReadVlan);
    openSession(p);
    // Bounds the wait for the missing body so the test stays short.
    ctx.defaultWait = std::chrono::milliseconds(200);
    EXPECT_FALSE(reader().ReadStbConfiguration());
    EXPECT_EQ(reporter.messages(), (QStringList {siteError(t::VlanNotExist), siteError(t::VlanReceiveFail)}));
    EXPECT_FALSE(link->isOpen());
    EXPECT_TRUE(reporter.events().contains(QStringLiteral("refresh DisconnectedLook")));
}

TEST_F(ReadWrite, FailedStepsCloseTheLinkWithTheirMessage)
{
    struct Case {
        const char* name;
        std::function<void(stbsim::SimProfile&)> fault;
        // Expected single message for the case; every case also expects the link closed
        // afterwards.
        QString message;
    } cases[] = {
        {"basic header", [](auto& p) { p.faults.wrongCode[cmd::ReadBasicConfig] = 7; }, siteError(t::BasicHeaderFail)},
        {"acs header", [](auto& p) { p.faults.wrongCode[cmd::ReadAcs] = 7; }, siteError(t::AcsHeaderFail)},
        {"sip body", [](auto& p) { p.faults.truncateBody[cmd::ReadSip] = 100; }, siteError(t::SipReceiveFail)},
        {"unicom header", [](auto& p) { p.faults.wrongCode[cmd::ReadUnicom] = 7; }, siteError(t::UnicomHeaderFail)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile sets AcsSupplier 1, TVMSSupplier 1, OperatorsCode 2 and MarketCode "1", so
        // that the ACS, SIP and Unicom steps all run and each fault is reached.
        stbsim::SimProfile p = configured(R"({"Basic": {"AcsSupplier": 1, "TVMSSupplier": 1, "OperatorsCode": 2,
                                             "MarketCode": "1"}})");
        c.fault(p);
        openSession(p);
        ctx.defaultWait = std::chrono::milliseconds(300);
        EXPECT_FALSE(reader().ReadStbConfiguration());
        EXPECT_EQ(reporter.messages(), QStringList {c.message});
        EXPECT_FALSE(link->isOpen());
        // The link is not closed here, because the test has just checked that the failed read
        // closed it.
        session.reset();
        sim->stop();
    }
}

TEST_F(ReadWrite, ProductionReadUpdatesNoPage)
{
    openSession(configured(R"({"Basic": {"VLanSupplier": 1}})"));
    EXPECT_TRUE(reader().productionRead());
    // productionRead reports nothing at all, neither messages nor page refreshes.
    EXPECT_EQ(reporter.events(), QStringList {});
    EXPECT_EQ(receivedCodes(), (Codes {cmd::ReadBasicConfig, cmd::ReadVlan}));

    // The profile is edited on the running simulator, so the second read goes over the same open
    // link.
    sim->editProfile([](stbsim::SimProfile& p) { p.records.erase(cmd::ReadBasicConfig); });
    EXPECT_FALSE(reader().productionRead()); // an empty basic record ends it
    EXPECT_EQ(reporter.events(), QStringList {});
    EXPECT_TRUE(link->isOpen());
}

// The probe learns the STB's suppliers; the imported records keep nothing of the STB's bytes.
TEST_F(ReadWrite, ImportProbeLeavesTheImportedRecordsAlone)
{
    // The STB holds its own HomePage, SIP list and, below, non-zero bytes in reserved ranges. None
    // of these may reach the imported records.
    stbsim::SimProfile p = configured(R"({"Basic": {"VPHSupplier": 1, "VLanSupplier": 1, "HomePage": "http://stb/"},
        "Sip": {"NetAddressList": "stb-list"}})");
    p.records[cmd::ReadBasicConfig][3800] = 0x5a; // the reserved range
    p.records[cmd::ReadVlan][40] = 0x5a; // the VLAN record's reserved tail
    openSession(p);
    TempDir dir;
    // The line file names the same suppliers as the STB, plus a MAC address and a VLAN id, and
    // nothing for HomePage or the SIP list.
    dir.write(QStringLiteral("site.ini"),
        "[StbCfg]\r\nVPHSupplier=1\r\nVLanSupplier=1\r\nMacAddr=00:11:22:33:44:55\r\n[Vlan]\r\nVLANID_Dhcp=7\r\n");
    config::SiteImportHooks hooks;
    // The import calls this hook to learn the STB's capabilities; importProbe returns 0 on
    // success.
    hooks.readCapabilities = [&] { return reader().importProbe() == 0; };
    ASSERT_EQ(config::ImportParameterIni(
                  store, [&]() -> std::optional<QString> { return dir.path(QStringLiteral("site.ini")); }, reporter, hooks),
        0);
    EXPECT_EQ(store.activeBasic().bytes()[3800], 0);
    EXPECT_EQ(store.activeBasic().text("HomePage"), QByteArray("http://"));
    EXPECT_EQ(store.live.vlan.bytes()[40], 0);
    EXPECT_EQ(store.live.sip.text("NetAddressList"), QByteArray());

    // Only the bodies of the following write are checked here, not its outcome: the reserved bytes
    // must go out as zeros.
    trace().clear();
    writer().WriteStbConfiguration();
    for (const auto& e : received()) {
        if (e.code == cmd::WriteBasicConfig) {
            EXPECT_EQ(e.body.at(3800), 0);
        }
        if (e.code == cmd::WriteVlan) {
            EXPECT_EQ(e.body.at(40), 0);
        }
    }
}

TEST_F(ReadWrite, ImportProbeSkipsIpv6AndAcs)
{
    // IPVersion 1 and AcsSupplier 1 are set, yet the probe reads only the basic and VLAN records.
    openSession(configured(R"({"Basic": {"IPVersion": 1, "AcsSupplier": 1, "VLanSupplier": 1}})"));
    EXPECT_EQ(reader().importProbe(), 0);
    EXPECT_EQ(receivedCodes(), (Codes {cmd::ReadBasicConfig, cmd::ReadVlan}));
}

// ---- Writing

TEST_F(ReadWrite, PlainWriteSendsNetType2AsZeroThenReadsBack)
{
    openSession(configured(R"({"Basic": {"TVStandard": 3}})"));
    readFirst();
    // NetType is set to 2 in the store after the read; the byte sent for it is checked below.
    store.activeBasic().setInteger("NetType", 2);
    EXPECT_EQ(writer().WriteStbConfiguration(), WriteOutcome::Written);
    EXPECT_EQ(reporter.messages(), QStringList {siteInfo(t::WriteDone)});
    // The TVStandard read, the basic write and the read-back, in that order.
    EXPECT_EQ(receivedCodes(), (Codes {cmd::ReadBasicConfig, cmd::WriteBasicConfig, cmd::ReadBasicConfig}));
    const auto written = received()[1];
    // 3992 is the basic record's length for this profile, whose DRMSupplier is left unset.
    EXPECT_EQ(written.length, 3992u);
    EXPECT_EQ(written.body[1], 0); // NetType
    // The TV standard comes from the first read in WriteStbConfiguration.
    EXPECT_EQ(state.stbTvStandard.load(), 3);
    // Exactly two pauses, in order: one after the write's answer and one before the read-back.
    EXPECT_EQ(
        clock.pauses(), (std::vector<std::chrono::milliseconds> {ConfigWriter::kAnswerPause, ConfigWriter::kReadBackPause}));
}

TEST_F(ReadWrite, RewrittenHomePageIsTheOnlyDifference)
{
    // Password answer 2 gives an enciphered link. The STB stores its own HomePage, so the
    // read-back differs only there.
    stbsim::SimProfile p = configured(R"({"Basic": {"HomePage": "http://mine/"}})", 2);
    p.rewrite["HomePage"] = "http://operator.portal/";
    openSession(p);
    readFirst();
    EXPECT_EQ(writer().WriteStbConfiguration(), WriteOutcome::Rewritten);
    // The rewritten list gives each key indented by two spaces and ended by CRLF.
    EXPECT_EQ(state.RewrittenParameterList(), QByteArray("  HomePage\r\n"));
    EXPECT_EQ(reporter.messages(), QStringList {siteInfo(t::WriteRewritten)});
}

TEST_F(ReadWrite, UnwritableLayoutsDoNothingAfterTheTvStandard)
{
    // DRM suppliers 1, 4 and 8 are set after the read, so the read itself used the record's own
    // layout. The write then stops after its TVStandard read, with no message.
    for (int drm : {1, 4, 8}) {
        SCOPED_TRACE(drm);
        openSession(configured(R"({"Basic": {"TVStandard": 12}})"));
        readFirst();
        store.drmSupplier = drm;
        EXPECT_EQ(writer().WriteStbConfiguration(), WriteOutcome::NotStarted);
        EXPECT_EQ(reporter.messages(), QStringList {});
        EXPECT_EQ(receivedCodes(), Codes {cmd::ReadBasicConfig});
        EXPECT_EQ(state.stbTvStandard.load(), 99); // 12 is outside 1..11
        session.reset();
        link->Close();
        sim->stop();
    }
}

struct WriteCase {
    const char* name;
    const char* stb; // what the STB holds (and reports in its re-reads)
    std::function<void(config::ConfigStore&)> edit; // what the user changed before writing
    std::map<std::string, std::string> rewrite; // what the STB keeps its own way
    // The outcome WriteStbConfiguration must return for the case.
    WriteOutcome outcome;
    // Exactly the messages shown, in order.
    QStringList messages;
    Codes wire; // after the TVStandard read
};
// Test output names the case instead of dumping its bytes.
void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class WriteScenario : public ReadWrite, public ::testing::WithParamInterface<WriteCase> { };

// Flow of each case: load the STB, read once, apply the user's edit, write, then check the
// outcome, messages and every exchange after the TVStandard read.
TEST_P(WriteScenario, OrderOfExchangesAndOutcome)
{
    const WriteCase& c = GetParam();
    stbsim::SimProfile p = configured(c.stb);
    p.rewrite = c.rewrite;
    openSession(p);
    readFirst();
    if (c.edit)
        c.edit(store);
    EXPECT_EQ(writer().WriteStbConfiguration(), c.outcome);
    EXPECT_EQ(reporter.messages(), c.messages);
    Codes wire = receivedCodes();
    ASSERT_FALSE(wire.empty());
    // The writer always starts with ReadBasicConfig, even in NoMacAddressNothingSent, where
    // nothing follows it.
    EXPECT_EQ(wire.front(), cmd::ReadBasicConfig);
    EXPECT_EQ(Codes(wire.begin() + 1, wire.end()), c.wire);
}

// Short names keep the exchange lists below readable; each W is followed by R, the basic record's
// read-back.
constexpr uint16_t R = cmd::ReadBasicConfig;
constexpr uint16_t W = cmd::WriteBasicConfig;

// Sets an integer in the basic record the store currently uses.
void set(config::ConfigStore& s, std::string_view key, int64_t v)
{
    s.activeBasic().setInteger(key, v);
}

// Worked cases: the user asks for IPVersion 1, but the STB keeps 0, so no IPv6 record is written.
// When the STB keeps VLanSupplier 0, the write fails with VlanMismatch right after W, R.
// TVMSSupplier 2 reads SIP back without writing it. With every supplier, each record write is
// followed by a basic read, except VideoPhone and SIP, which go back to back; then every record is
// read again in the same order.
INSTANTIATE_TEST_SUITE_P(Write, WriteScenario,
    ::testing::Values(WriteCase {"Ipv6SkippedWhenTheStbHasNone", "{}", [](auto& s) { set(s, "IPVersion", 1); },
                          {{"IPVersion", "0"}}, WriteOutcome::Written, {siteInfo(t::WriteDone)}, {W, R, R}},
        WriteCase {"VlanRefusedAfterTheBasicRecord", "{}", [](auto& s) { set(s, "VLanSupplier", 1); }, {{"VLanSupplier", "0"}},
            WriteOutcome::Failed, {siteError(t::VlanMismatch)}, {W, R}},
        WriteCase {"Tvms2WritesNoSip", R"({"Basic": {"TVMSSupplier": 2}})", {}, {}, WriteOutcome::Written,
            {siteInfo(t::WriteDone)}, {W, R, cmd::ReadSip}},
        WriteCase {"EverySupplierInOrder",
            R"({"Basic": {"IPVersion": 1, "AcsSupplier": 1, "VLanSupplier": 1, "VPHSupplier": 1, "TVMSSupplier": 1,
                      "OperatorsCode": 2, "MarketCode": "1"}})",
            {}, {}, WriteOutcome::Written, {siteInfo(t::WriteDone)},
            {W, R, cmd::WriteIpv6, R, cmd::WriteAcs, R, cmd::WriteVlan, R, cmd::WriteVideoPhone, cmd::WriteSip, R,
                cmd::WriteUnicom, R, cmd::ReadIpv6, cmd::ReadAcs, cmd::ReadVlan, cmd::ReadVideoPhone, cmd::ReadSip,
                cmd::ReadUnicom}},
        // A changed SIP record that the gates do not send is named as not written, never as
        // rewritten by the STB.
        WriteCase {"Tvms2ChangedSipIsNamedNotWritten", R"({"Basic": {"TVMSSupplier": 2}})",
            [](auto& s) { s.live.sip.setText("VPUserNo", "8001"); }, {}, WriteOutcome::Written,
            {siteInfo(t::WriteDone),
                QStringLiteral("warning: ") + QCoreApplication::translate(write_text::kContext, write_text::NotWritten)
                    + QStringLiteral("  SIP\r\n")},
            {W, R, cmd::ReadSip}},
        WriteCase {"NoMacAddressNothingSent", "{}", [](auto& s) { s.activeBasic().setText("MacAddr", ""); }, {},
            WriteOutcome::NotStarted, {siteError(t::MacEmpty)}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReadWrite, RefusedBasicRecordKeepsTheLink)
{
    stbsim::SimProfile p = configured("{}");
    // The STB answers the basic write with result 1. The writer fails with WriteIllegal and keeps
    // the link.
    p.results[cmd::WriteBasicConfig] = 1;
    openSession(p);
    readFirst();
    EXPECT_EQ(writer().WriteStbConfiguration(), WriteOutcome::Failed);
    EXPECT_EQ(reporter.messages(), QStringList {siteError(t::WriteIllegal)});
    EXPECT_TRUE(link->isOpen());
}

// The field re-reads take the whole record the STB announces: on a plain link a 4380-byte
// record must not leave bytes in the stream for the next exchange.
TEST_F(ReadWrite, FieldReReadsConsumeTheWholeRecord)
{
    // IPVersion 1 and VLanSupplier 1 make the writer re-read fields after the IPv6 and VLAN
    // writes, for each of these basic layouts. A re-read that left bytes behind could not end in
    // Written.
    for (int drm : {2, 5, 6, 7}) {
        SCOPED_TRACE(drm);
        const std::string json = R"({"Basic": {"IPVersion": 1, "VLanSupplier": 1, "DRMSupplier": )" + std::to_string(drm) + "}}";
        openSession(configured(json.c_str()));
        readFirst();
        // The reporter's events are printed when the outcome differs.
        EXPECT_EQ(writer().WriteStbConfiguration(), WriteOutcome::Written) << reporter.events().join(u'\n').toStdString();
        session.reset();
        link->Close();
        sim->stop();
    }
}

// ---- The production write: its wording and the comparison driven by the line's ini file

TEST_F(ReadWrite, ProductionWriteComparesOnlyTheKeysTheLineFileNames)
{
    stbsim::SimProfile p = configured(R"({"Basic": {"HomePage": "http://line/", "IpAddr": "10.0.0.9",
                                          "VLanSupplier": 1}, "Vlan": {"VLANID_Dhcp": 45}})");
    // The STB rewrites both HomePage and IpAddr. Only keys named in the line file take part in the
    // comparison.
    p.rewrite["HomePage"] = "http://stb.own/";
    p.rewrite["IpAddr"] = "10.0.0.10"; // rewritten too, but the line file does not name it
    openSession(p);
    readFirst();
    TempDir dir;
    // The line file also has a padded " NetType = 1" line and a VLAN section. Only HomePage
    // appears in the rewritten list.
    dir.write(
        QStringLiteral("line.ini"), "[StbCfg]\r\nHomePage=http://line/\r\n NetType = 1\r\n\r\n[Vlan]\r\nVLANID_Dhcp=45\r\n");
    // productionWrite reads the line file from store.iniPath for its comparison.
    store.iniPath = dir.path(QStringLiteral("line.ini"));
    EXPECT_EQ(writer().productionWrite(), WriteOutcome::Rewritten);
    EXPECT_EQ(state.RewrittenParameterList(), QByteArray("  HomePage\r\n"));
    // The production message is compared word for word, with the rewritten list at its end.
    EXPECT_EQ(reporter.messages(),
        QStringList {QStringLiteral("info: Config successful, But parameters are not consistent between reading and "
                                    "writing!\r\nFollowing parameters is rewrite by STB：\r\n  HomePage\r\n")});
}

TEST_F(ReadWrite, ProductionWriteWordingAndLineFileProblems)
{
    struct Case {
        const char* name;
        const char* file; // nullptr: no such file
        // When set, the STB stores this AcsSupplier instead of the written one; "0" makes it an
        // STB without ACS.
        const char* stbRewrite; // AcsSupplier the STB keeps
        QStringList messages;
    } cases[] = {
        {"missing line file", nullptr, nullptr, {siteError(t::IniOpenFail)}},
        {"key without value", "[StbCfg]\r\nHomePage=\r\n", nullptr,
            {QStringLiteral("error: Error: import ini file configuration items<HomePage>don't have value")}},
        {"STB without ACS", "[StbCfg]\r\n", "0", {siteError(t::ProAcsRefused)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stbsim::SimProfile p = configured(R"({"Basic": {"AcsSupplier": 1}})");
        if (c.stbRewrite)
            p.rewrite["AcsSupplier"] = c.stbRewrite;
        openSession(p);
        readFirst();
        TempDir dir;
        if (c.file)
            dir.write(QStringLiteral("line.ini"), c.file);
        // The path is set even when no file was written, which gives the IniOpenFail case.
        store.iniPath = dir.path(QStringLiteral("line.ini"));
        // Any outcome but Written passes; the messages decide the case.
        EXPECT_NE(writer().productionWrite(), WriteOutcome::Written);
        QStringList shown = reporter.messages();
        if (!shown.isEmpty() && shown.last().startsWith(QStringLiteral("info: Config successful")))
            shown.removeLast(); // a failed comparison counts as a difference
        EXPECT_EQ(shown, c.messages);
        session.reset();
        link->Close();
        sim->stop();
    }
}

TEST_F(ReadWrite, ProductionWriteNeedsAnAddress)
{
    openSession(configured("{}"));
    readFirst();
    state.setAddress(QStringLiteral("0.0.0.0"));
    EXPECT_EQ(writer().productionWrite(), WriteOutcome::NotStarted);
    EXPECT_EQ(reporter.messages(), QStringList {siteError(t::ProNoAddress)});
    EXPECT_EQ(receivedCodes(), Codes {});
}

// ---- Page selectors

TEST_F(ReadWrite, SelectorReadsFetchOneRecord)
{
    openSession(configured(R"({"Vlan": {"VLANID_Dhcp": 45}, "Sip": {"VPUserNo": "0755"}})"));
    readFirst();
    // With 0, readIpv6ForSelector sends nothing and turns Ipv6On off. The read with 2 is the only
    // ReadIpv6 on the wire, and it turns Ipv6On on.
    EXPECT_TRUE(reader().readIpv6ForSelector(0));
    EXPECT_EQ(store.flags.Ipv6On, 0);
    EXPECT_TRUE(reader().readVlanForSelector());
    EXPECT_EQ(store.live.vlan.integer("VLANID_Dhcp"), 45);
    // The videophone selector reads VideoPhone and then Sip, as the wire list shows.
    EXPECT_TRUE(reader().readVideophoneForSelector());
    EXPECT_EQ(store.live.sip.text("VPUserNo"), QByteArray("0755"));
    EXPECT_TRUE(reader().readIpv6ForSelector(2));
    EXPECT_EQ(store.flags.Ipv6On, 1);
    EXPECT_EQ(receivedCodes(), (Codes {cmd::ReadVlan, cmd::ReadVideoPhone, cmd::ReadSip, cmd::ReadIpv6}));
    // The first event is the selector's status text, shown in English.
    EXPECT_EQ(reporter.events().first(), QStringLiteral("status: Reading IPV6 configuration, Please wait..."));
}

TEST(SiteTexts, WriteGateTextsHaveTheirChinese)
{
    // untranslated lists the texts without a Chinese translation, so an empty list means all
    // write-gate texts have one.
    EXPECT_EQ(untranslated(write_text::kContext, write_text::kAll), QStringList {});
}

TEST(SiteTexts, ReadAndWriteTextsHaveTheirChinese)
{
    // Same check for the read and write texts of the site context.
    EXPECT_EQ(untranslated(t::kContext, t::kReadWrite), QStringList {});
}

} // namespace
