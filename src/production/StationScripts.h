#pragma once
// What the board-test station's sequence asks of the line scripts: the process log that
// travels with the box (download before the station order check, upload with this station's
// result) and the reboot check that spans two scans of the same box.
#include "common/Message.h"
#include "link/StbLink.h"
#include "production/StbType.h"

#include <QByteArray>
#include <QString>

namespace bw::production {

// The box at the station as the scripts need it.
struct ScriptedBox {
    QString connectIp;
    QByteArray brand;
    QString barcode;
    QString mac;
    QString productSn;
    int process = 0;
    bool controlFtAging = false;
    SnMode mode = SnMode::General;
    QByteArray stbTypeString;
    QString iniPath;
};

enum class RebootOutcome {
    Restarted, // the box restarts; the check runs when it is scanned again
    Passed,
    Failed,
};

class StationScripts {
public:
    virtual ~StationScripts() = default;
    // The telnet preparation and the download of the box's process log into the working
    // directory's "ProcessLog.txt". False after showing why.
    virtual bool downloadProcessLog(const ScriptedBox& box) = 0;
    // This station's result line appended and the log returned to the box, then compared.
    virtual bool uploadProcessLog(const ScriptedBox& box, bool failed) = 0;
    // Without a pending check: restart the box and mark the check pending. With one: the
    // check on the restarted box (session up on `link`).
    virtual RebootOutcome rebootCheck(link::StbLink& link, const ScriptedBox& box) = 0;
    virtual bool rebootPending() const = 0;
};

// A station without the line scripts: every script step fails with a clear message.
class NoLineScripts : public StationScripts {
public:
    explicit NoLineScripts(MessageSink* sink = nullptr)
        : m_sink(sink)
    {
    }
    void setSink(MessageSink* sink) { m_sink = sink; }
    bool downloadProcessLog(const ScriptedBox&) override { return missing(); }
    bool uploadProcessLog(const ScriptedBox&, bool) override { return missing(); }
    RebootOutcome rebootCheck(link::StbLink&, const ScriptedBox&) override
    {
        missing();
        return RebootOutcome::Failed;
    }
    bool rebootPending() const override { return false; }

private:
    bool missing();
    MessageSink* m_sink;
};

} // namespace bw::production
