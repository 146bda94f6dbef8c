/*
 * Checks that the STB stored what the tool wrote, comparing sent records with the records read
 * back field by field. Each differing key is appended to `list` as an indented CRLF line.
 * CompareReadBack decides which records to compare from the store's flags and from which records
 * were actually written. Records that were not sent are compared into a throwaway list and, when
 * they differ, reported by section name in `notWritten` instead. CompareWithLineIni compares only
 * the keys named in the line's ini file. Both return 1 when nothing differs and 0 otherwise.
 */
#include "site/ReadBackCompare.h"

#include "config/FieldTable.h"
#include "site/SiteTexts.h"

#include <QFile>

#include <array>
#include <functional>

namespace bw::site {

using namespace bw::config;

namespace {

// Compared only when the store's VlanOn flag is 1.
constexpr std::string_view kVlanKeys[] = {
    "VLANID_Appup",
    "VLANID_Dhcp",
    "VLANID_Drm",
    "VLANID_Multicast",
    "VLANID_Other",
    "VLANID_Tr069",
    "VLANID_Unicast",
    "VLANPBIT_Appup",
    "VLANPBIT_Dhcp",
    "VLANPBIT_Drm",
    "VLANPBIT_Multicast",
    "VLANPBIT_Other",
    "VLANPBIT_Tr069",
    "VLANPBIT_Unicast",
};

// With the videophone record (g_iStbType 1): SIP texts, videophone numbers, SIP ports.
constexpr std::string_view kImsKeys[] = {
    "VPUserName",
    "VPUserNo",
    "VPPassWord",
    "ProxySvrAddr",
    "RegSvrAddr",
    "GroupSvrAddr",
    "Brightness",
    "Whiteness",
    "Contrast",
    "Saturation",
    "SendVideo",
    "AudioOut",
    "CallPort",
    "CallRate",
    "LinkTest",
    "CallIp",
    "Hint",
    "VideoBitRate",
    "ProxySvrPort",
    "RegSvrPort",
    "GroupSvrPort",
};

// The videophone record's own keys of that list.
constexpr std::string_view kVideoPhoneKeys[] = {"VPUserName", "Brightness", "Whiteness", "Contrast", "Saturation", "SendVideo",
    "AudioOut", "CallPort", "CallRate", "LinkTest", "CallIp", "Hint", "VideoBitRate"};

// Compared on their own when the videophone record was not written, or when SIP is on without a
// videophone STB.
constexpr std::string_view kSipKeys[]
    = {"VPUserNo", "VPPassWord", "ProxySvrAddr", "RegSvrAddr", "GroupSvrAddr", "ProxySvrPort", "RegSvrPort", "GroupSvrPort"};

// Compared only when UnicomOn is 1.
constexpr std::string_view kUnicomKeys[] = {"PPPoeID2", "PPPoePwd2", "USERID2", "USERPWD2", "DNSServer2", "BwURL2", "BwTagURL",
    "OperatorsInfo", "Adminpwd", "Usbpwd1", "Usbpwd2"};

// Each key becomes one line: two spaces, the key, then CRLF. For example, "  VLANID_Dhcp\r\n".
void addLine(QByteArray& list, std::string_view key)
{
    list += "  ";
    list += QByteArrayView(key.data(), qsizetype(key.size()));
    list += "\r\n";
}

// Texts compare up to their terminating zero, numbers by value.
bool sameValue(const Field& field, const Record& sent, const Record& back)
{
    // The same Field locates the value in both byte images, so the sent and read-back records must
    // share one layout.
    if (field.isText())
        return fieldText(field, sent.bytes()) == fieldText(field, back.bytes());
    return fieldInteger(field, sent.bytes()) == fieldInteger(field, back.bytes());
}

// The videophone and SIP keys live in one of the two records.
bool compareIms(std::span<const std::string_view> keys, const RecordSet& sent, const RecordSet& back, QByteArray& list)
{
    bool same = true;
    for (std::string_view key : keys) {
        // The sent SIP record decides where the key lives; any key it lacks is looked up in the
        // videophone record. A key found in neither is skipped.
        const bool inSip = sent.sip.find(key) != nullptr;
        const Record& s = inSip ? sent.sip : sent.videoPhone;
        const Record& b = inSip ? back.sip : back.videoPhone;
        const Field* field = s.find(key);
        if (field && !sameValue(*field, s, b)) {
            addLine(list, key);
            same = false;
        }
    }
    return same;
}

} // namespace

// Keys missing from the sent record's table are skipped, not counted as different. There is no
// early exit, so every difference is listed.
bool compareFields(std::span<const std::string_view> keys, const Record& sent, const Record& back, QByteArray& list)
{
    bool same = true;
    for (std::string_view key : keys) {
        const Field* field = sent.find(key);
        if (field && !sameValue(*field, sent, back)) {
            addLine(list, key);
            same = false;
        }
    }
    return same;
}

// A failed read back returns 0 and leaves `list` untouched. `notWritten` is only appended to,
// never cleared.
int CompareReadBack(
    ConfigReader& reader, ConfigStore& store, QByteArray& list, const WrittenRecords* written, QByteArray* notWritten)
{
    if (!reader.ReadBack())
        return 0;
    list.clear();
    const int drm = store.drmSupplier;
    // The sent basic record is picked by the layout the DRM supplier uses. The read-back copy is
    // picked by the same supplier value.
    const Record& sent = store.SentBasicRecord[size_t(basicLayoutIndex(drm))];
    const Record& back = store.readBack.basicFor(drm);
    bool same = compareFields(comparisonKeys(RecordKind::Basic), sent, back, list);
    if (const auto tail = drmTailKind(drm))
        same &= compareFields(comparisonKeys(*tail), sent, back, list);

    // A record the write did not send is not the STB's rewrite: it is named as not written.
    auto sentRecord = [&](RecordKind kind) { return !written || written->has(kind); };
    // A record that was not sent never changes the result. It is named in `notWritten` only when
    // its values differ.
    auto unsent = [&](RecordKind kind, bool sameValues) {
        if (!sameValues && notWritten)
            addLine(*notWritten, recordTable(kind).section);
    };
    // With no `written` set, every record counts as sent.
    auto compare = [&](RecordKind kind, const std::function<bool(QByteArray&)>& fields) {
        if (sentRecord(kind)) {
            same &= fields(list);
            return;
        }
        QByteArray ignored;
        unsent(kind, fields(ignored));
    };
    const auto sipFields = [&](QByteArray& l) { return compareIms(kSipKeys, store.live, store.readBack, l); };
    if (store.flags.VlanOn == 1)
        compare(
            RecordKind::Vlan, [&](QByteArray& l) { return compareFields(kVlanKeys, store.live.vlan, store.readBack.vlan, l); });
    // On a videophone STB with the videophone record written, all videophone and SIP keys are
    // compared together. Otherwise the videophone record is checked as unsent, and SIP by its own
    // written flag. SipOn is consulted only for other STB kinds.
    if (store.flags.g_iStbType == 1 && sentRecord(RecordKind::VideoPhone)) {
        same &= compareIms(kImsKeys, store.live, store.readBack, list);
    } else if (store.flags.g_iStbType == 1) {
        QByteArray ignored;
        unsent(RecordKind::VideoPhone, compareFields(kVideoPhoneKeys, store.live.videoPhone, store.readBack.videoPhone, ignored));
        compare(RecordKind::Sip, sipFields);
    } else if (store.flags.SipOn == 1) {
        compare(RecordKind::Sip, sipFields);
    }
    if (store.flags.UnicomOn == 1)
        compare(RecordKind::Unicom,
            [&](QByteArray& l) { return compareFields(kUnicomKeys, store.live.unicom, store.readBack.unicom, l); });
    return same ? 1 : 0;
}

// Any problem with the file shows an error and returns 0.
int CompareWithLineIni(const ConfigStore& store, Reporter& reporter, QByteArray& list)
{
    auto fail = [&](const char* text, const QStringList& args = {}) {
        reporter.show(Message {site_text::kContext, text, Icon::Error, args});
        return 0;
    };
    QFile file(store.iniPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(site_text::IniOpenFail);
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Only a file with no line break and nothing but whitespace counts as empty.
    if (lines.size() == 1 && lines.first().trimmed().isEmpty())
        return fail(site_text::IniEmpty);

    const int drm = store.drmSupplier;
    const Record& sentBasic = store.SentBasicRecord[size_t(basicLayoutIndex(drm))];
    const Record& backBasic = store.readBack.basicFor(drm);
    // One stage per record table. The DRM tail stage reuses the basic records because the tail
    // lies in the same byte image.
    struct Stage {
        const RecordTable* table;
        const Record* sent;
        const Record* back;
    };
    std::vector<Stage> stages {{&recordTable(RecordKind::Basic), &sentBasic, &backBasic}};
    if (const RecordTable* tail = drmTailTable(drm))
        stages.push_back({tail, &sentBasic, &backBasic});
    for (RecordKind kind : {RecordKind::VideoPhone, RecordKind::Sip, RecordKind::Unicom, RecordKind::Vlan})
        stages.push_back({&recordTable(kind), store.live.record(kind), store.readBack.record(kind)});

    list.clear();
    bool same = true;
    // Every ini line is checked against every stage. A key counts in whichever table defines it,
    // and a key repeated in the file is listed once per occurrence. Lines without '=' are skipped.
    for (const Stage& stage : stages) {
        for (const QByteArray& raw : lines) {
            const QByteArray line = raw.trimmed();
            const qsizetype eq = line.indexOf('=');
            if (eq < 0)
                continue;
            const QByteArray key = line.left(eq);
            // A key with no value stops the whole comparison, even if differences have already
            // been added to `list`.
            if (line.mid(eq + 1).isEmpty())
                return fail(site_text::IniNoValue, {QString::fromLatin1(key)});
            const Field* field = findField(*stage.table, std::string_view(key.constData(), size_t(key.size())));
            // Only named fields of the table take part.
            if (field && field->isNamed() && !sameValue(*field, *stage.sent, *stage.back)) {
                addLine(list, field->key);
                same = false;
            }
        }
    }
    return same ? 1 : 0;
}

} // namespace bw::site
