/*
 * Compares an ini file's name=value lines with a configuration dump from the box, whose lines hold
 * name::value, and builds a GBK report of the differences. compareStoredConfigText checks each ini
 * entry in turn. CompareStoredConfig reads both files and deletes the box's file once both reads
 * succeed. It returns 0, -1 when either file cannot be opened, or -2 when the report has entries.
 */
#include "production/StoredConfigCompare.h"

#include "common/Gbk.h"
#include "production/LineScriptTexts.h"

#include <QFile>
#include <QList>
#include <array>

namespace bw::production {

namespace t = script_text;

namespace {

// Larger files are read only this far: a configuration is a few kilobytes.
constexpr qint64 kMostRead = 1 << 20;

// The tool's own keys: they live in the ini file only.
constexpr std::array<const char*, 11> kToolKeys = {
    "InitIP", "SysPwd", "AutoMac", "AutoIp", "AutoProID", "ProductGroup", "StbType", "DMAC", "MARKET", "GSN", "SubtitleEnable"};
// Values that differ from box to box.
constexpr std::array<const char*, 10> kPerBoxKeys = {"ProductID", "MacAddr", "MacAddr2", "ScreenTopOffset", "ScreenLeftOffset",
    "EpgWidth", "EpgHeight", "ScanFreq", "WLAN_Mode", "ucConfigState"};

template <size_t N> bool listed(const std::array<const char*, N>& list, const QByteArray& name)
{
    for (const char* key : list)
        if (name == key)
            return true;
    return false;
}

QByteArray withoutBlanks(QByteArray text)
{
    // Blanks are removed inside the text too, so "Max Num = 5" yields the name "MaxNum" and the
    // value "5".
    text.replace("\r", "").replace("\n", "");
    QByteArray out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t')
            out += c;
    return out;
}

QByteArray angled(const QByteArray& name)
{
    return '<' + name + '>';
}

// The report is GBK like every file the line reads.
QByteArray entryText(const char* utf8)
{
    return toGbk(QString::fromUtf8(utf8));
}

bool readAll(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.read(kMostRead);
    return true;
}

} // namespace

QByteArray compareStoredConfigText(const QByteArray& ini, const QByteArray& stb)
{
    const QList<QByteArray> stbLines = stb.split('\n');
    QByteArray report;
    for (const QByteArray& iniLine : ini.split('\n')) {
        const qsizetype eq = iniLine.indexOf('=');
        // Lines without "=", such as section headers, are skipped.
        if (eq < 0)
            continue;
        const QByteArray name = withoutBlanks(iniLine.left(eq));
        const QByteArray value = withoutBlanks(iniLine.mid(eq + 1));
        if (name.isEmpty())
            continue;
        const QByteArray* found = nullptr;
        for (const QByteArray& line : stbLines)
            if (line.contains(name)) {
                found = &line;
                break;
            }
        if (!found) {
            // Tool keys missing from the box are skipped without a report entry.
            if (!listed(kToolKeys, name))
                report += angled(name) + entryText(t::kNotSupported) + "\r\n";
            continue;
        }
        const qsizetype sep = found->indexOf("::");
        if (sep < 0) {
            report += angled(name) + entryText(t::kBadFormat) + "\r\n";
            continue;
        }
        const QByteArray stbName = withoutBlanks(found->left(sep));
        // A box name longer than the ini name is reported, except for "Version".
        if (stbName.size() > name.size() && name != "Version") {
            report += angled(name) + entryText(t::kNamePartOf) + angled(stbName) + entryText(t::kNamePartOfEnd) + "\r\n";
            continue;
        }
        // Values are compared without blanks. Per-box keys are never reported as differing.
        if (withoutBlanks(found->mid(sep + 2)) != value && !listed(kPerBoxKeys, name))
            report += angled(name) + entryText(t::kValueDiffers) + "\r\n";
    }
    return report;
}

StoredConfigReport CompareStoredConfig(const QString& iniPath, const QString& stbPath)
{
    QByteArray ini, stb;
    if (!readAll(iniPath, ini)) {
        qDebug("open Src file ERROR");
        return {-1, {}};
    }
    if (!readAll(stbPath, stb)) {
        qDebug("open Dst file ERROR");
        return {-1, {}};
    }
    StoredConfigReport report {0, compareStoredConfigText(ini, stb)};
    // The box's file is removed whether or not differences were found.
    QFile::remove(stbPath);
    if (!report.entries.isEmpty())
        report.result = -2;
    return report;
}

} // namespace bw::production
