/*
 * Sets the STB's WLAN network name and home page in its basic configuration record, then confirms
 * the change by reading the record back. readBasic reads the record's wire bytes through
 * RecordSteps and picks the layout from the drm value read with them. It copies those bytes into a
 * record of that layout and converts them to host order. SwitchWifi reads the record, sets two
 * text fields and sends WriteBasicConfig. It waits, checks the answer header, then reads the
 * record again and compares only the two fields it set.
 */
#include "production/WifiSwitch.h"

#include "config/Record.h"
#include "config/RecordTables.h"
#include "config/RecordWire.h"
#include "link/CommandCatalogue.h"
#include "production/BoardTestTexts.h"
#include "site/RecordStep.h"

#include <algorithm>

namespace bw::production {
namespace bt = boardtexts;
namespace {

// Messages the shared read step shows for each of its failure cases; several cases share a text.
constexpr site::RecordTexts kReadTexts {
    bt::kReadSendFailed, bt::kReadBasicFailed, bt::kReadBasicFailed, bt::kReadNull, bt::kReadNull};

QByteArray webPage(const LineData& line, const char* path)
{
    return "http://" + line.webServer + path;
}

// The basic record the STB holds, in host order.
std::optional<config::Record> readBasic(site::RecordSteps& steps, int& drm)
{
    std::vector<uint8_t> wire;
    if (steps.readBasic(kReadTexts, wire, drm) != site::StepStatus::Received)
        return std::nullopt;
    config::Record record = config::Record::basic(config::basicLayoutIndex(drm));
    // Copies only the shorter of the two lengths. Bytes beyond a short reply keep the layout's
    // defaults, and extra wire bytes are dropped.
    const size_t n = std::min<size_t>(record.size(), wire.size());
    std::copy_n(wire.begin(), n, record.data());
    config::RecordFromWire({record.data(), record.size()}, drm);
    return record;
}

} // namespace

WifiSettings wifiTestSettings(const LineData& line)
{
    return {"QRX_STB", webPage(line, "/LinuxWiFiTest.html")};
}
WifiSettings wifiProductSettings(const LineData& line)
{
    return {"QRX", webPage(line, "/iptvepg/")};
}

bool SwitchWifi(link::StbLink& link, site::SessionState& state, Reporter& reporter, const WifiSettings& settings, Clock& clock)
{
    // Shows the error and yields false, so each failing branch ends in a single return.
    auto fail = [&](const char* text) {
        reporter.show(Message {bt::kContext, text, Icon::Error});
        return false;
    };
    site::RecordSteps steps(link, state, reporter);
    int drm = 0;
    auto record = readBasic(steps, drm);
    // The read step has already shown its own message, so no further one is added.
    if (!record)
        return false;
    record->setText("WLAN_Essid", settings.ssid);
    record->setText("HomePage", settings.homePage);
    config::registerRecordConversions(link.context());
    if (link.SendCommand(link::cmd::WriteBasicConfig, record->size(), record->data()) != 0) {
        // A failed send or a wrong answer closes the link. A refusal (line below) leaves the link
        // open.
        link.Close();
        return fail(bt::kWifiWriteSendFailed);
    }
    clock.pause(std::chrono::milliseconds(2000)); // the STB stores the record before it answers
    const link::CommandHeader* h = link.ReceiveHeader(0);
    if (!h || h->code != *link::expectedResponse(link::cmd::WriteBasicConfig)) {
        link.Close();
        return fail(bt::kWifiWriteAnswer);
    }
    // A nonzero answer length means the STB did not accept the record.
    if (h->length != 0)
        return fail(bt::kWifiWriteRefused);
    int drmBack = 0;
    // A second read shows what the box really kept, not what was sent.
    auto back = readBasic(steps, drmBack);
    if (!back)
        return false;
    if (back->text("WLAN_Essid") != record->text("WLAN_Essid") || back->text("HomePage") != record->text("HomePage"))
        return fail(bt::kWifiReadBackDiffers);
    return true;
}

} // namespace bw::production
