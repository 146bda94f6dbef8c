/*
 * Maps the station's connect input onto the shared production connect of the site session: the
 * button check and the worker both build the same ProductionConnectInput, and the worker adds a
 * type check against the line data.
 */
#include "production/station/StationConnect.h"

#include "production/StbType.h"

namespace bw::production {

namespace {

site::ProductionConnectInput sessionInput(const StationConnectInput& input)
{
    site::ProductionConnectInput out;
    out.address = input.address;
    out.password = input.password;
    // The preset type counts as imported only when it holds non-whitespace text.
    out.hardwareTypeImported = !input.presetType.trimmed().isEmpty();
    out.port = input.port;
    return out;
}

} // namespace

bool checkStationConnect(const StationConnectInput& input, Reporter& reporter)
{
    return site::validateProductionConnect(sessionInput(input), reporter);
}

site::ProductionConnectResult connectStation(
    link::StbLink& link, site::SessionState& session, Reporter& reporter, const StationConnectInput& input, const LineData& line)
{
    const QByteArray preset = input.presetType;
    // The lambda compares the type name the box reports with the preset through
    // LineData::presetMatches.
    return site::runProductionConnect(link, session, reporter, sessionInput(input),
        [&](const QByteArray& typeText) { return line.presetMatches(preset, StbTypeName(typeText)); });
}

} // namespace bw::production
