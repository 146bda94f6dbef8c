#pragma once
// Everything the tool knows about the STB's configuration: the six basic-record instances (one
// per DRM layout, each keeping its values across a change of DRMSupplier), the supplementary
// records, the read-back set, the basic record as last sent, OtherSettings of each tool, the
// supplier flags, the import error state and the parameter ini file in use.
// The application creates one and passes it by reference; tests create their own. No lock:
// callers serialise access as the link serialises exchanges.
#include "config/Record.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace bw::config {

// Which supplementary records the current configuration carries (names as the STB tool has
// always called them).
struct SupplierFlags {
    int g_iStbType = 0; // 1: videophone and SIP records
    int VphSupplier = 0; // the VPHSupplier value beside g_iStbType
    int SipOn = 0; // SIP record alone (with g_iStbType 0)
    int TvmsKind = 0; // TVMSSupplier 0..3
    int VlanOn = 0; // VLAN record written and exported
    int VlanIniOn = 0; // section Vlan read on import
    int VlanMode = 0; // VLanSupplier 0, 1 or 2
    int AcsOn = 0;
    int Ipv6On = 0;
    int UnicomOn = 0;

    // Sets the flags that one supplier field decides, as the ini import does (VPHSupplier,
    // TVMSSupplier, VLanSupplier, AcsSupplier, IPVersion). Other keys change nothing.
    void applySupplierField(std::string_view key, int64_t value);
    // All of the above from a basic record, plus the Unicom rule.
    void applyBasicRecord(const Record& basic);
};

// The Unicom rule: OperatorsCode 2 and MarketCode, compared byte by byte as text, within
// "1" .. "1000" and not "11".
bool unicomRule(int64_t operatorsCode, QByteArrayView marketCode);

// One full set of records: six basic instances and six supplementary records.
struct RecordSet {
    RecordSet();
    std::array<Record, kBasicLayouts> basic;
    Record ipv6 {RecordKind::Ipv6};
    Record acs {RecordKind::Acs};
    Record vlan {RecordKind::Vlan};
    Record videoPhone {RecordKind::VideoPhone};
    Record sip {RecordKind::Sip};
    Record unicom {RecordKind::Unicom};

    Record& basicFor(int drmSupplier) { return basic[size_t(basicLayoutIndex(drmSupplier))]; }
    const Record& basicFor(int drmSupplier) const { return basic[size_t(basicLayoutIndex(drmSupplier))]; }
    // The supplementary record of `kind`, or the basic instance of its tail for a DRM kind,
    // or nullptr (Other).
    Record* record(RecordKind kind);
    const Record* record(RecordKind kind) const;
    void clear();
};

enum class Tool { Site, Production };

class ConfigStore {
public:
    ConfigStore();

    RecordSet live;
    RecordSet readBack; // records read back after a write; production: reference copy
    std::array<Record, kBasicLayouts> SentBasicRecord; // basic record as last sent, per layout
    Record siteOther {RecordKind::Other};
    Record productionOther {RecordKind::Other};

    int drmSupplier = 0; // the current DRMSupplier value, selects the active instance
    SupplierFlags flags;

    QByteArray ImportErrorText; // lines "  key\r\n"
    int ImportOk = 1;

    QString iniPath; // the parameter ini file in use
    QByteArray iniSection = "StbCfg"; // "StbCfg" or "Common"
    QByteArray expectedVersion; // production: the software version the line file names

    Record& activeBasic() { return live.basicFor(drmSupplier); }
    const Record& activeBasic() const { return live.basicFor(drmSupplier); }
    Record& other(Tool tool) { return tool == Tool::Site ? siteOther : productionOther; }

    // Clears ImportErrorText and sets ImportOk to 1 (start of each reader's checks).
    void resetImportErrors();
    // ImportOk = 0 and "  key\r\n" (or the given line) appended.
    void addImportError(QByteArrayView key);
    void addImportLine(QByteArrayView line);

    // The import's clearing: every basic instance and supplementary record of both sets and the
    // production tool's OtherSettings.
    void clearForImport();
    // Copies every live record into its place in the read-back set (production reference).
    void copyLiveToReadBack();
};

} // namespace bw::config
