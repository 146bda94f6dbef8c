#pragma once
// The boot upgrade ("Upgrade") and the whole-flash upgrade ("升级版本") of the production
// window: connect to the box at the line's address with the production password, query its
// type, start telnet, run the upgrade script (both phases for the whole flash) and judge the
// result file the script leaves in the ftp root. Runs on a worker thread.
#include "link/CommandCatalogue.h"
#include "link/StbLink.h"
#include "production/LineScripts.h"

#include <functional>

namespace bw::production {

enum class UpgradeKind { Boot, WholeFlash };
// What the status picture shows.
enum class UpgradeState { Working, Passed, Failed };

const char* upgradeScript(UpgradeKind kind);
const char* upgradeResultFile(UpgradeKind kind);
// The line a successful upgrade leaves in its result file.
QByteArray upgradeMarker(UpgradeKind kind);

enum class ResultFileCheck { Passed, Missing, Unopenable, Empty, Anomaly };
// Reads the first 4500 bytes of `path` (any bytes, NULs included) and looks for `marker`.
ResultFileCheck checkUpgradeResult(const QString& path, const QByteArray& marker);

// The whole upgrade; true when it passed. `picture` (may be empty) follows the state. The link
// is closed at the end either way. `port` is the management port (tests use another).
bool runUpgrade(UpgradeKind kind, link::StbLink& link, LineScriptContext& ctx,
    const std::function<void(UpgradeState)>& picture = {}, uint16_t port = link::kManagementPort);

} // namespace bw::production
