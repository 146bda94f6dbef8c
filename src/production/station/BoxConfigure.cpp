/*
 * Configures one scanned box: checks the scan, patches a copy of the line configuration,
 * optionally writes the HDCP key, writes the configuration and records the SN. configureBox and
 * formatAndConfigure both let CheckConfigSerial rewrite the fields held inside a BoxRun, then run
 * BoxRun::configure. formatAndConfigure formats the disk in between. BoxRun collects one
 * BoxResult. Every exit sets the status picture and goes through finish, which stamps result and
 * end. linkLost also marks the session closed.
 */
#include "production/station/BoxConfigure.h"

#include "hdcp/HdcpStep.h"
#include "production/station/StationTexts.h"
#include "production/station/StationWrite.h"
#include "site/Maintenance.h"
#include "site/SiteTexts.h"

namespace bw::production {

namespace t = station_text;

namespace {

// The record's text fields hold at most 20 bytes.
QByteArray field20(const QString& text)
{
    return text.toLatin1().left(20);
}

bool noAddress(const QString& ip)
{
    const QString a = ip.trimmed();
    return a.isEmpty() || a == QLatin1String("0.0.0.0");
}

class BoxRun {
public:
    BoxRun(const StationBox& box, BoxInput& input, StationReporter& reporter)
        : m_box(box)
        , m_input(input)
        , m_reporter(reporter)
    {
        // The checks work on this copy, so the result returns the fields as they rewrote them.
        m_result.fields = input.fields;
    }

    BoxResult refused(const CheckResult& check)
    {
        if (check.message)
            m_reporter.show(*check.message);
        m_result.refusal = check;
        // A refusal sends nothing: result -1 with BoxEnd::Refused.
        return finish(-1, BoxEnd::Refused);
    }

    // After the checks: everything from "configuring" to the outcome.
    BoxResult configure()
    {
        m_reporter.picture(StationState::Configuring);
        // Without an address the run stops before anything is sent, with result -1 and the page
        // back to Idle.
        if (noAddress(m_input.ip)) {
            m_reporter.show(Message {site::site_text::kContext, site::site_text::ProNoAddress, Icon::Error, {}});
            m_reporter.picture(StationState::Idle);
            return finish(-1, BoxEnd::Stopped);
        }
        // Each box starts from the line's configuration as imported.
        config::ConfigStore work = m_box.line;
        config::Record& basic = work.activeBasic();
        basic.setText("MacAddr", field20(m_result.fields.mac));
        // MAC2 is written only for double-MAC settings. The IP is trimmed before the 20-byte cut.
        if (m_input.settings.doubleMac)
            basic.setText("MacAddr2", field20(m_result.fields.mac2));
        basic.setText("IpAddr", field20(m_input.ip.trimmed()));

        if (m_box.hdcpEnabled) {
            // With no key table, result is still -1 from BoxResult's default. A failed HDCP step
            // sets it to 0 first, so linkOrStop reports -1 or 0 respectively.
            if (!m_box.keys)
                return linkOrStop(); // no key table: treated like an unusable one
            // Only a return of 1 from the HDCP step lets the write go ahead.
            if (hdcp::runHdcpStep(m_box.link, *m_box.keys, true, m_result.fields.mac, m_reporter) != 1) {
                m_result.result = 0;
                return linkOrStop();
            }
        }

        QByteArray rewritten;
        const StationWriteOutcome w
            = writeStationConfiguration(m_box.link, work, m_box.session, m_reporter, m_box.clock, rewritten);
        m_result.rewritten = rewritten;
        // A closed link wins over the write outcome and always ends as LinkLost.
        if (!m_box.link.isOpen())
            return linkLost();
        if (w == StationWriteOutcome::Failed) {
            m_reporter.picture(StationState::ConfigFailed);
            return finish(0, BoxEnd::Failed);
        }
        // The STB took the write but reported differing parameters; their names stay in
        // result.rewritten for the caller.
        if (w == StationWriteOutcome::Rewritten) {
            m_reporter.picture(StationState::ConfigFailed);
            m_reporter.show(t::stationMessage(t::NotConsistent, Icon::Information));
            return finish(0, BoxEnd::Failed);
        }
        // The SN is recorded only in Order mode with a non-empty SN. With no SnRecord, the message
        // names the record file instead of an error.
        if (m_input.settings.mode == SnMode::Order && !m_result.fields.sn.isEmpty()) {
            if (!m_box.snRecord || !m_box.snRecord->append(m_result.fields.sn)) {
                const QString why = m_box.snRecord ? m_box.snRecord->errorString() : QString::fromLatin1(kSnRecordFile);
                m_reporter.picture(StationState::ConfigFailed);
                m_reporter.show(t::stationMessage(t::SnRecordWriteFail, Icon::Error, {why}));
                return finish(0, BoxEnd::Failed);
            }
            // Next SN is read after the append, so it follows the SN just recorded.
            m_result.fields.nextSn = m_box.snRecord->nextSn();
        }
        m_reporter.picture(StationState::ConfigPassed);
        return finish(0, BoxEnd::Passed);
    }

