/*
 * Runs a boot or whole-flash upgrade on the box and judges it by the result file the script
 * leaves. runUpgrade connects, starts telnet, runs the kind's script and pauses briefly. It then
 * looks for the kind's marker in the head of the result file. The whole flash runs the script a
 * second time only after that check passes. Every failure closes the link, sets the failed status
 * and shows the Failed picture.
 */
#include "production/BootUpgrade.h"

#include "production/LineScriptTexts.h"
#include "site/LineSessions.h"

#include <QFile>
#include <QFileInfo>

namespace bw::production {

namespace t = script_text;

namespace {

// A marker lying beyond this many bytes of the result file is not seen, which gives Anomaly.
constexpr qint64 kResultBytesRead = 4500;
constexpr std::chrono::milliseconds kAfterScript {50};

Message scriptMessage(const char* text, Icon icon = Icon::Error)
{
    return Message {t::kContext, text, icon, {}};
}

// Returns null only for Passed, which lets runUpgrade's if-init skip the error path.
const char* resultMessage(ResultFileCheck check)
{
    switch (check) {
    case ResultFileCheck::Missing: return t::kResultMissing;
    case ResultFileCheck::Unopenable: return t::kResultUnopenable;
    case ResultFileCheck::Empty: return t::kResultEmpty;
    case ResultFileCheck::Anomaly: return t::kResultAnomaly;
    case ResultFileCheck::Passed: break;
    }
    return nullptr;
}

} // namespace

const char* upgradeScript(UpgradeKind kind)
{
    return kind == UpgradeKind::Boot ? script::kBootUpgrade : script::kFlashUpgrade;
}

const char* upgradeResultFile(UpgradeKind kind)
{
    return kind == UpgradeKind::Boot ? "UpgradeBootResult.txt" : "UpgradeAllmtdResult.txt";
}

QByteArray upgradeMarker(UpgradeKind kind)
{
    return kind == UpgradeKind::Boot ? QByteArrayLiteral("00000000  17 02 00 10 00 00 00 00  f0 02 00 10 00 00 00 00")
                                     : QByteArrayLiteral("Erasing 128 Kibyte @ 1de0000 -- 100 % complete");
}

ResultFileCheck checkUpgradeResult(const QString& path, const QByteArray& marker)
{
    if (!QFileInfo::exists(path))
        return ResultFileCheck::Missing;
    QFile file(path);
    // A path that exists but is a directory also counts as Unopenable.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return ResultFileCheck::Unopenable;
    const QByteArray head = file.read(kResultBytesRead);
    if (head.isEmpty())
        return ResultFileCheck::Empty;
    return head.contains(marker) ? ResultFileCheck::Passed : ResultFileCheck::Anomaly;
}

bool runUpgrade(UpgradeKind kind, link::StbLink& link, LineScriptContext& ctx, const std::function<void(UpgradeState)>& picture,
    uint16_t port)
{
    auto show = [&](UpgradeState state) {
        if (picture)
            picture(state);
    };
    // Every failure exit goes through here, so the link is closed and the picture is set the same
    // way each time.
    auto failed = [&]() {
        link.Close();
        ctx.reporter.status(scriptMessage(t::kUpgradeFailed));
        show(UpgradeState::Failed);
        return false;
    };
    show(UpgradeState::Working);
    ctx.reporter.status(scriptMessage(t::kUpgrading));

    const site::LineConnectInput input {QString::fromLatin1(ctx.line.boxAddress), QString(), port};
    const auto type
        = site::runUpgradeConnect(link, input, [&](const QString& line) { ctx.reporter.show(plainMessage(line, Icon::Error)); });
    if (!type || !startTelnetForScript(link, ctx.reporter))
        return failed();

    const char* name = upgradeScript(kind);
    // Runs phase 0 of the script. With ExitMustBeZero, a non-zero exit fails the upgrade.
    if (!runLineScript(ctx, name, upgradeWords(0, ctx.line), ExitPolicy::ExitMustBeZero))
        return failed();
    ctx.clock.pause(kAfterScript);

    const QString resultPath = ctx.ftpFile(upgradeResultFile(kind));
    if (const char* problem = resultMessage(checkUpgradeResult(resultPath, upgradeMarker(kind)))) {
        ctx.reporter.show(scriptMessage(problem));
        return failed();
    }
    if (kind == UpgradeKind::WholeFlash) {
        // Phase 1 runs only after phase 0's result file held the marker.
        if (!runLineScript(ctx, name, upgradeWords(1, ctx.line), ExitPolicy::ExitMustBeZero))
            return failed();
        ctx.clock.pause(kAfterScript);
    }
    // The result file is removed only on success; every failure path leaves it in the ftp root.
    QFile::remove(resultPath);
    link.Close();
    ctx.reporter.status(scriptMessage(t::kUpgradePassed, Icon::Information));
    show(UpgradeState::Passed);
    return true;
}

} // namespace bw::production
