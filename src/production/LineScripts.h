#pragma once
// What every line-script workflow shares: the line data, the runner (working directory, wait
// limit, operator cancel), the reporter and the clock; the scripts' names and the exact
// argument words each use receives; and running a script with its failure shown.
#include "common/Reporter.h"
#include "link/StbLink.h"
#include "production/LineData.h"
#include "production/ScriptRunner.h"

#include <QStringList>

namespace bw::production {

namespace script {
inline constexpr const char* kBootUpgrade = "TelnetSTBFtp.py";
inline constexpr const char* kFlashUpgrade = "TelnetSTBFtpUpgradeAllmtd.py";
inline constexpr const char* kTelnetPrepare = "xTelnetNew.py";
inline constexpr const char* kTransfer = "ftpTrans.py";
inline constexpr const char* kRebootCheck = "TelnetSTBRebootCheck.py";
} // namespace script

struct LineScriptContext {
    const LineData& line;
    ScriptRunner runner;
    Reporter& reporter;
    Clock& clock;

    // The runner for `workDir` with the line's wait limit.
    static ScriptRunner runnerFor(const LineData& line, const QString& workDir, PauseInterrupt* cancel = nullptr);

    const QString& workDir() const { return runner.workDir(); }
    QString ftpRoot() const { return line.ftpRootIn(workDir()); }
    QString ftpFile(const char* name) const;
    QString workFile(const char* name) const;
};

// The argument words of each use (the words of the parameter line, one argument each).
// Upgrades: phase 0 for the boot and the first whole-flash phase, 1 for the second.
QStringList upgradeWords(int phase, const LineData& line);
// Telnet preparation: 0 before a download, 1 before an upload.
QStringList telnetPrepareWords(int direction, const QString& connectIp, const LineData& line);
struct TransferWords {
    int mode = 0; // 0 download only, 1 upload this station's result
    bool controlFtAging = false;
    int step = 0; // 0 first transfer, 1 second
    QString connectIp;
    int process = 0;
};
// Ends with the words ">" and "c:\outPut.txt", which the script receives as arguments.
QStringList transferWords(const TransferWords& t, const LineData& line, const QString& workDir);
QStringList rebootCheckWords(const RebootCheckArgs& args, const LineData& line);

// How a failed run counts for its step.
enum class ExitPolicy {
    ExitMustBeZero, // a non-zero exit status fails the step (upgrades, reboot check)
    ExitShownGoOn, // a non-zero exit status is shown and the step goes on (transfers)
};

// Runs `name`; a script that could not start, ran past the limit, was cancelled or crashed is
// shown and fails. Returns true when the step may go on.
bool runLineScript(LineScriptContext& ctx, const char* name, const QStringList& words, ExitPolicy policy);

} // namespace bw::production

namespace bw::production {

// Telnet on before a script logs in to the box. Only a lost exchange returns false; the STB's
// refusals (1, 4, unknown values) are shown and the script still runs.
bool startTelnetForScript(link::StbLink& link, Reporter& reporter);

} // namespace bw::production