    BoxResult linkLost()
    {
        // Both session flags are reset and the Telnet button shows the start caption again, so a
        // new connect is needed.
        m_box.session.sessionUp = 0;
        m_box.session.configAllowed = false;
        m_reporter.caption(
            Control::TelnetButton, Message {site::site_text::kContext, site::site_text::StartTelnet, Icon::Information, {}});
        m_reporter.refresh(Refresh::DisconnectedLook);
        m_reporter.picture(StationState::ConfigFailed);
        return finish(0, BoxEnd::LinkLost);
    }

    BoxResult finish(int result, BoxEnd end)
    {
        m_result.result = result;
        m_result.end = end;
        return m_result;
    }

    // Handed to CheckConfigSerial, which rewrites the fields in place before configure uses them.
    BoxResult& result() { return m_result; }

private:
    // The HDCP step stopped the box: a lost link ends the session, anything else resets the page.
    BoxResult linkOrStop()
    {
        if (!m_box.link.isOpen())
            return linkLost();
        m_reporter.picture(StationState::ConfigFailed);
        // Keeps whatever result is set, -1 or 0, as traced in configure.
        return finish(m_result.result, BoxEnd::Stopped);
    }

    const StationBox& m_box;
    BoxInput& m_input;
    StationReporter& m_reporter;
    BoxResult m_result;
};

} // namespace

BoxResult configureBox(const StationBox& box, BoxInput input, StationReporter& reporter, const AskYesNo& ask)
{
    BoxRun run(box, input, reporter);
    const CheckResult check = CheckConfigSerial(run.result().fields, input.settings, box.types, box.session.stbTypeString(), ask);
    // Only code -1 refuses; any other code goes on to configure.
    if (check.code == -1)
        return run.refused(check);
    return run.configure();
}

BoxResult formatAndConfigure(
    const StationBox& box, BoxInput input, StationReporter& reporter, const AskYesNo& ask, std::chrono::milliseconds formatWait)
{
    BoxRun run(box, input, reporter);
    const CheckResult check = CheckConfigSerial(run.result().fields, input.settings, box.types, box.session.stbTypeString(), ask);
    if (check.code == -1)
        return run.refused(check);
    site::Maintenance maintenance(box.link, box.session, reporter, site::MaintenancePage::Production);
    if (!maintenance.formatDisk(formatWait)) {
        reporter.show(t::stationMessage(t::FormatFailed, Icon::Error));
        // A failed format also checks the link: a closed link ends as LinkLost, otherwise as
        // Failed with result 0.
        if (!box.link.isOpen())
            return run.linkLost();
        reporter.picture(StationState::ConfigFailed);
        return run.finish(0, BoxEnd::Failed);
    }
    reporter.show(t::stationMessage(t::FormatDone, Icon::Information));
    // After a successful format the box takes the same path as configureBox.
    return run.configure();
}

} // namespace bw::production
