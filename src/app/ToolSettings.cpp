#include "app/ToolSettings.h"

#include "common/Gbk.h"

#include <QFile>
#include <QSaveFile>

namespace bw::app {
namespace {

// Private-profile access to one small file: sections and keys match without regard to case,
// a text read is cut to max - 1 characters, a write replaces the key's line or adds it.
QList<QByteArray> lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> out = f.readAll().split('\n');
    for (QByteArray& l : out) {
        if (l.endsWith('\r'))
            l.chop(1);
    }
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

bool isSection(const QByteArray& line, QByteArray* name = nullptr)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('[') || !t.contains(']'))
        return false;
    if (name)
        *name = t.mid(1, t.indexOf(']') - 1).trimmed();
    return true;
}

// Index of the key's line inside the section, or -1; `sectionEnd` gets the index after the
// section's last line (-1 when the section is missing).
int findKey(const QList<QByteArray>& all, const QByteArray& section, const QByteArray& key, int* sectionEnd)
{
    *sectionEnd = -1;
    bool inside = false;
    int found = -1;
    for (int i = 0; i < all.size(); ++i) {
        QByteArray name;
        if (isSection(all[i], &name)) {
            if (inside)
                return found;
            inside = name.compare(section, Qt::CaseInsensitive) == 0;
            if (inside)
                *sectionEnd = i + 1;
            continue;
        }
        if (!inside)
            continue;
        *sectionEnd = i + 1;
        const int eq = all[i].indexOf('=');
        if (found < 0 && eq > 0 && all[i].left(eq).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            found = i;
    }
    return found;
}

QString readText(const QList<QByteArray>& all, const char* section, const char* key, int max)
{
    int end = 0;
    const int at = findKey(all, section, key, &end);
    if (at < 0)
        return {};
    QByteArray value = all[at].mid(all[at].indexOf('=') + 1).trimmed();
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return fromGbk(value.left(max - 1));
}

} // namespace

void ToolSettings::read()
{
    const QList<QByteArray> all = lines(m_path);
    cfgFile = readText(all, "default", "CfgFile", 200);
    initIp = readText(all, "Other", "InitIP", 20);
    initIpv6 = readText(all, "Other", "InitIPV6", 48);
    sysPwd = readText(all, "Other", "SysPwd", 8);
}

bool ToolSettings::writeCfgFile(const QString& value)
{
    QList<QByteArray> all = lines(m_path);
    const QByteArray line = "CfgFile=" + toGbk(value.left(200));
    int end = 0;
    const int at = findKey(all, "default", "CfgFile", &end);
    if (at >= 0)
        all[at] = line;
    else if (end >= 0)
        all.insert(end, line);
    else
        all << "[default]" << line;
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    for (const QByteArray& l : all)
        f.write(l + "\r\n");
    return f.commit();
}

} // namespace bw::app
