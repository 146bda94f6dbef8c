/*
 * Reads and writes the tool's ini keys, converting between GBK bytes on disk and QString. Each
 * read has an empty default and a buffer length, and a buffer of n keeps at most n-1 characters.
 */
#include "app/ToolSettings.h"

#include "common/Gbk.h"
#include "config/IniFile.h"

namespace bw::app {
namespace {

QString readText(const QString& path, const char* section, const char* key, int maxLength)
{
    return fromGbk(config::readProfileText(path, section, key, "", maxLength));
}

} // namespace

void ToolSettings::read()
{
    cfgFile = readText(m_path, "default", "CfgFile", 200);
    initIp = readText(m_path, "Other", "InitIP", 20);
    initIpv6 = readText(m_path, "Other", "InitIPV6", 48);
    sysPwd = readText(m_path, "Other", "SysPwd", 8);
}

bool ToolSettings::writeCfgFile(const QString& value)
{
    return config::writeProfileText(m_path, "default", "CfgFile", toGbk(value.left(200)));
}

} // namespace bw::app
