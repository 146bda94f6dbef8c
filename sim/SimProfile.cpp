/*
 * Turns JSON profile text into a SimProfile, starting from the struct's defaults and overwriting
 * only what the profile gives. parseSimProfile reads the scalar fields, then the raw "records",
 * then lets loadConfiguration and parseSelfCheck add records built by field name, then results,
 * rewrite rules, latency and faults, and finally the board-test section. The first failing step
 * sets `error` and the whole profile is dropped. Command codes are decimal object keys checked by
 * parseCode, and record bytes come through parseBytes in one of three forms. loadSimProfile only
 * reads a file and hands its text on.
 */
#include "SimProfile.h"

#include "SimRecords.h"

#include "common/Gbk.h"
#include "link/CommandCatalogue.h"
#include "site/SelfCheckRecord.h"

#include <QByteArray>
#include <algorithm>
#include <cctype>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace stbsim {
namespace {

// Accepts only decimal text that fits 16 bits: "4128" gives 4128, while "65536" or "0x40" fail. On
// failure `code` is left untouched.
bool parseCode(const QString& text, uint16_t& code)
{
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok || value > 0xFFFF)
        return false;
    code = uint16_t(value);
    return true;
}

// A record is hex text, or {"zero": N} for N zero bytes, or {"file": PATH} for raw bytes.
bool parseBytes(const QJsonValue& v, std::vector<uint8_t>& out, std::string& error)
{
    if (v.isString()) {
        const QByteArray hex = v.toString().toLatin1();
        // fromHex skips characters that are not hex digits, so each character is checked here as
        // well, and odd-length text such as "abc" is refused. An empty string passes and gives a
        // record of zero bytes.
        const bool allHex = std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(uchar(c)); });
        const QByteArray bytes = QByteArray::fromHex(hex);
        if (!allHex || hex.size() % 2 != 0) {
            error = "record is not valid hex text";
            return false;
        }
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    // A value that is neither a string nor an object, such as a number, reads as an empty object
    // and ends at the final error.
    const QJsonObject o = v.toObject();
    if (o.contains(QStringLiteral("zero"))) {
        // A missing or non-numeric count reads as 0, which gives an empty record.
        out.assign(size_t(o.value(QStringLiteral("zero")).toInt()), 0);
        return true;
    }
    if (o.contains(QStringLiteral("file"))) {
        // The path is opened as given, so a relative path depends on the working directory. The
        // whole file becomes the record, with no length check.
        QFile f(o.value(QStringLiteral("file")).toString());
        if (!f.open(QIODevice::ReadOnly)) {
            error = "cannot open record file " + f.fileName().toStdString();
            return false;
        }
        const QByteArray bytes = f.readAll();
        out.assign(bytes.begin(), bytes.end());
        return true;
    }
    error = "record must be hex text, {\"zero\": N} or {\"file\": PATH}";
    return false;
}

// Fills `out` from an object keyed by decimal command codes, converting each value with `convert`.
// It stops at the first bad key and leaves the entries already added, which callers then discard
// along with the profile.
template <typename T, typename F>
bool parseCodeMap(const QJsonObject& o, std::map<uint16_t, T>& out, F convert, std::string& error)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        uint16_t code = 0;
        if (!parseCode(it.key(), code)) {
            error = "not a command code: " + it.key().toStdString();
            return false;
        }
        out[code] = convert(it.value());
    }
    return true;
}

// Maps a profile's fault name to its EnvelopeFault. None has no name, and unknown names give
// nothing, so the caller can reject them.
std::optional<EnvelopeFault> envelopeFault(const QString& name)
{
    if (name == QLatin1String("zeroN"))
        return EnvelopeFault::ZeroLength;
    if (name == QLatin1String("bigN"))
        return EnvelopeFault::OversizeLength;
    if (name == QLatin1String("badPad"))
        return EnvelopeFault::BadPadding;
    if (name == QLatin1String("badKind"))
        return EnvelopeFault::UnknownKind;
    return std::nullopt;
}

