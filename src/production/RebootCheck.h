#pragma once
// The reboot check of the board-test station: the configuration step ends with a restart and
// a pending mark; when the same box is scanned again, its identity is read back, the reboot
// script fetches the configuration the box kept, and that is compared with the line's ini.
#include "link/StbLink.h"
#include "production/LineScripts.h"
#include "production/StbType.h"

#include <atomic>

namespace bw::production {

// What the page knows of the box being checked.
struct RebootCheckBox {
    QString macField; // the page's MAC field (12 characters or the colon form)
    QString barcode; // the scanned barcode
    QString productSn; // the product SN field (may be empty)
    SnMode mode = SnMode::General;
    QByteArray stbTypeString; // the reply of the session, chooses the script's mode
    QString iniPath; // the imported parameter ini file
};

// Sends the restart; on success the check is pending. The link stays open (the STB closes it).
bool StartRebootCheck(link::StbLink& link, Reporter& reporter, std::atomic<bool>& pending);

// The check on the restarted box (session already up on `link`). Writes the report to
// "RebootCheckFilelog.txt" in the working directory. True when the box kept its
// configuration. The pending mark is cleared once a verdict is reached.
bool RunRebootCheck(link::StbLink& link, LineScriptContext& ctx, const RebootCheckBox& box, std::atomic<bool>& pending);

} // namespace bw::production
