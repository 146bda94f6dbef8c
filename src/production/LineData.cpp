/*
 * Parses the line data text, made of [type] blocks of hardware type rows and one [line] block of
 * line settings, into LineData, and answers lookups by STB type string. load prefers linedata.txt
 * beside the settings file and otherwise uses the compiled-in resource. A row matches when one of
 * its names occurs inside the type string. Lookups return the first row in file order that matches
 * and fills the asked column, so row order decides between overlapping names.
 */
#include "production/LineData.h"

#include "common/Gbk.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <functional>
#include <map>

namespace bw::production {

// Column::Any accepts every row, so Any lookups take the first name match.
bool HardwareType::has(Column column) const
{
    switch (column) {
    case Column::Config: return !configCodes.isEmpty();
    case Column::Board: return !boardCodes.isEmpty();
    case Column::StbId18: return !stbId18.isEmpty();
    case Column::StbId18Config: return !stbId18.isEmpty() && stbId18OnConfigPage;
    case Column::PanelKeys: return panelKeys != 0;
    case Column::Reboot: return rebootMode >= 0;
    case Column::Any: return true;
    }
    return false;
}

bool HardwareType::matches(const QByteArray& stbTypeString) const { return !matchedName(stbTypeString).isEmpty(); }

// Tries the names in their order as substrings. With names "AB" then "ABC", the string "xABCx"
// returns "AB". An empty result means no match, which matches relies on.
QByteArray HardwareType::matchedName(const QByteArray& stbTypeString) const
{
    for (const QByteArray& name : names)
        if (stbTypeString.contains(name))
            return name;
    return {};
}

// Needs an exact name, unlike matches.
bool HardwareType::isNamed(const QByteArray& stbTypeName) const { return names.contains(stbTypeName); }

QString HardwareType::displayName() const { return names.isEmpty() ? QString() : fromGbk(names.first()); }

// Checks every occurrence of prefix, stepping one byte on so overlapping ones are seen. It tests
// whether the text right after starts with one of the codes; text "xP12", prefix "P" and codes
// {"12"} give true. An empty code list gives false.
bool containsPrefixedCode(const QByteArray& text, const char* prefix, const QList<QByteArray>& codes)
{
    const qsizetype prefixSize = qsizetype(qstrlen(prefix));
    for (qsizetype at = text.indexOf(prefix); at >= 0; at = text.indexOf(prefix, at + 1)) {
        const QByteArrayView rest = QByteArrayView(text).sliced(at + prefixSize);
        for (const QByteArray& code : codes)
            if (rest.startsWith(code))
                return true;
    }
    return false;
}

const HardwareType* HardwareTypeTable::find(const QByteArray& stbTypeString, Column column) const
{
    for (const HardwareType& row : m_rows)
        if (row.has(column) && row.matches(stbTypeString))
            return &row;
    return nullptr;
}

// Needs an exact name and at least one model code.
const HardwareType* HardwareTypeTable::findModel(const QByteArray& stbTypeName) const
{
    for (const HardwareType& row : m_rows)
        if (!row.modelCodes.isEmpty() && row.isNamed(stbTypeName))
            return &row;
    return nullptr;
}

QList<const HardwareType*> HardwareTypeTable::rowsWith(Column column) const
{
    QList<const HardwareType*> found;
    for (const HardwareType& row : m_rows)
        if (row.has(column))
            found << &row;
    return found;
}

namespace {

// An empty string does not count as all digits, so empty fields fail every check that uses this.
bool allDigits(const QByteArray& s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return !s.isEmpty();
}

bool isAddress(const QByteArray& s)
{
    const QList<QByteArray> parts = s.split('.');
    if (parts.size() != 4)
        return false;
    for (const QByteArray& p : parts)
        if (!allDigits(p) || p.size() > 3 || p.toInt() > 255)
            return false;
    return true;
}

// Commas and runs of whitespace both separate words. An empty value gives one empty word, not an
// empty list.
QList<QByteArray> words(const QByteArray& value)
{
    QByteArray v = value;
    v.replace(',', ' ');
    return v.simplified().split(' ');
}

// One "key = value" assignment of the current block; returns an error text or empty.
using Setter = std::function<QString(const QByteArray&)>;

// Accepts only lowercase yes or no; anything else leaves out unchanged.
QString flag(const QByteArray& v, bool& out)
{
    if (v == "yes" || v == "no") {
        out = v == "yes";
        return {};
    }
    return QStringLiteral("expected yes or no");
}

// A blank value empties the list without error. Otherwise every word must be 8 or 11 digits and
// there may be at most most codes. After an error the list may hold codes read before the bad one,
// but parse stops there.
QString codes(const QByteArray& v, QList<QByteArray>& out, qsizetype most)
{
    out.clear();
    if (v.trimmed().isEmpty())
        return {};
    for (const QByteArray& c : words(v)) {
        if (!allDigits(c) || (c.size() != 11 && c.size() != 8))
            return QStringLiteral("code %1 is not 11 or 8 digits").arg(QString::fromLatin1(c));
        out << c;
    }
    return out.size() > most ? QStringLiteral("more than %1 codes").arg(most) : QString();
}

// Each setter writes into t by reference. parse builds this map over its own row object and copies
// that row into the table when the block closes.
std::map<QByteArray, Setter> typeKeys(HardwareType& t)
{
    return {
        {"names", [&t](const QByteArray& v) {
             t.names.clear();
             for (const QByteArray& n : v.split('|'))
                 if (!n.trimmed().isEmpty())
                     t.names << n.trimmed();
             // Names are split on '|', trimmed and blank ones dropped; 1 to 3 must remain.
             return t.names.isEmpty() || t.names.size() > 3 ? QStringLiteral("1 to 3 names") : QString();
         }},
        {"config", [&t](const QByteArray& v) { return codes(v, t.configCodes, 6); }},
        {"board", [&t](const QByteArray& v) { return codes(v, t.boardCodes, 10); }},
        {"id18", [&t](const QByteArray& v) {
             // The value is stored before the check, but a value that is not six digits still
             // makes parse fail.
             t.stbId18 = v;
             return allDigits(v) && v.size() == 6 ? QString() : QStringLiteral("id18 is not 6 digits");
         }},
        {"id18-config", [&t](const QByteArray& v) { return flag(v, t.stbId18OnConfigPage); }},
        {"models", [&t](const QByteArray& v) {
             t.modelCodes.clear();
             for (const QByteArray& c : words(v)) {
                 // Each model code is two digits from 40 to 80, with at most four codes.
                 if (!allDigits(c) || c.size() != 2 || c.toInt() < 40 || c.toInt() > 80)
                     return QStringLiteral("model code %1 is not 40..80").arg(QString::fromLatin1(c));
                 t.modelCodes << c;
             }
             return t.modelCodes.size() > 4 ? QStringLiteral("more than 4 model codes") : QString();
         }},
        {"named-id-message", [&t](const QByteArray& v) { return flag(v, t.namedStbIdMessage); }},
        {"preset-alias", [&t](const QByteArray& v) {
             t.presetAlias = v;
             return v.isEmpty() ? QStringLiteral("empty alias") : QString();
         }},
        {"format-shutdown", [&t](const QByteArray& v) { return flag(v, t.formatAndShutdown); }},
        {"process-log", [&t](const QByteArray& v) { return flag(v, t.processLog); }},
        {"panel-keys", [&t](const QByteArray& v) {
             t.panelKeys = v == "8" ? 8 : v == "7" ? 7 : 0;
             return t.panelKeys ? QString() : QStringLiteral("panel-keys is 8 or 7");
         }},
        {"reboot-mode", [&t](const QByteArray& v) {
             // A single character '0' to '3' gives that mode. Anything else gives -1, which has()
             // reads as no Reboot column, and is an error.
             t.rebootMode = v.size() == 1 && v[0] >= '0' && v[0] <= '3' ? v[0] - '0' : -1;
             return t.rebootMode >= 0 ? QString() : QStringLiteral("reboot-mode is 0..3");
         }},
        {"reboot-password", [&t](const QByteArray& v) {
             // Any value other than "second" sets Script, but only "second" and "script" are
             // accepted.
             t.rebootPassword = v == "second" ? RebootPassword::Second : RebootPassword::Script;
             return v == "second" || v == "script" ? QString() : QStringLiteral("script or second");
         }},
    };
}

std::map<QByteArray, Setter> lineKeys(LineData& d)
{
    // Returns a setter bound to one field, so both address keys share the same check.
    auto address = [](QByteArray& out) {
        return [&out](const QByteArray& v) {
            out = v;
            return isAddress(v) ? QString() : QStringLiteral("not an IPv4 address");
        };
    };
    auto text = [](QByteArray& out) {
        return [&out](const QByteArray& v) {
            out = v;
            return v.isEmpty() ? QStringLiteral("empty value") : QString();
        };
    };
    return {
        {"box-address", address(d.boxAddress)},
        {"wifi-address", address(d.wifiAddress)},
        {"web-server", text(d.webServer)},
        {"script-password", text(d.scriptPassword)},
        {"second-password", text(d.secondPassword)},
        {"transfer-password", text(d.transferPassword)},
        {"ftp-root", [&d](const QByteArray& v) {
             // The path is decoded from GBK, unlike the byte-valued fields.
             d.ftpRoot = fromGbk(v);
             return v.isEmpty() ? QStringLiteral("empty value") : QString();
         }},
        {"script-wait", [&d](const QByteArray& v) {
             bool ok = false;
             d.scriptWaitSeconds = v.toInt(&ok);
             // A non-number, or a value outside 1 to 86400 seconds, is an error.
             return ok && d.scriptWaitSeconds >= 1 && d.scriptWaitSeconds <= 86400
                        ? QString()
                        : QStringLiteral("script-wait is 1..86400 seconds");
         }},
    };
}

} // namespace

std::optional<LineData> LineData::parse(const QByteArray& text, QString* error)
{
    LineData data;
    HardwareType row;
    bool inType = false;
    bool lineSeen = false;
    std::map<QByteArray, Setter> keys;
    QList<QByteArray> seen;
    int lineNo = 0;
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("line %1: %2").arg(lineNo).arg(why);
        return std::nullopt;
    };
    // Appends the finished type row. It runs on every block header and at end of text, and does
    // nothing in a [line] block or before any block.
    auto closeRow = [&]() -> QString {
        if (!inType)
            return {};
        if (row.names.isEmpty())
            return QStringLiteral("a [type] block without names");
        if (row.stbId18OnConfigPage && row.stbId18.isEmpty())
            return QStringLiteral("id18-config without id18");
        data.types.append(row);
        return {};
    };
    for (const QByteArray& raw : text.split('\n')) {
        ++lineNo;
        const QByteArray line = raw.trimmed();
        // Lines are trimmed first, so indented comments and headers work too.
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[')) {
            if (const QString why = closeRow(); !why.isEmpty())
                return fail(why);
            seen.clear();
            // seen is cleared for each block, so a key may repeat across blocks but not within
            // one.
            if (line == "[type]") {
                row = HardwareType{};
                inType = true;
                keys = typeKeys(row);
            } else if (line == "[line]") {
                if (lineSeen)
                    return fail(QStringLiteral("a second [line] block"));
                lineSeen = true;
                inType = false;
                keys = lineKeys(data);
            } else {
                return fail(QStringLiteral("unknown block %1").arg(fromGbk(line)));
            }
            continue;
        }
        // The key ends at the first '=', so a value may itself contain '='.
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            return fail(QStringLiteral("expected key = value"));
        const QByteArray key = line.left(eq).trimmed();
        const auto setter = keys.find(key);
        // keys is empty before the first header, so any key there is unknown.
        if (keys.empty() || setter == keys.end())
            return fail(QStringLiteral("unknown key %1").arg(fromGbk(key)));
        if (seen.contains(key))
            return fail(QStringLiteral("key %1 given twice").arg(fromGbk(key)));
        seen << key;
        if (const QString why = setter->second(line.mid(eq + 1).trimmed()); !why.isEmpty())
            return fail(why);
    }
    if (const QString why = closeRow(); !why.isEmpty())
        return fail(why);
    // A [line] block is optional and allowed at most once, but at least one type row is required.
    if (data.types.rows().isEmpty())
        return fail(QStringLiteral("no [type] rows"));
    return data;
}

