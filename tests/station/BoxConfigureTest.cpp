// Configuring one box at the station against the simulated STB: the passed box, the STB that
// rewrites a parameter, refusals before anything is sent, the HDCP key table without a key,
// a link that drops mid-write, and the SN record of SN mode Order.
#include "StationFixture.h"

#include "common/TempDir.h"
#include "hdcp/HdcpTexts.h"
#include "hdcp/KeyStore.h"
#include "link/CommandCatalogue.h"
#include "production/ProductionTexts.h"
#include "production/station/StationTexts.h"
#include "production/station/StationWrite.h"
#include "site/SessionTexts.h"
#include "site/SiteTexts.h"

#include <QFile>

using namespace bw;
using namespace bw::production;
namespace cmd = bw::link::cmd;

namespace bwtest {
namespace {

using States = std::vector<StationState>;
using Codes = std::vector<uint16_t>;

// Builds the same "error: " line as the shared error() helper. It is used for the refusal table's
// expected stop message.
QString errorLine(const char* context, const char* source)
{
    return QStringLiteral("error: ") + QCoreApplication::translate(context, source);
}

// Returns "<missing>" when the file cannot be opened, so a missing file never compares equal to an
// existing empty file.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Adds nothing to StationFixture; it only names the suite.
class BoxConfigure : public StationFixture { };

TEST_F(BoxConfigure, PassedBoxHoldsItsMacAndIpAndWaitedThroughTheClock)
{
    startBox();
    connectBox();
    const BoxResult r
        = configureBox(box(), input(QStringLiteral("0A1B2C3D4E5F"), QStringLiteral("0A:1B:2C:3D:4E:5F")), reporter, answerYes);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.end, BoxEnd::Passed) << recorder.events().join(u'\n').toStdString();
    EXPECT_EQ(pictures, (States {StationState::Configuring, StationState::ConfigPassed}));
    EXPECT_EQ(recorder.messages(), QStringList());
    EXPECT_EQ(boxField("MacAddr"), QStringLiteral("0A:1B:2C:3D:4E:5F"));
    EXPECT_EQ(boxField("IpAddr"), QStringLiteral("192.168.1.20"));
    // Exactly two pauses are recorded, in this order: the answer pause and then the read-back
    // pause. No other wait goes through the clock.
    EXPECT_EQ(clock.pauses(), (std::vector<std::chrono::milliseconds> {kStationAnswerPause, kStationReadBackPause}));
    // The basic record goes first; the line file's own configuration is left as imported.
    ASSERT_FALSE(receivedCodes().empty());
    // receivedCodes() leaves out keep-alives, so the first remaining code is the first real
    // command sent to the box.
    EXPECT_EQ(receivedCodes().front(), cmd::WriteBasicConfig);
    // The line's active basic record still holds its imported MAC, so configuring a box does not
    // write the scanned MAC back into it.
    EXPECT_EQ(QString::fromLatin1(line.activeBasic().text("MacAddr")), QStringLiteral("00:1A:2B:3C:4D:5E"));
    EXPECT_TRUE(link->isOpen());
}

TEST_F(BoxConfigure, RewrittenParameterFailsTheBoxWithTheConsistencyNote)
{
    // The simulator stores its own HomePage value, so the read-back differs from what was written.
    startBox([](stbsim::SimProfile& p) { p.rewrite["HomePage"] = "http://stb.own/"; });
    connectBox();
    const BoxResult r
        = configureBox(box(), input(QStringLiteral("0A1B2C3D4E5F"), QStringLiteral("0A:1B:2C:3D:4E:5F")), reporter, answerYes);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.end, BoxEnd::Failed);
    // Each rewritten parameter is listed as two spaces, its name and CRLF.
    EXPECT_EQ(r.rewritten, QByteArray("  HomePage\r\n"));
    EXPECT_EQ(pictures, (States {StationState::Configuring, StationState::ConfigFailed}));
    // The consistency note is the only message, and it is reported at information level.
    EXPECT_EQ(recorder.messages(),
        QStringList {
            QStringLiteral("info: ") + station_text::stationMessage(station_text::NotConsistent, Icon::Information).text()});
}