// "selfCheck": hex / {"zero": N} / {"file": F} bytes, or {"usb1": "无", "usb2": ..., "smartCard":
// ..., "usbCount": 1, "blockStatus": ..., "badBlocks": 0} (texts sent as GBK).
bool parseSelfCheck(const QJsonObject& o, SimProfile& p, std::string& error)
{
    const QJsonValue v = o.value(QStringLiteral("selfCheck"));
    // An absent entry leaves selfCheck empty, which means the check did not run.
    if (v.isUndefined())
        return true;
    const QJsonObject fields = v.toObject();
    // Only an object holding usbCount or usb1 is taken as field form. A hex string reads as an
    // empty object here, so it falls through to parseBytes together with the {"zero"} and {"file"}
    // objects.
    if (!fields.contains(QStringLiteral("usbCount")) && !fields.contains(QStringLiteral("usb1")))
        return parseBytes(v, p.selfCheck, error);
    bw::site::SelfCheckRecord r;
    r.usb1 = bw::toGbk(fields.value(QStringLiteral("usb1")).toString());
    r.usb2 = bw::toGbk(fields.value(QStringLiteral("usb2")).toString());
    r.smartCard = bw::toGbk(fields.value(QStringLiteral("smartCard")).toString());
    r.usbCount = fields.value(QStringLiteral("usbCount")).toInt();
    // The presence of blockStatus, not its value, selects the extended record. Missing texts
    // become empty and missing numbers become 0.
    r.extended = fields.contains(QStringLiteral("blockStatus"));
    r.blockStatus = bw::toGbk(fields.value(QStringLiteral("blockStatus")).toString());
    r.badBlocks = fields.value(QStringLiteral("badBlocks")).toInt();
    const QByteArray wire = r.toWire();
    p.selfCheck.assign(wire.begin(), wire.end());
    return true;
}

} // namespace