// An unreadable resource gives empty text, which parse rejects for having no type rows.
QByteArray LineData::compiledIn()
{
    QFile f(QStringLiteral(":/line/linedata.txt"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString LineData::overridePath(const QString& settingsPath)
{
    return QFileInfo(settingsPath).absoluteDir().filePath(QStringLiteral("linedata.txt"));
}

std::optional<LineData> LineData::load(const QString& settingsPath, QString* error, QString* source)
{
    const QString path = overridePath(settingsPath);
    QFile file(path);
    QByteArray text;
    // An override file that exists but cannot be opened is an error; there is no fallback to the
    // compiled-in text.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = file.errorString();
            return std::nullopt;
        }
        text = file.readAll();
    } else {
        text = compiledIn();
    }
    if (source)
        *source = file.exists() ? path : QStringLiteral(":/line/linedata.txt");
    return parse(text, error);
}

QString LineData::ftpRootIn(const QString& workDir) const
{
    // QDir::absoluteFilePath keeps an absolute ftp-root as it is and resolves a relative one
    // against workDir.
    if (!ftpRoot.isEmpty())
        return QDir(workDir).absoluteFilePath(ftpRoot);
#ifdef Q_OS_WIN
    return QStringLiteral("D:\\FTP");
#else
    return QDir(workDir).filePath(QStringLiteral("FTP"));
#endif
}

RebootCheckArgs LineData::rebootCheck(const QByteArray& stbTypeString) const
{
    // When no row with a reboot mode matches, the result is mode "3 " with the script password. A
    // row with mode 1 gives "1 " and the password it names.
    const HardwareType* row = types.find(stbTypeString, Column::Reboot);
    if (!row)
        return {"3 ", scriptPassword};
    return {QByteArray::number(row->rebootMode) + ' ',
            row->rebootPassword == RebootPassword::Second ? secondPassword : scriptPassword};
}

bool LineData::presetMatches(const QByteArray& preset, const QByteArray& stbTypeName) const
{
    const QByteArray p = preset.trimmed();
    const QByteArray reported = stbTypeName.trimmed();
    // Both sides are trimmed. An exact match wins; otherwise a row must have an alias equal to the
    // preset and carry the reported name exactly.
    if (p == reported)
        return true;
    for (const HardwareType& row : types.rows())
        if (!row.presetAlias.isEmpty() && row.presetAlias == p && row.isNamed(reported))
            return true;
    return false;
}

bool LineData::isFormatAndShutdown(const QByteArray& stbTypeString) const
{
    // The first row whose name matches decides, even if a later row also matches.
    const HardwareType* row = types.find(stbTypeString, Column::Any);
    return row && row->formatAndShutdown;
}

bool LineData::isProcessLogType(const QByteArray& stbTypeString) const
{
    const HardwareType* row = types.find(stbTypeString, Column::Any);
    return row && row->processLog;
}

int LineData::panelKeys(const QByteArray& stbTypeString) const
{
    // 0 means no matching row has a key count, so the type has no key-by-key test.
    const HardwareType* row = types.find(stbTypeString, Column::PanelKeys);
    return row ? row->panelKeys : 0;
}

} // namespace bw::production
