// Arbitrary bytes as a parameter ini file: the scan, the site import (through a real file),
// the production merge and an export of whatever was imported. No crash, no unbounded memory.
#include "common/Message.h"
#include "config/ConfigStore.h"
#include "config/ImportExport.h"
#include "config/IniFile.h"
#include "config/IniSave.h"
#include "config/Validation.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace bw::config;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("fuzz.ini"));
    const QByteArray content(reinterpret_cast<const char*>(data), qsizetype(size));

    bw::RecordingSink sink;
    ScanParameterIni(content, sink);

    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(content);
    f.close();

    ConfigStore store;
    ImportParameterIni(
        store, [&]() -> std::optional<QString> { return path; }, sink);
    store.iniPath = path;
    ApplyLineIni(store, content, store.productionOther, sink);

    // Whatever was imported must export without trouble, into the same file as its content, and
    // read back as written: a value never carries a key of its own into the file.
    IniFile ini(content);
    store.activeBasic().setText("HomePage", content.left(127));
    writeConfiguration(store, store.siteOther, ini);
    const QByteArray written = IniFile::singleLine(store.activeBasic().text("HomePage")).toByteArray().trimmed();
    if (IniFile(ini.toBytes()).readText("StbCfg", "HomePage", "", 128) != written)
        __builtin_trap();
    return 0;
}
