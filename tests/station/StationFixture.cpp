/*
 * Shared setup for the station tests. The constructor imports the sample line file into the
 * fixture's line settings. startBox starts the simulated box from the same file with a fixed
 * password and type, and connectBox connects through the station's own connect path. box and input
 * then bundle the link, line, session, clock and SN record for the per-box station calls.
 * stationLine parses the compiled-in line data once and shares it.
 */
#include "StationFixture.h"

#include "SimRecords.h"
#include "config/ImportExport.h"
#include "config/Record.h"
#include "link/CommandCatalogue.h"

namespace bwtest {

using namespace bw::production;

QString sampleLineIni()
{
    return QStringLiteral(BW_DATA_DIR "/line/station-line.ini");
}

const LineData& stationLine()
{
    // The line data is parsed on first use only. A parse failure is reported as a test failure,
    // and an empty LineData is used so that later tests still run.
    static const LineData data = [] {
        QString error;
        auto parsed = LineData::parse(LineData::compiledIn(), &error);
        EXPECT_TRUE(parsed) << error.toStdString();
        return parsed.value_or(LineData {});
    }();
    return data;
}

StationFixture::StationFixture()
{
    bw::RecordingSink sink;
    bw::config::LineImportHooks hooks;
    hooks.confirmPassword = [] { return true; };
    // The password confirmation is always accepted, and an import result of 0 is expected.
    const int imported = bw::config::ImportParameterIniForLine(
        line, [] { return std::optional<QString>(sampleLineIni()); }, sink, hooks);
    EXPECT_EQ(imported, 0);
    line.iniPath = sampleLineIni();
}

void StationFixture::startBox(const std::function<void(stbsim::SimProfile&)>& edit)
{
    stbsim::SimProfile p;
    std::string error;
    EXPECT_TRUE(stbsim::loadConfigurationIni(sampleLineIni(), p, error)) << error;
    p.password = "123456";
    p.passwordAnswer = 2; // the station accepts only an enciphered link
    p.typeText = kBoxType;
    if (edit)
        edit(p);
    startSim(p);
    // One second of default wait for every exchange with the box.
    ctx.defaultWait = std::chrono::milliseconds(1000);
}

StationConnectInput StationFixture::connectInput() const
{
    StationConnectInput in;
    in.address = QStringLiteral("127.0.0.1");
    in.password = QStringLiteral("123456");
    in.presetType = line.productionOther.text("StbType");
    // The port is 0 when no simulator has been started yet.
    in.port = sim ? sim->port() : 0;
    return in;
}

void StationFixture::connectBox()
{
    // Any failure ends the test and prints the recorded events. After a successful connect, the
    // recorder and the trace are cleared, so tests see only what happens next.
    ASSERT_EQ(connectStation(*link, session, reporter, connectInput(), stationLine()), bw::site::ProductionConnectResult::Up)
        << recorder.events().join(u'\n').toStdString();
    recorder.clear();
    trace().clear();
}

StationBox StationFixture::box()
{
    StationBox b {*link, line, session, stationLine().types, clock};
    b.snRecord = &snRecord;
    return b;
}

BoxInput StationFixture::input(const QString& sn, const QString& mac, SnMode mode)
{
    BoxInput in;
    in.fields.sn = sn;
    in.fields.mac = mac;
    // The next SN comes from the fixture's SN record, as the station would take it.
    in.fields.nextSn = snRecord.nextSn();
    in.ip = QStringLiteral("192.168.1.20");
    in.settings.mode = mode;
    return in;
}

std::vector<uint16_t> StationFixture::receivedCodes() const
{
    std::vector<uint16_t> codes;
    // Keep-alive messages are left out, so tests compare only the commands that matter.
    for (const auto& e : received())
        if (e.code != bw::link::cmd::KeepAlive)
            codes.push_back(e.code);
    return codes;
}

// Returns an empty string when the box holds no basic configuration. Otherwise the stored bytes
// are copied into a Basic record, cut to the record's size, with shorter data filling only its
// start, and the named field is read as Latin-1.
QString StationFixture::boxField(const char* key)
{
    const stbsim::SimProfile p = sim->profile();
    const auto it = p.records.find(bw::link::cmd::ReadBasicConfig);
    if (it == p.records.end())
        return {};
    bw::config::Record basic(bw::config::RecordKind::Basic);
    const auto& bytes = it->second;
    std::memcpy(basic.data(), bytes.data(), std::min<size_t>(bytes.size(), size_t(basic.size())));
    return QString::fromLatin1(basic.text(key));
}

} // namespace bwtest
