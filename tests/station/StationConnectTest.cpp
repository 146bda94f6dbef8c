// The station's connect: the button's refusals (nothing reaches the box) and the type check
// with the line's preset and its chip-suffix alias.
#include "StationFixture.h"

#include "site/SessionTexts.h"

using namespace bw;
using namespace bw::production;
using bw::site::ProductionConnectResult;

namespace bwtest {
namespace {

class StationConnect : public StationFixture { };

TEST_F(StationConnect, ButtonChecksRefuseWithTheirMessages)
{
    struct Case {
        const char* name;
        const char* address;
        const char* password;
        const char* preset;
        const char* message;
    } cases[] = {
        {"no address", "0.0.0.0", "123456", "QX-9100(HX3798M)", site::session_text::ProBadAddress},
        {"no password", "127.0.0.1", "", "QX-9100(HX3798M)", site::session_text::ProNoPassword},
        {"password with 0", "127.0.0.1", "102345", "QX-9100(HX3798M)", site::session_text::ProBadPassword},
        {"no preset type", "127.0.0.1", "123456", "  ", site::session_text::ProNoHardwareType},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.clear();
        StationConnectInput in;
        in.address = QLatin1String(c.address);
        in.password = QLatin1String(c.password);
        in.presetType = c.preset;
        // No box is started in this test, so the checks refuse before any connection is tried.
        EXPECT_FALSE(checkStationConnect(in, reporter));
        EXPECT_EQ(
            recorder.messages(), QStringList {QStringLiteral("error: ") + QCoreApplication::translate("Session", c.message)});
    }
}

TEST_F(StationConnect, TypeMustBeThePresetOrItsAlias)
{
    // The box reports its type with a version after it. Connecting succeeds when the trimmed
    // preset names that type, its short form without the bracketed suffix, or the other name in
    // the same row of the line's type table. Any other type gives TypeMismatch.
    struct Case {
        const char* reported;
        const char* preset;
        ProductionConnectResult result;
    } cases[] = {
        {"QX-9100(HX3798M) V2.1.0", "QX-9100(HX3798M)", ProductionConnectResult::Up},
        {"QX-9100(HX3798M) V2.1.0", " QX-9100 ", ProductionConnectResult::Up}, // the alias
        {"QX-9100H(HX3798M) V2.1.0", "QX-9100", ProductionConnectResult::Up}, // the row's other name
        {"RT-520(MS821) V1", "QX-9100", ProductionConnectResult::TypeMismatch},
        {"RT-520E(MS821) V1", "QX-9100(HX3798M)", ProductionConnectResult::TypeMismatch},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported + std::string(" / ") + c.preset);
        recorder.clear();
        startBox([&](stbsim::SimProfile& p) { p.typeText = c.reported; });
        StationConnectInput in = connectInput();
        in.presetType = c.preset;
        EXPECT_EQ(connectStation(*link, session, reporter, in, stationLine()), c.result);
        // The link stays open only after a successful connect; a type mismatch leaves it closed.
        EXPECT_EQ(link->isOpen(), c.result == ProductionConnectResult::Up);
        // The type-mismatch error is reported exactly when the result is TypeMismatch and in no
        // other case.
        EXPECT_EQ(recorder.messages().contains(
                      QStringLiteral("error: ") + QCoreApplication::translate("Session", site::session_text::ProTypeMismatch)),
            c.result == ProductionConnectResult::TypeMismatch);
        link->Close();
        sim->stop();
    }
}

} // namespace
} // namespace bwtest