std::optional<SimProfile> parseSimProfile(const std::string& json, std::string& error)
{
    // Both a syntax error and valid JSON that is not an object, such as an array, are refused.
    QJsonParseError perr{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &perr);
    if (perr.error != QJsonParseError::NoError || !doc.isObject()) {
        error = "profile is not a JSON object: " + perr.errorString().toStdString();
        return std::nullopt;
    }
    const QJsonObject o = doc.object();
    SimProfile p;
    // Scalar fields are read only when present, so absent keys keep SimProfile's defaults. The
    // numeric fields are cut to 32 bits by the casts.
    if (o.contains(QStringLiteral("password")))
        p.password = o.value(QStringLiteral("password")).toString().toStdString();
    if (o.contains(QStringLiteral("passwordAnswer")))
        p.passwordAnswer = uint32_t(o.value(QStringLiteral("passwordAnswer")).toInteger());
    if (o.contains(QStringLiteral("keyVersion")))
        p.keyVersionText = o.value(QStringLiteral("keyVersion")).toString().toStdString();
    if (o.contains(QStringLiteral("type")))
        p.typeText = o.value(QStringLiteral("type")).toString().toStdString();
    if (o.contains(QStringLiteral("keyV3Secret")))
        p.keyV3Secret = o.value(QStringLiteral("keyV3Secret")).toString().toStdString();
    if (o.contains(QStringLiteral("upgradeInfo")))
        p.upgradeInfo = o.value(QStringLiteral("upgradeInfo")).toString().toStdString();
    if (o.contains(QStringLiteral("basicAnnouncedLength")))
        p.basicAnnouncedLength = uint32_t(o.value(QStringLiteral("basicAnnouncedLength")).toInteger());
    if (o.contains(QStringLiteral("productionCheckExtra")))
        p.productionCheckExtra = uint32_t(o.value(QStringLiteral("productionCheckExtra")).toInteger());
    if (o.contains(QStringLiteral("hdcpCorruptByte")))
        p.hdcpCorruptByte = uint32_t(o.value(QStringLiteral("hdcpCorruptByte")).toInteger());

    // A missing "records" reads as an empty object. When "configuration" builds a record for the
    // same read code, it replaces the one given here, because loadConfiguration runs afterwards.
    const QJsonObject records = o.value(QStringLiteral("records")).toObject();
    for (auto it = records.begin(); it != records.end(); ++it) {
        uint16_t code = 0;
        if (!parseCode(it.key(), code)) {
            error = "records are keyed by read command code, not " + it.key().toStdString();
            return std::nullopt;
        }
        std::vector<uint8_t> bytes;
        if (!parseBytes(it.value(), bytes, error))
            return std::nullopt;
        p.records[code] = std::move(bytes);
    }
    // Both calls share `error`. Because of the short-circuit, the self-check is not parsed once
    // the configuration has failed.
    if (!loadConfiguration(o.value(QStringLiteral("configuration")).toObject(), p, error)
        || !parseSelfCheck(o, p, error))
        return std::nullopt;
    p.telnetOn = o.value(QStringLiteral("telnetOn")).toBool();
    p.rpcapOn = o.value(QStringLiteral("rpcapOn")).toBool();
    const QJsonObject rewrite = o.value(QStringLiteral("rewrite")).toObject();
    // Numeric values are stored as integer text, so 8080 becomes "8080", which is the ini form
    // applyRewriteRules passes to setValue. Other values go through toString.
    for (auto it = rewrite.begin(); it != rewrite.end(); ++it)
        p.rewrite[it.key().toStdString()] = (it.value().isDouble() ? QString::number(it.value().toInteger())
                                                                    : it.value().toString()).toStdString();
    auto toU32 = [](const QJsonValue& v) { return uint32_t(v.toInteger()); };
    if (!parseCodeMap(o.value(QStringLiteral("results")).toObject(), p.results, toU32, error))
        return std::nullopt;

    // Keys that are left out read as 0 or false: no latency, no close-after limit, and telnet and
    // RPCAP off.
    p.latencyMs = o.value(QStringLiteral("latencyMs")).toInt();
    const QJsonObject f = o.value(QStringLiteral("faults")).toObject();
    p.faults.closeAfterCommands = f.value(QStringLiteral("closeAfter")).toInt();
    auto toU16 = [](const QJsonValue& v) { return uint16_t(v.toInt()); };
    auto toInt = [](const QJsonValue& v) { return v.toInt(); };
    if (!parseCodeMap(f.value(QStringLiteral("wrongCode")).toObject(), p.faults.wrongCode, toU16, error)
        || !parseCodeMap(f.value(QStringLiteral("delayMs")).toObject(), p.faults.delayMs, toInt, error)
        || !parseCodeMap(f.value(QStringLiteral("truncate")).toObject(), p.faults.truncateBody, toU32, error))
        return std::nullopt;
    const QJsonObject env = f.value(QStringLiteral("envelope")).toObject();
    // Each entry needs both a decimal code key and a known fault name. Either failure gives the
    // same message.
    for (auto it = env.begin(); it != env.end(); ++it) {
        uint16_t code = 0;
        const auto fault = envelopeFault(it.value().toString());
        if (!parseCode(it.key(), code) || !fault) {
            error = "envelope faults are zeroN, bigN, badPad or badKind by command code";
            return std::nullopt;
        }
        p.faults.envelope[code] = *fault;
    }
    // Silent codes are plain numbers in an array, and non-numbers read as 0.
    for (const QJsonValue& v : f.value(QStringLiteral("silent")).toArray())
        p.faults.silent.push_back(uint16_t(v.toInt()));
    // The board-test section is parsed last, into p.boardTest. An absent section is passed on as
    // an empty object.
    if (!parseBoardTestProfile(o.value(QStringLiteral("boardTest")).toObject(), p.boardTest, error))
        return std::nullopt;
    return p;
}

// Reads the whole file at once. Only a failure to open it is reported here; every other error
// comes from parseSimProfile.
std::optional<SimProfile> loadSimProfile(const std::string& path, std::string& error)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot open profile " + path;
        return std::nullopt;
    }
    return parseSimProfile(file.readAll().toStdString(), error);
}

} // namespace stbsim
