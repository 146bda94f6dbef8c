/*
 * Runs one scan of a box through the board-test station. run drives connect, checkScan,
 * checkVersion and processLogStart, then the selected steps in order. Every path except the two
 * waiting outcomes ends in finish, which uploads the process log, appends the board-test log line
 * and closes the links. Members kept across calls (m_connected, m_processLogType, m_logFetched)
 * serve two later scans. They let the product-SN scan in Order mode skip the reconnect, and a box
 * back from its restart skip the steps before the reboot check.
 */
#include "production/StationSequence.h"

#include "config/Validation.h"
#include "link/CommandCatalogue.h"
#include "production/AnsweringReporter.h"
#include "production/BoardTestTexts.h"
#include "production/StationOrder.h"
#include "production/WifiSwitch.h"
#include "site/ConfigRead.h"
#include "site/ConfigWrite.h"
#include "site/Exchange.h"
#include "site/LineSessions.h"

#include <QFile>
#include <QFileInfo>

namespace bw::production {
namespace bt = boardtexts;
namespace {

// Counts what a step showed, so a failure without a message of its own gets one.
class CountingReporter : public AnsweringReporter {
public:
    explicit CountingReporter(Reporter& inner)
        : AnsweringReporter(inner, [](const Message&) { return 0; })
        , m_inner(inner)
    {
    }
    // Every message is counted and then forwarded to the wrapped reporter, whose answer is
    // returned unchanged.
    int show(const Message& message) override
    {
        ++shown;
        return m_inner.show(message);
    }
    int shown = 0;

private:
    Reporter& m_inner;
};

// The values of UsingWLAN the line knows: off and on.
bool knownUsingWlan(int value)
{
    return value == 0 || value == 1;
}

} // namespace

QByteArray versionOfTypeReply(const QByteArray& stbTypeString, const QByteArray& presetType)
{
    // The preset names the type when the reply starts with it as a whole word; an alias does
    // not, and the version then follows the reported name.
    const bool presetLeads = !presetType.isEmpty() && stbTypeString.startsWith(presetType)
        && (stbTypeString.size() == presetType.size() || stbTypeString.at(presetType.size()) == ' ');
    // Example: with preset "ABC", the reply "ABC 1.2" gives start 3 and "1.2". The reply "ABCD(x)
    // 1.2" fails the word test at 'D', so it starts after "ABCD(x)" and also gives "1.2".
    const qsizetype start = presetLeads ? presetType.size() : StbTypeName(stbTypeString).size();
    QByteArray rest = stbTypeString.mid(start);
    // Only one leading blank is dropped.
    if (rest.startsWith(' '))
        rest.remove(0, 1);
    return rest;
}

StationSequence::StationSequence(StationParts parts)
    : m_p(parts)
{
}

// Returning false lets callers write "return fail(...)" as their refusal.
bool StationSequence::fail(const char* text, Icon icon)
{
    m_p.reporter.show(Message {bt::kContext, text, icon});
    return false;
}

// The scripts receive the scanned values plus the session's type reply and the store's ini path.
ScriptedBox StationSequence::box(const StationInput& in) const
{
    ScriptedBox b;
    b.connectIp = in.connectIp;
    b.brand = in.brand;
    b.barcode = in.fields.barcode;
    b.mac = in.fields.mac;
    b.productSn = in.fields.productSn;
    b.process = in.process;
    b.controlFtAging = in.controlFtAging;
    b.mode = in.mode;
    b.stbTypeString = m_p.state.stbTypeString();
    b.iniPath = m_p.store.iniPath;
    return b;
}

StationOutcome StationSequence::run(StationInput& in)
{
    // This is cleared so finish logs this scan's board tests, not an earlier run's.
    m_boardTests = {};
    // It is kept for checkVersion, which has no access to the input.
    m_preset = in.presetType;
    // The product SN's Enter in Order mode arrives while the barcode scan's connection is still
    // open, so the connect is skipped.
    const bool secondScan = in.phase == int(ScanPhase::ProductSn) && m_connected;
    // This is read before rebootCheck runs, because a restart below marks the check pending.
    const bool rebootPending = m_p.scripts.rebootPending();
    if (!secondScan) {
        if (!connect(in))
            return finish(in, false);
    }
    bool awaitSn = false;
    if (!checkScan(in, awaitSn))
        return finish(in, false);
    // The return skips finish, so the link stays open and m_connected stays true for the
    // product-SN scan.
    if (awaitSn)
        return StationOutcome::AwaitProductSn;
    // A box back from its restart has been through the steps before the reboot check.
    if (!rebootPending) {
        if (!checkVersion() || !processLogStart(in))
            return finish(in, false);
        if (in.functions.config && !configStep(in))
            return finish(in, false);
    }
    if (in.functions.rebootCheck) {
        const RebootOutcome r = m_p.scripts.rebootCheck(m_p.link, box(in));
        // A restart also skips finish: nothing is uploaded or logged yet. The next scan
        // reconnects, and the pending check then skips the earlier steps.
        if (r == RebootOutcome::Restarted) {
            m_p.link.Close();
            m_connected = false;
            return StationOutcome::AwaitReboot;
        }
        if (r == RebootOutcome::Failed)
            return finish(in, false);
    }
    if (in.functions.webAudioVideo && !webAudioVideo())
        return finish(in, false);
    if (in.functions.switchWifi && !switchWifi(in))
        return finish(in, false);
    if (in.functions.stbTest && !stbTest(in))
        return finish(in, false);
    return finish(in, true);
}

bool StationSequence::connect(StationInput& in)
{
    if (in.fields.barcode.isEmpty())
        return fail(bt::kScanFirst, Icon::Warning);
    m_p.view.stationState(StationState::Connecting);
    // The counter keeps a failure that already showed its own message from also getting the
    // generic connect message.
    CountingReporter counting(m_p.reporter);
    const site::LineConnectInput where {in.connectIp, in.password, in.managementPort};
    if (!site::runBoardTestConnect(m_p.link, m_p.state, counting, where, m_p.scripts.rebootPending(), m_p.clock)) {
        m_p.view.stationState(StationState::ConnectionFailed);
        return counting.shown > 0 ? false : fail(bt::kConnectFailed);
    }
    m_connected = true;
    m_p.state.setAddress(in.connectIp);
    const QByteArray type = m_p.state.stbTypeString();
    // A type mismatch leaves m_connected true, so finish still logs this box.
    if (!m_p.line.presetMatches(in.presetType, StbTypeName(type))) {
        m_p.view.stationState(StationState::ConnectionFailed);
        return fail(bt::kTypeMismatch);
    }
    // This decides whether processLogStart and finish touch the process log at all.
    m_processLogType = m_p.line.isProcessLogType(type);
    // A box back from its restart brought its process log to this station on the first scan.
    m_logFetched = m_processLogType && m_p.scripts.rebootPending();
    m_p.view.stationState(StationState::Connected);
    return true;
}

bool StationSequence::checkScan(StationInput& in, bool& awaitSn)
{
    ScanFields& f = in.fields;
    const qsizetype n = f.barcode.size();
    const QByteArray type = m_p.state.stbTypeString();
    const BoxIdentity identity {m_p.line.types, type, StbTypeName(type)};
    const ScanSettings settings {in.mode, in.dmac, m_p.scripts.rebootPending()};
    // The fields go back to the view even on refusal, since the rules may have rewritten them.
    auto refused = [&](const CheckResult& r) {
        if (r.message)
            m_p.reporter.show(*r.message);
        m_p.view.scanFields(f);
        return false;
    };
    if (in.phase == int(ScanPhase::Barcode)) {
        // Only General mode checks the length here.
        if (in.mode == SnMode::General && n != 12 && n != 18 && n != 32)
            return fail(bt::kScanLength, Icon::Warning);
        if (const CheckResult r = CheckScanBarcode(f, int(ScanPhase::Barcode), settings, identity); r.code != 0)
            return refused(r);
        if (in.mode == SnMode::General && n != 12)
            f.productSnEnabled = false; // an STB ID carries the product identity
        // In Order mode, run returns AwaitProductSn. The next call arrives with phase ProductSn
        // and goes straight to the product-SN check below.
        if (in.mode == SnMode::Order) {
            f.productSnEnabled = true;
            in.phase = int(ScanPhase::ProductSn);
            awaitSn = true;
            m_p.view.scanFields(f);
            return true;
        }
        if (in.mode == SnMode::Fixed) {
            f.productSn = QStringLiteral("000000000000");
            f.productSnEnabled = false;
        }
    }
    // Fixed and Order modes check the product SN. In Order mode this happens only on the second
    // call.
    if (in.mode != SnMode::General) {
        if (const CheckResult r = CheckScanBarcode(f, int(ScanPhase::ProductSn), settings, identity); r.code != 0)
            return refused(r);
    }
    // After an accepted scan, the next one starts at the barcode again.
    in.phase = int(ScanPhase::Barcode);
    m_p.view.scanFields(f);
    return true;
}

bool StationSequence::checkVersion()
{
    const QByteArray version = versionOfTypeReply(m_p.state.stbTypeString(), m_preset);
    // A reply with nothing after the type name passes; any other version must equal the expected
    // bytes exactly.
    if (version.isEmpty() || version == m_p.store.expectedVersion)
        return true;
    return fail(bt::kVersionWrong);
}

bool StationSequence::processLogStart(StationInput& in)
{
    if (!m_processLogType)
        return true;
    const site::ExchangeOutcome telnet = site::exchange(m_p.link, link::cmd::Telnet, 0);
    // Reply lengths 0 and 2 are accepted. A transport failure closes the link, while an unexpected
    // length leaves it open.
    if (telnet.failure != site::StepFailure::None || (telnet.length != 0 && telnet.length != 2)) {
        if (telnet.failure != site::StepFailure::None)
            m_p.link.Close();
        return fail(bt::kTelnetFailed);
    }
    if (!m_p.scripts.downloadProcessLog(box(in)))
        return false;
    // This is set before the order check, so finish uploads the log with this station's result
    // even when the order is refused.
    m_logFetched = true;
    QFile log(m_p.logs.filePath(QStringLiteral("ProcessLog.txt")));
    StationOrderInput order;
    // An unreadable file counts as an empty log. Station 1 then checks the earlier tests' files,
    // and every other station is told to go back.
    order.processLog = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    order.station = in.process;
    // Without a process configuration, processNum is 0 and the downward search in
    // CheckStationOrder finds nothing.
    order.processNum = m_p.processConfig ? m_p.processConfig->processNum : 0;
    order.controlFtAging = in.controlFtAging;
    // The earlier tests' files are looked for beside ProcessLog.txt.
    order.workDir = QFileInfo(log.fileName()).absolutePath();
    const CheckResult r = CheckStationOrder(order);
    if (r.code == 0)
        return true;
    if (r.message)
        m_p.reporter.show(*r.message);
    return false;
}

bool StationSequence::configStep(StationInput& in)
{
    m_p.view.stationState(StationState::Configuring);
    auto failed = [&](const char* text) {
        m_p.view.stationState(StationState::ConfigFailed);
        // A null text is for steps that have already shown their own message.
        return text ? fail(text) : false;
    };
    if (!checkVersion())
        return failed(nullptr);
    site::ConfigReader reader(m_p.link, m_p.store, m_p.state, m_p.reporter);
    // The steps run in order: read from the box, apply the line ini, run the HDCP step, write.
    if (!reader.productionRead())
        return failed(bt::kReadBeforehandFailed);
    if (config::ApplyLineIni(m_p.store, m_p.store.productionOther, m_p.reporter) != 0)
        return failed(nullptr);
    if (in.hdcpStep && !in.hdcpStep(in.fields.mac))
        return failed(nullptr);
    site::ConfigWriter writer(m_p.link, m_p.store, m_p.state, m_p.reporter, m_p.clock);
    if (writer.productionWrite() != site::WriteOutcome::Written)
        return failed(nullptr);
    // The range checks run after the write, on the store's active basic record.
    const config::Record& basic = m_p.store.activeBasic();
    const int netType = basic.value("NetType").toInt();
    // NetType passes only in 0..7.
    if (netType < 0 || netType > 7)
        return failed(bt::kNetTypeRange);
    if (!knownUsingWlan(basic.value("UsingWLAN").toInt()))
        return failed(bt::kUsingWlanRange);
    m_p.view.stationState(StationState::ConfigPassed);
    return true;
}

bool StationSequence::webAudioVideo()
{
    // Only the answer 1 counts as passed.
    return m_p.reporter.show(Message {bt::kContext, bt::kAskWebAudioVideo, Icon::Question}) == 1;
}

bool StationSequence::switchWifi(StationInput& in)
{
    // openWifi picks the test settings; otherwise the product settings apply.
    const WifiSettings settings = in.functions.openWifi ? wifiTestSettings(m_p.line) : wifiProductSettings(m_p.line);
    return SwitchWifi(m_p.link, m_p.state, m_p.reporter, settings, m_p.clock);
}

bool StationSequence::stbTest(StationInput& in)
{
    BoardTestRequest request;
    request.address = in.connectIp;
    request.tcpPort = in.testPort;
    request.udpPort = in.startPort;
    request.items = in.functions.items;
    request.keyByKey = in.functions.keyByKey;
    // The panel keys are chosen by the box's type reply.
    request.panelKeys = m_p.line.panelKeys(m_p.state.stbTypeString());
    BoardTestWording wording;
    const bool wifiTest = in.functions.item(kWifiItem);
    if (wifiTest) {
        // The WiFi function test reaches the box where it answers in WiFi mode.
        request.address = in.wifiAddress.isEmpty() ? QString::fromLatin1(m_p.line.wifiAddress) : in.wifiAddress;
        wording.startFailed = bt::kNotInWifiMode;
        wording.wifiQuestion = bt::kAskWifiWeb;
    }
    BoardTestRun run(m_p.testLink, m_p.reporter, m_p.view, m_p.clock);
    m_boardTests = run.run(request, wording);
    if (!m_boardTests.passed()) {
        // Only an item failure in the WiFi test adds the WiFi message here; other endings add
        // nothing.
        if (wifiTest && m_boardTests.end == BoardTestEnd::ItemFailed)
            fail(bt::kWifiTestFailed);
        return false;
    }
    // After a passed WiFi test the box gets its own network and portal back.
    if (wifiTest)
        return SwitchWifi(m_p.link, m_p.state, m_p.reporter, wifiProductSettings(m_p.line), m_p.clock);
    return true;
}

StationOutcome StationSequence::finish(StationInput& in, bool passed)
{
    // The test link is closed on every path, whether or not the box was connected.
    m_p.testLink.Close();
    // A scan refused before connecting uploads and logs nothing.
    if (m_connected) {
        // The upload is told whether the box failed, and a failed upload turns a pass into a fail.
        if (m_processLogType && m_logFetched && !m_p.scripts.uploadProcessLog(box(in), !passed))
            passed = false;
        BoardTestLine line;
        line.brand = in.brand;
        line.stbTypeString = m_p.state.stbTypeString();
        line.barcode = in.fields.barcode.toLatin1();
        line.process = in.process;
        line.items = m_boardTests.logItems(in.functions.items);
        // When STB Test never started, the results hold one '2' per byte of the item list.
        line.results = m_boardTests.started() ? m_boardTests.logResults(in.functions.items) : QByteArray(line.items.size(), '2');
        // A log write problem is shown but leaves the outcome as it is.
        if (auto problem = m_p.logs.AppendBoardTestLog(line))
            m_p.reporter.show(*problem);
    }
    m_p.link.Close();
    m_connected = false;
    m_p.view.stationState(passed ? StationState::SelfCheckPassed : StationState::SelfCheckFailed);
    // The next scan starts at the barcode phase.
    in.phase = int(ScanPhase::Barcode);
    return passed ? StationOutcome::Passed : StationOutcome::Failed;
}

} // namespace bw::production

namespace bw::production {

bool NoLineScripts::missing()
{
    // Without a sink, the step fails silently.
    if (m_sink)
        m_sink->show(Message {boardtexts::kContext, boardtexts::kScriptsMissing, Icon::Error});
    return false;
}

} // namespace bw::production
