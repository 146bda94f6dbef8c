/*
 * Checks the board-test page before a manual run and applies the scan fields' own rules while the
 * operator types. PrepareStation truncates the station's local files first, then runs its checks
 * in a fixed order and stops at the first refusal. A refusal shows a warning through the sink and
 * names the field to focus; success names the barcode field.
 */
#include "production/StationPrepare.h"

#include "production/BoardTestTexts.h"

#include <QDir>
#include <QFile>
#include <arpa/inet.h>

namespace bw::production {
namespace bt = boardtexts;

PrepareResult PrepareStation(const PrepareInput& in, MessageSink& sink)
{
    auto refuse = [&](const char* text, PrepareField focus = PrepareField::None) {
        sink.show(Message {bt::kContext, text, Icon::Warning});
        return PrepareResult {false, focus};
    };
    // A new box starts from empty local copies; a file that is missing is created empty.
    for (const char* name : {"ProcessLog.txt", "boardtestlog.txt", "testresult.txt"}) {
        QFile f(QDir(in.workDir).filePath(QLatin1String(name)));
        // Opening write-only with Truncate empties an existing file; the file closes when f leaves
        // scope.
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }
    if (!in.functions.anyStep())
        return refuse(bt::kNoFunction);
    if (!in.iniImported)
        return refuse(bt::kImportIniFirst);
    in_addr address {};
    if (::inet_pton(AF_INET, in.connectIp.trimmed().toLatin1().constData(), &address) != 1 || address.s_addr == 0)
        return refuse(bt::kBadAddress, PrepareField::ConnectIp);
    if (in.brand.trimmed().isEmpty())
        return refuse(bt::kBrandEmpty, PrepareField::Brand);
    if (in.process.trimmed().isEmpty())
        return refuse(bt::kProcessEmpty, PrepareField::Process);
    // The cache is cleared only after the address, brand and process pass. A later password, type
    // or range refusal still leaves it cleared.
    if (in.clearArp)
        in.clearArp();
    if (in.password.isEmpty())
        return refuse(bt::kPasswordEmpty);
    // The password must consist only of ASCII digits, checked byte by byte.
    for (char c : in.password)
        if (c < '0' || c > '9')
            return refuse(bt::kPasswordWrong);
    if (in.presetType.isEmpty())
        return refuse(bt::kNoHardwareType);
    bool numeric = false;
    // A text such as "3a" fails toInt. The process must lie in 1..processNum, so processNum 0
    // refuses every value.
    const int process = in.process.trimmed().toInt(&numeric);
    if (!numeric || process < 1 || process > in.processNum)
        return refuse(bt::kProcessRange, PrepareField::Process);
    return {true, PrepareField::ScanBarcode};
}

void onBarcodeEdited(ScanFields& fields)
{
    const qsizetype n = fields.barcode.size();
    // An 18-character barcode gives its last 12 as the MAC. Any other length leaves the MAC field
    // untouched.
    if (n == 12 || n == 18 || n == 32)
        fields.mac = fields.barcode.right(12);
}

void onSnModeChanged(ScanFields& fields, SnMode mode)
{
    // General mode leaves both fields as they are.
    if (mode == SnMode::Fixed) {
        fields.productSn = QStringLiteral("000000000000");
        fields.productSnEnabled = false;
    } else if (mode == SnMode::Order) {
        fields.productSn.clear();
        fields.productSnEnabled = true;
    }
}

} // namespace bw::production
