/*
 * Runs the board-test station's reboot check in two phases that share one pending flag.
 * StartRebootCheck sends the restart and sets the flag on success. RunRebootCheck later checks the
 * box's identity through a production read, then runs the reboot script, compares the stored
 * configuration it fetched with the ini and writes the report. It clears the flag whatever the
 * verdict. Each failure is shown through the reporter before false is returned.
 */
#include "production/RebootCheck.h"

#include "common/AtomicFile.h"
#include "common/Gbk.h"
#include "config/ConfigStore.h"
#include "production/LineScriptTexts.h"
#include "production/MacText.h"
#include "production/ScanRules.h"
#include "production/StoredConfigCompare.h"
#include "site/ConfigRead.h"
#include "site/Maintenance.h"

#include <QFile>

namespace bw::production {

namespace t = script_text;

namespace {

constexpr std::chrono::milliseconds kAfterScript {50};

bool refuse(Reporter& reporter, const Message& message)
{
    reporter.show(message);
    return false;
}

Message scriptError(const char* text)
{
    return Message {t::kContext, text, Icon::Error, {}};
}

// The MAC, STB ID and SN the restarted box reports against what was scanned.
bool identityKept(link::StbLink& link, Reporter& reporter, const RebootCheckBox& box)
{
    config::ConfigStore store;
    site::SessionState state;
    if (!site::ConfigReader(link, store, state, reporter).productionRead())
        return false;
    const config::Record& basic = store.live.basicFor(store.drmSupplier);
    // The page keeps the colon form once the MAC has been written; a bare form is the same MAC.
    const QString macField = box.macField.size() == 12 ? FormatMacColons(box.macField) : box.macField;
    const CheckResult mac = CheckStbMacFromSerial(fromGbk(basic.text("MacAddr")), macField);
    // Any code other than 1 refuses; the check's own message is preferred, and the generic MAC
    // text is used only when the check gives none.
    if (mac.code != 1)
        return refuse(reporter, mac.message ? *mac.message : scriptError(t::kMacDiffers));
    const QString productId = fromGbk(basic.text("ProductID"));
    const qsizetype n = box.barcode.size();
    // In General mode an 18- or 32-character barcode is the STB ID and must equal ProductID;
    // otherwise a non-empty product SN is compared instead, and an empty one skips the check.
    if (box.mode == SnMode::General && (n == 18 || n == 32)) {
        if (box.barcode != productId)
            return refuse(reporter, scriptError(t::kStbIdDiffers));
    } else if (!box.productSn.isEmpty() && box.productSn != productId) {
        return refuse(reporter, scriptError(t::kSnDiffers));
    }
    return true;
}

// The report file is replaced whole, emptied when there is nothing to report.
bool writeReport(const QString& path, const QByteArray& entries)
{
    return writeFileAtomically(path, entries);
}

bool storedConfigKept(link::StbLink& link, LineScriptContext& ctx, const RebootCheckBox& box)
{
    if (!startTelnetForScript(link, ctx.reporter))
        return false;
    const QString stbFile = ctx.ftpFile("stb.txt");
    // A copy left by an earlier box must never stand in for this box's.
    QFile::remove(stbFile);
    const RebootCheckArgs args = ctx.line.rebootCheck(box.stbTypeString);
    if (!runLineScript(ctx, script::kRebootCheck, rebootCheckWords(args, ctx.line), ExitPolicy::ExitShownGoOn))
        return false;
    ctx.clock.pause(kAfterScript);
    if (!QFile::exists(stbFile))
        return refuse(ctx.reporter, scriptError(t::kStbFileMissing));

    const StoredConfigReport report = CompareStoredConfig(box.iniPath, stbFile);
    // -1 means the comparison could not read its inputs. The report is written only after that
    // test, and any other non-zero result fails with the entries attached as detail.
    if (report.result == -1)
        return refuse(ctx.reporter, scriptError(t::kStoredConfigUnreadable));
    if (!writeReport(ctx.workFile("RebootCheckFilelog.txt"), report.entries))
        return refuse(ctx.reporter, scriptError(t::kReportFileFailed));
    if (report.result != 0) {
        Message failed = scriptError(t::kStoredConfigFailed);
        failed.detail = fromGbk(report.entries);
        return refuse(ctx.reporter, failed);
    }
    return true;
}

} // namespace

bool StartRebootCheck(link::StbLink& link, Reporter& reporter, std::atomic<bool>& pending)
{
    const bool restarted = site::boardTestRestart(link, reporter);
    pending = restarted;
    return restarted;
}

bool RunRebootCheck(link::StbLink& link, LineScriptContext& ctx, const RebootCheckBox& box, std::atomic<bool>& pending)
{
    // && short-circuits, so the script runs only after the identity matched; either way the flag
    // is cleared below.
    const bool kept = identityKept(link, ctx.reporter, box) && storedConfigKept(link, ctx, box);
    pending = false;
    return kept;
}

} // namespace bw::production