TEST_F(BoxConfigure, RefusalsStopBeforeAnythingIsSent)
{
    // One row per refusal. Each row supplies the scan input, the expected result code, end and
    // status pictures, and the expected start of the single message.
    struct Case {
        const char* name;
        QString sn, mac, ip, nextSn;
        SnMode mode;
        bool continuity;
        int result;
        BoxEnd end;
        QString message; // empty: none
        States pictures;
    } cases[] = {
        {"General SN of 11 characters", QStringLiteral("0A1B2C3D4E5"), {}, QStringLiteral("192.168.1.20"), {}, SnMode::General,
            false, -1, BoxEnd::Refused, QStringLiteral("warning"), {}},
        {"Order SN not starting with 5", QStringLiteral("400000000001"), QStringLiteral("0A1B2C3D4E5F"),
            QStringLiteral("192.168.1.20"), {}, SnMode::Order, false, -1, BoxEnd::Refused, QStringLiteral("warning"), {}},
        {"Order SN not the next one", QStringLiteral("500000000007"), QStringLiteral("0A1B2C3D4E5F"),
            QStringLiteral("192.168.1.20"), QStringLiteral("500000000005"), SnMode::Order, true, -1, BoxEnd::Refused,
            QStringLiteral("warning"), {}},
        {"Fixed SN with a MAC in colon form", QStringLiteral("000000000000"), QStringLiteral("0A:1B:2C:3D:4E:5F"),
            QStringLiteral("192.168.1.20"), {}, SnMode::Fixed, false, -1, BoxEnd::Refused, QStringLiteral("warning"), {}},
        {"no IP to write", QStringLiteral("0A1B2C3D4E5F"), QStringLiteral("0A:1B:2C:3D:4E:5F"), QStringLiteral("0.0.0.0"), {},
            SnMode::General, false, -1, BoxEnd::Stopped, errorLine(site::site_text::kContext, site::site_text::ProNoAddress),
            {StationState::Configuring, StationState::Idle}},
    };
    // One connected box serves all rows. The recorder, pictures and trace are cleared per row so
    // that every row starts from nothing.
    startBox();
    connectBox();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        pictures.clear();
        // With the trace cleared, the empty code list checked at the end of the loop proves that
        // this row sent nothing.
        trace().clear();
        BoxInput in = input(c.sn, c.mac, c.mode);
        in.ip = c.ip;
        // nextSn and continuity matter only in the third row. There, 500000000007 is refused
        // because the record expects 500000000005.
        in.fields.nextSn = c.nextSn;
        in.settings.checkContinuity = c.continuity;
        const BoxResult r = configureBox(box(), in, reporter, answerYes);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.end, c.end);
        // The check is an assertion so that front() is never called on an empty message list.
        ASSERT_EQ(recorder.messages().size(), c.message.isEmpty() ? 0 : 1);
        if (!c.message.isEmpty()) {
            EXPECT_TRUE(recorder.messages().front().startsWith(c.message)) << recorder.messages().front().toStdString();
        }
        EXPECT_EQ(pictures, c.pictures);
        EXPECT_EQ(receivedCodes(), Codes {});
    }
}

TEST_F(BoxConfigure, EmptyKeyTableStopsBeforeTheConfigurationIsWritten)
{
    startBox();
    connectBox();
    // A fresh SQLite path in the temp dir gives a key table with no free key. With HDCP enabled,
    // the run stops before any command is sent.
    hdcp::KeyStoreSettings settings;
    settings.sqlitePath = dir.path(QStringLiteral("keys.sqlite"));
    hdcp::KeyStore keys(settings);
    StationBox b = box();
    b.hdcpEnabled = true;
    b.keys = &keys;
    const BoxResult r
        = configureBox(b, input(QStringLiteral("0A1B2C3D4E5F"), QStringLiteral("0A:1B:2C:3D:4E:5F")), reporter, answerYes);
    EXPECT_EQ(r.end, BoxEnd::Stopped);
    EXPECT_EQ(pictures, (States {StationState::Configuring, StationState::ConfigFailed}));
    ASSERT_FALSE(recorder.messages().isEmpty());
    EXPECT_TRUE(recorder.messages().join(u'\n').contains(QCoreApplication::translate("Hdcp", hdcp::texts::kNoFreeKey)))
        << recorder.messages().join(u'\n').toStdString();
    EXPECT_EQ(receivedCodes(), Codes {});
    // A refusal for a missing key leaves the link open.
    EXPECT_TRUE(link->isOpen());
}

