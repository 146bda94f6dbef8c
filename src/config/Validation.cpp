/*
 * Implements the value checks that the configuration pages and the production flow run: a
 * key-syntax scan of a parameter ini, a range table for the basic page, the pre-write basic rules
 * and the colour-key rule, and the line-ini merge. Problems go out through the MessageSink, and
 * the functions answer with 1/0 or 0/-1 codes. The line-ini merge uses the file as a list of keys:
 * the bytes it copies come from the read-back reference set into the live records, one step per
 * record kind, with the store's import-error state reset before each step and checked after it.
 */
#include "config/Validation.h"

#include "common/Gbk.h"
#include "config/ConfigTexts.h"
#include "config/IniFile.h"
#include "config/IniLoad.h"
#include "config/ScanLines.h"

#include <QFile>

namespace bw::config {
int ScanParameterIni(const QString& path, MessageSink& sink)
{
    QFile f(path);
    // Files above IniFile::kMaxFileSize are refused with the same open-failure message as
    // unreadable ones.
    if (!f.open(QIODevice::ReadOnly) || f.size() > IniFile::kMaxFileSize) {
        sink.show(text::message(text::OpenFail, Icon::Error));
        return 0;
    }
    return ScanParameterIni(f.readAll(), sink);
}

int ScanParameterIni(const QByteArray& content, MessageSink& sink)
{
    if (content.isEmpty()) {
        sink.show(text::message(text::ContentEmpty, Icon::Error));
        return 0;
    }
    bool ok = true;
    // The walk stops at the first bad line: the assignment inside return hands the visitor false,
    // so only one message is shown.
    forEachScanLine(content, [&](const ScanLine& line) {
        // A line without '=' fails here; "key=" with nothing after it goes on to the key check.
        if (!line.hasValue()) {
            sink.show(text::message(text::NoValue, Icon::Error, {echoedLine(line.text)}));
            return ok = false;
        }
        if (!isKnownIniKey(line.key)) {
            sink.show(text::message(text::NameWrong, Icon::Error, {echoedLine(line.key)}));
            return ok = false;
        }
        return true;
    });
    return ok ? 1 : 0;
}

BasicDisplayCheck CheckBasicForDisplay(const Record& basic)
{
    struct Rule {
        const char* key;
        const char* label;
        int64_t lo, hi;
    };
    // lo and hi bound the integer fields, and HomePage's pair is unused. TimeZone has no label, so
    // out of range it only sets showTimeZoneZero and never marks an error.
    static const Rule kRules[] = {
        {"DRMSupplier", "DRMSupplier   ", 0, 7},
        {"Volume", "Volume   ", 0, 100},
        {"NetType", "NetType   ", 0, 4},
        {"TimeZone", nullptr, 0, 78},
        {"HomePage", "HomePage   ", 0, 0},
        {"RFOutput", "RFOutput   ", 0, 1},
        {"PvrSaveLen", "PvrSaveLen   ", 1, 1000},
        {"DiskQuota", "DiskQuota   ", 0, 100},
        {"VPHSupplier", "VPHSupplier   ", 0, 2},
        {"ScanFreq", "ScanFreq   ", 0, 1},
        {"TVMSSupplier", "TVMSSupplier   ", 0, 3},
        {"RecTimeBefore", "RecTimeBefore   ", 0, 600},
        {"RecTimeAfter", "RecTimeAfter   ", 0, 600},
        {"NoRecTimeOut", "NoRecTimeOut   ", 10, 100},
        {"RecSchShowTime", "RecSchShowTime   ", 0, 100},
        {"VLanSupplier", "VLANSupplier   ", 0, 2},
        {"SwitchSupplier", "SwitchSupplier   ", 0, 1},
        {"MoCASupplier", "MoCASupplier   ", 0, 1},
    };
    BasicDisplayCheck check;
    for (const Rule& r : kRules) {
        bool valid;
        if (std::string_view(r.key) == "HomePage") {
            const QByteArray home = basic.text("HomePage");
            valid = home.startsWith("http://") || home.startsWith("https://");
            check.keepHomePage = !valid;
        } else {
            const int64_t v = basic.integer(r.key);
            // NetType 2 fails though it lies inside 0..4; e.g. Volume 150 is outside 0..100, so
            // "Volume   " is appended and error is set.
            valid = v >= r.lo && v <= r.hi && !(std::string_view(r.key) == "NetType" && v == 2);
            if (std::string_view(r.key) == "NetType")
                check.showNetTypeZero = !valid;
            if (std::string_view(r.key) == "TimeZone")
                check.showTimeZoneZero = !valid;
        }
        if (!valid && r.label) {
            check.list += r.label;
            check.error = true;
        }
    }
    return check;
}

int CheckColourKey(const Record& basic, MessageSink& sink)
{
    const QByteArray key = basic.text("DefaultColorKey");
    if (key.isEmpty())
        return 0;
    const char* failure = nullptr;
    // Eight bytes means "0x" plus six digits: "0x00FF00" passes, "0x00FF0" fails on length,
    // "0xGG0000" on the digits.
    if (key.size() != 8)
        failure = text::ColourKeyLength;
    else if (!key.startsWith("0x"))
        failure = text::ColourKeyPrefix;
    else if (!std::all_of(key.begin() + 2, key.end(),
                 [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }))
        failure = text::ColourKeyHex;
    if (!failure)
        return 0;
    sink.show(text::message(failure, Icon::Error));
    return -1;
}

int CheckBeforeBasicWrite(Record& basic, MessageSink& sink)
{
    const int64_t net = basic.integer("NetType");
    // The NetType correction stays in the record even when a later check returns -1.
    if (net != 0 && net != 1 && net != 3 && net != 4)
        basic.setInteger("NetType", 0);
    if (CheckColourKey(basic, sink) != 0)
        return -1;
    if (basic.text("MacAddr").isEmpty()) {
        sink.show(text::message(text::MacEmpty, Icon::Error));
        return -1;
    }
    return 0;
}

namespace {

// Copies, for every "key=value" line of the file with a non-empty value whose key is a field
// of `table`, that field from `reference` into `live`. False after the don't-have-value
// message of a line that is neither a section line nor a key line.
bool mergeListedFields(const QByteArray& content, const RecordTable& table, const Record& reference, Record& live,
    MessageSink& sink, std::string_view skip = {})
{
    bool ok = true;
    forEachScanLine(content, [&](const ScanLine& line) {
        if (!line.hasValue()) {
            sink.show(text::message(text::NoValue, Icon::Error, {echoedLine(line.text)}));
            return ok = false;
        }
        // A key with an empty value leaves the live field as it is.
        if (line.value.isEmpty())
            return true;
        const std::string_view key(line.key.constData(), size_t(line.key.size()));
        if (key == skip)
            return true;
        if (const Field* f = findField(table, key)) {
            // The end is cut to both record sizes, so a field lying past either buffer is copied
            // in part or not at all; the bytes copied are the reference's, never the file's value.
            const uint32_t end = std::min({f->end(), reference.size(), live.size()});
            if (f->offset < end)
                std::copy(reference.data() + f->offset, reference.data() + end, live.data() + f->offset);
        }
        return true;
    });
    return ok;
}

struct SupplementaryStep {
    RecordKind kind;
    const char* failure;
};

} // namespace

int ApplyLineIni(ConfigStore& store, Record& other, MessageSink& sink)
{
    QFile f(store.iniPath);
    if (!f.open(QIODevice::ReadOnly) || f.size() > IniFile::kMaxFileSize) {
        sink.show(text::message(text::OpenFail, Icon::Error));
        return -1;
    }
    return ApplyLineIni(store, f.readAll(), other, sink);
}

int ApplyLineIni(ConfigStore& store, const QByteArray& content, Record& other, MessageSink& sink)
{
    const IniFile ini(content);
    // Shows the step's message with the store's GBK-decoded ImportErrorText and returns -1.
    auto fail = [&](const char* message) {
        sink.show(text::message(message, Icon::Error, {}, fromGbk(store.ImportErrorText)));
        return -1;
    };

    // Basic step: the layout the file names, the listed basic keys, then tail and Other as read.
    store.resetImportErrors();
    // The file's DRMSupplier (0 when the key is absent) is stored and written into the live record
    // before the reference basic record for that supplier is picked.
    store.drmSupplier = uint16_t(ini.readInteger(store.iniSection, "DRMSupplier", 0));
    Record& live = store.activeBasic();
    live.setInteger("DRMSupplier", store.drmSupplier);
    if (!mergeListedFields(content, recordTable(RecordKind::Basic), store.readBack.basicFor(store.drmSupplier), live, sink))
        return -1;
    // The DRM tail and the Other record take the file's own values instead of copying from the
    // reference.
    if (const RecordTable* tail = drmTailTable(store.drmSupplier))
        readTableFromIni(*tail, live, ini, keyBytes(tail->section));
    readTableFromIni(recordTable(RecordKind::Other), other, ini, "Other");
    // A failed checkGsnDmac ends the import before any supplementary step.
    if (!checkGsnDmac(other, store))
        return fail(text::LineBasicIncorrect);

    const SupplierFlags& flags = store.flags;
    // Steps run in this order and each is skipped when its flag is off; a failure returns -1 while
    // records merged by earlier steps keep their changes.
    const SupplementaryStep steps[] = {{RecordKind::Ipv6, text::LineIpv6Incorrect}, {RecordKind::Acs, text::LineAcsIncorrect},
        {RecordKind::Vlan, text::LineVlanIncorrect}, {RecordKind::VideoPhone, text::LineVideoPhoneIncorrect},
        {RecordKind::Unicom, text::LineUnicomIncorrect}};
    for (const SupplementaryStep& step : steps) {
        // Reset per step so ImportOk and ImportErrorText speak only of this step.
        store.resetImportErrors();
        bool on = false;
        switch (step.kind) {
        case RecordKind::Ipv6: on = flags.Ipv6On; break;
        case RecordKind::Acs: on = flags.AcsOn; break;
        case RecordKind::Vlan: on = flags.VlanOn; break;
        // The videophone step also carries SIP: it runs for STB type 1 or for SipOn == 1.
        case RecordKind::VideoPhone: on = flags.g_iStbType == 1 || flags.SipOn == 1; break;
        default: on = flags.UnicomOn; break;
        }
        if (!on)
            continue;
        if (step.kind == RecordKind::VideoPhone) {
            // Only with STB type 1 are the videophone fields merged and the import rules checked;
            // with SIP alone just the SIP record is merged.
            if (flags.g_iStbType == 1
                && !mergeListedFields(
                    content, recordTable(RecordKind::VideoPhone), store.readBack.videoPhone, store.live.videoPhone, sink))
                return -1;
            // The videophone import never reads NetAddressList, so the reference holds none:
            // the STB's value stays.
            if (!mergeListedFields(content, recordTable(RecordKind::Sip), store.readBack.sip, store.live.sip, sink,
                    flags.g_iStbType == 1 ? "NetAddressList" : ""))
                return -1;
            if (flags.g_iStbType == 1)
                checkImportRules(recordTable(RecordKind::VideoPhone), store.live.videoPhone, store);
        } else {
            // record() yields the read-back and live instances of the step's kind; the reference
            // supplies the bytes, then the import rules judge the live record.
            const Record& reference = *store.readBack.record(step.kind);
            Record& target = *store.live.record(step.kind);
            if (!mergeListedFields(content, recordTable(step.kind), reference, target, sink))
                return -1;
            checkImportRules(recordTable(step.kind), target, store);
        }
        if (!store.ImportOk)
            return fail(step.failure);
    }
    return 0;
}

} // namespace bw::config
