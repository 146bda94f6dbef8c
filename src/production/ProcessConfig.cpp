/*
 * Loads the line's process list from ini bytes and checks an operator-entered process number
 * against it. The prompt overload runs login, then file choice. The path overload opens and
 * size-checks the file. Both end in readProcessConfig, which yields either a refusal or a config
 * with a range hint. SetProcessNumber then uses that config to accept a number, build its title
 * and flag the last process.
 */
#include "production/ProcessConfig.h"

#include "common/Gbk.h"
#include "config/IniFile.h"

#include <QFile>

namespace bw::production {

ProcessConfigResult readProcessConfig(const QString& path, const QByteArray& bytes)
{
    const config::IniFile profile(bytes);
    // The header must appear within the first 100 bytes; a file whose [ProcessCfg] comes later is
    // refused even if the ini reader could find it.
    if (!bytes.left(100).contains("[ProcessCfg]"))
        return {std::nullopt, warning(texts::kProcessCfgFormat), std::nullopt};
    const int processNum = profile.readInteger("ProcessCfg", "ProcessNum", 0);
    if (processNum < 1) // a negative count is as unusable as none
        return {std::nullopt, warning(texts::kProcessNumZero), std::nullopt};
    ProcessConfig config{path, processNum, {}};
    for (int n = 1; n <= processNum; ++n) {
        const QByteArray name = profile.readText("ProcessCfg", "Process" + QByteArray::number(n), {}, 256);
        // The first empty name refuses the whole file, e.g. ProcessNum=3 with Process2 missing
        // gives no config at all.
        if (name.isEmpty())
            return {std::nullopt, warning(texts::kProcessNameEmpty, {QString::number(processNum)}), std::nullopt};
        config.names << name;
    }
    const Message hint{texts::kContext, texts::kProcessNumHint, Icon::Information, {QString::number(processNum)}};
    return {std::move(config), std::nullopt, hint};
}

ProcessConfigResult LoadProcessConfig(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > config::IniFile::kMaxFileSize)
        return {std::nullopt, warning(texts::kProcessCfgFormat), std::nullopt};
    const QByteArray bytes = f.readAll();
    return readProcessConfig(path, bytes);
}

ProcessConfigResult LoadProcessConfig(const ProcessConfigPrompts& prompts)
{
    // A declined login or a cancelled file choice returns an empty result: no config, no message,
    // no hint.
    if (prompts.login && !prompts.login())
        return {};
    const QString path = prompts.chooseFile ? prompts.chooseFile() : QString();
    if (path.isEmpty())
        return {};
    return LoadProcessConfig(path);
}

ProcessNumberResult SetProcessNumber(const ProcessConfig* config, const QString& numberText)
{
    if (!config || config->processNum < 1)
        return {0, warning(texts::kProcessCfgFirst), std::nullopt, false};
    bool ok = false;
    const int n = numberText.trimmed().toInt(&ok);
    if (!ok || n < 1 || n > config->processNum)
        return {0, warning(texts::kProcessNumWrong), std::nullopt, false};
    const Message title{texts::kContext, texts::kProcessTitle, Icon::Information,
                        {QString::number(n), fromGbk(config->name(n))}};
    // lastProcess is true only when n equals processNum, e.g. 3 with ProcessNum=3.
    return {n, std::nullopt, title, n == config->processNum};
}

} // namespace bw::production
