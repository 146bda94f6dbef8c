#pragma once
// The tool settings file "selfinfo.ini" in the working directory at start-up: the parameter
// file in use (section "default", key "CfgFile") and the connect page's defaults (section
// "Other": "InitIP", "InitIPV6", "SysPwd"). Missing file or keys give empty texts.
#include <QString>

namespace bw::app {

inline constexpr const char* kToolSettingsFile = "selfinfo.ini";
inline constexpr const char* kSnLogFile = "RecordSNLog.txt";

class ToolSettings {
public:
    explicit ToolSettings(QString path)
        : m_path(std::move(path))
    {
    }

    // Reads every key again (the site window does so at each opening).
    void read();
    // Writes "CfgFile" (at most 200 characters); false when the file cannot be written.
    bool writeCfgFile(const QString& cfgFile);

    const QString& path() const { return m_path; }
    QString cfgFile; // up to 199 characters
    QString initIp; // up to 19
    QString initIpv6; // up to 47
    QString sysPwd; // up to 7

private:
    QString m_path;
};

} // namespace bw::app