TEST_F(BoxConfigure, DroppedLinkFailsTheBoxEndsTheSessionAndRecordsNoSn)
{
    // The SN record is opened first, so that a passed box would be written to it.
    ASSERT_TRUE(snRecord.open(dir.path(QString::fromLatin1(kSnRecordFile))));
    // Password and type query, then the basic write and two supplier reads: the link drops
    // after the STB has taken the basic record.
    startBox([](stbsim::SimProfile& p) { p.faults.closeAfterCommands = 4; });
    connectBox();
    const BoxResult r = configureBox(
        box(), input(QStringLiteral("500000000001"), QStringLiteral("0A1B2C3D4E5F"), SnMode::Order), reporter, answerYes);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.end, BoxEnd::LinkLost) << recorder.events().join(u'\n').toStdString();
    EXPECT_EQ(pictures, (States {StationState::Configuring, StationState::ConfigFailed}));
    EXPECT_FALSE(link->isOpen());
    // A lost link also brings the session down: the up counter is back to 0.
    EXPECT_EQ(session.sessionUp.load(), 0);
    // The page returns to its disconnected look, and the telnet caption resets to its start text.
    EXPECT_TRUE(recorder.events().contains(QStringLiteral("refresh DisconnectedLook")));
    EXPECT_EQ(recorder.captionOf(Control::TelnetButton), QStringLiteral("Start Telnet"));
    // The record file exists but stays empty; a missing file would yield "<missing>".
    EXPECT_EQ(fileBytes(dir.path(QString::fromLatin1(kSnRecordFile))), QByteArray());
    EXPECT_EQ(snRecord.nextSn(), QString());
}

TEST_F(BoxConfigure, OrderModeRecordsEachPassedSnAndCountsOn)
{
    const QString path = dir.path(QString::fromLatin1(kSnRecordFile));
    ASSERT_TRUE(snRecord.open(path));
    // A freshly opened record that holds no SN has no next SN.
    EXPECT_EQ(snRecord.nextSn(), QString());
    startBox();
    connectBox();
    struct Step {
        QString sn;
        QByteArray file;
        QString next;
    } steps[] = {
        {QStringLiteral("500000000009"), "500000000009", QStringLiteral("500000000010")},
        {QStringLiteral("500000000010"), "500000000009\r\n500000000010", QStringLiteral("500000000011")},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.sn.toStdString());
        BoxInput in = input(s.sn, QStringLiteral("0A1B2C3D4E5F"), SnMode::Order);
        // With continuity on, the second step passes only because 500000000010 equals the next SN
        // left by the first step.
        in.settings.checkContinuity = true;
        const BoxResult r = configureBox(box(), in, reporter, answerYes);
        EXPECT_EQ(r.end, BoxEnd::Passed) << recorder.events().join(u'\n').toStdString();
        EXPECT_EQ(r.fields.nextSn, s.next);
        EXPECT_EQ(r.fields.mac, QStringLiteral("0A:1B:2C:3D:4E:5F"));
        EXPECT_EQ(fileBytes(path), s.file);
    }
    // A station started again continues from the file.
    SnRecord reopened;
    ASSERT_TRUE(reopened.open(path));
    EXPECT_EQ(reopened.nextSn(), QStringLiteral("500000000011"));
    EXPECT_EQ(fileBytes(path), QByteArray("500000000009\r\n500000000010"));
}

TEST_F(BoxConfigure, FormatFirstThenConfigure)
{
    // formatAnswer is the result the simulator gives to FormatDisk. 0 lets configuration follow
    // with one basic write; 1 fails the box with no basic write.
    struct Case {
        const char* name;
        uint32_t formatAnswer;
        BoxEnd end;
        bool written;
    } cases[] = {
        {"formatted", 0, BoxEnd::Passed, true},
        {"format refused", 1, BoxEnd::Failed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new simulator is started for each case, so each case's profile takes effect. The link
        // and simulator are closed at the end of the loop.
        startBox([&](stbsim::SimProfile& p) { p.results[cmd::FormatDisk] = c.formatAnswer; });
        connectBox();
        pictures.clear();
        const BoxResult r = formatAndConfigure(box(), input(QStringLiteral("0A1B2C3D4E5F"), QStringLiteral("0A:1B:2C:3D:4E:5F")),
            reporter, answerYes, std::chrono::milliseconds(500));
        EXPECT_EQ(r.end, c.end) << recorder.events().join(u'\n').toStdString();
        const Codes codes = receivedCodes();
        ASSERT_FALSE(codes.empty());
        // Formatting is the first command in both cases, whatever its answer.
        EXPECT_EQ(codes.front(), cmd::FormatDisk);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), cmd::WriteBasicConfig), c.written ? 1 : 0);
        // An empty string is used when no message was shown, so the contains check fails and
        // prints it instead of reading past the list.
        const QString last = recorder.messages().isEmpty() ? QString() : recorder.messages().last();
        EXPECT_TRUE(last.contains(
            QCoreApplication::translate("Station", c.written ? station_text::FormatDone : station_text::FormatFailed)))
            << last.toStdString();
        link->Close();
        sim->stop();
    }
}

} // namespace
} // namespace bwtest
