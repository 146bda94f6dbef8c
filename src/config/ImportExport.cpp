/*
 * Runs the three operations on the parameter ini file: the export, the site import and the
 * production (line) import. Both imports first pass openForImport's checks (path length, ".ini" in
 * the path, an open and size check, a [StbCfg] or [Common] header in the first 100 bytes, and the
 * scan). LoadConfigIni then fills the basic record and OtherSettings, and the readers in kReaders
 * run in order, any of which can stop the import with the list gathered in ImportErrorText. Each
 * failure shows at most one message through the sink and returns -1; success returns 0.
 */
#include "config/ImportExport.h"

#include "common/Gbk.h"
#include "config/ConfigTexts.h"
#include "config/FileTexts.h"
#include "config/IniFile.h"
#include "config/IniLoad.h"
#include "config/IniSave.h"
#include "config/Validation.h"

#include <QFile>

namespace bw::config {
namespace {

int refuse(MessageSink& sink, const char* source, const QString& detail = {})
{
    sink.show(text::message(source, Icon::Error, {}, detail));
    return -1;
}

// Steps 3 to 7 shared by both imports: path rules, the section of the first 100 bytes, the
// scan. Returns the loaded file, or nothing after a message.
std::optional<IniFile> openForImport(ConfigStore& store, const QString& path, MessageSink& sink)
{
    if (path.size() > kMaxImportPathLength) {
        refuse(sink, text::PathTooLong);
        return std::nullopt;
    }
    // The test only asks that ".ini" occur somewhere in the path, so "a.ini.bak" passes.
    if (!path.contains(QLatin1String(".ini"))) {
        refuse(sink, text::NotIni);
        return std::nullopt;
    }
    // iniPath is set before the open, so it names the chosen path even when the open or a later
    // check fails.
    store.iniPath = path;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > IniFile::kMaxFileSize) {
        refuse(sink, text::OpenFail);
        return std::nullopt;
    }
    const QByteArray content = f.readAll();
    // The section is chosen from the first 100 bytes only; a header further down is refused as not
    // a configuration file.
    const QByteArray head = content.left(100);
    if (head.contains("[StbCfg]"))
        store.iniSection = "StbCfg";
    else if (head.contains("[Common]"))
        store.iniSection = "Common";
    else {
        refuse(sink, text::NotConfiguration);
        return std::nullopt;
    }
    if (!ScanParameterIni(content, sink))
        return std::nullopt;
    return IniFile(content);
}

using Reader = int (*)(ConfigStore&, const IniFile&);

struct ReaderStep {
    Reader read;
    const char* lineFailure; // the production wording of this step
};

// Readers run in this order, and the first one that fails ends the import, so the later ones do
// not run.
constexpr ReaderStep kReaders[] = {
    {readIpv6FromIni, text::LineIpv6Incorrect},
    {readAcsFromIni, text::LineAcsIncorrect},
    {readVlanFromIni, text::LineVlanIncorrect},
    {readVideoPhoneSipFromIni, text::LineVideoPhoneIncorrect},
    {readUnicomFromIni, text::LineUnicomIncorrect},
};

// A reader's -1 counts only with ImportOk cleared.
bool failed(const ConfigStore& store, int rc)
{
    // A nonzero code with ImportOk still 1 does not count as a failure, and the import goes on.
    return rc != 0 && store.ImportOk == 0;
}

} // namespace

int ExportParameterIni(ConfigStore& store, const PathChooser& choosePath, MessageSink& sink, const ExportHooks& hooks)
{
    if (hooks.takePageValues)
        hooks.takePageValues();
    const std::optional<QString> path = choosePath ? choosePath() : std::nullopt;
    if (!path)
        return refuse(sink, text::ExportFailed);
    if (!path->contains(QLatin1String(".ini")))
        return refuse(sink, text::NotIni);
    store.iniPath = *path;
    IniFile ini;
    if (!hooks.replaceWhole) {
        // Unless replaceWhole is set, the configuration is written into the existing file's
        // contents; a file that exists but did not load stops the export before anything is
        // written.
        if (!ini.load(*path) && QFile::exists(*path))
            return refuse(sink, text::ExportFailed); // never overwrite a file we could not read
        if (ini.holdsNul()) {
            sink.show(Message {text::kFilesContext, text::NotATextFile, Icon::Error, {*path}});
            return -1;
        }
    }
    // The keys returned here held a line break; they are listed in a warning only after the save
    // succeeds.
    const std::vector<std::string_view> cut = writeConfiguration(store, store.siteOther, ini);
    if (!ini.save(*path))
        return refuse(sink, text::ExportFailed);
    if (!cut.empty()) {
        QString keys;
        for (std::string_view key : cut)
            keys += QStringLiteral("  ") + QString::fromLatin1(key.data(), qsizetype(key.size())) + QStringLiteral("\r\n");
        sink.show(Message {text::kFilesContext, text::ValuesCutAtLineBreak, Icon::Warning, {}, keys});
    }
    sink.show(text::message(text::ExportDone, Icon::Information));
    return 0;
}

int ImportParameterIni(ConfigStore& store, const PathChooser& choosePath, MessageSink& sink, const SiteImportHooks& hooks)
{
    auto setWrite = [&](bool on) {
        if (hooks.setWriteEnabled)
            hooks.setWriteEnabled(on);
    };
    // The site import clears the records before the path is chosen, so even a cancelled choice
    // leaves them empty.
    store.clearForImport();
    const std::optional<QString> path = choosePath ? choosePath() : std::nullopt;
    if (!path)
        return refuse(sink, text::NotChosen);
    const std::optional<IniFile> ini = openForImport(store, *path, sink);
    if (!ini)
        return -1;
    if (hooks.readCapabilities && !hooks.readCapabilities())
        return -1;
    if (LoadConfigIni(store, *ini, &store.siteOther) != 0) {
        setWrite(false);
        return refuse(sink, text::BasicInvalid, fromGbk(store.ImportErrorText));
    }
    for (const ReaderStep& step : kReaders) {
        // Writing is enabled again before each reader and disabled on the first failure.
        setWrite(true);
        if (failed(store, step.read(store, *ini))) {
            setWrite(false);
            return refuse(sink, text::RecordsInvalid, fromGbk(store.ImportErrorText));
        }
    }
    setWrite(true);
    if (hooks.showRecords)
        hooks.showRecords();
    sink.show(text::message(text::ImportDone, Icon::Information));
    return 0;
}

int ImportParameterIniForLine(ConfigStore& store, const PathChooser& choosePath, MessageSink& sink, const LineImportHooks& hooks)
{
    if (hooks.confirmPassword && !hooks.confirmPassword())
        return -1;
    const std::optional<QString> path = choosePath ? choosePath() : std::nullopt;
    if (!path)
        return -1;
    const std::optional<IniFile> ini = openForImport(store, *path, sink);
    if (!ini)
        return -1;
    // The production import clears only after the file has passed its checks, so a refused file
    // leaves the store's records as they were.
    store.clearForImport();
    const Field& stbType = *findField(recordTable(RecordKind::Other), "StbType");
    // StbType goes from section Other into the production OtherSettings after the clear and before
    // LoadConfigIni runs.
    setFieldText(stbType, store.productionOther.bytes(), ini->readText("Other", "StbType", "", 128));
    store.expectedVersion = ini->readText(store.iniSection, "Version", "", 32);
    if (LoadConfigIni(store, *ini, &store.productionOther) != 0)
        return refuse(sink, text::LineBasicIncorrect, fromGbk(store.ImportErrorText));
    for (const ReaderStep& step : kReaders)
        if (failed(store, step.read(store, *ini)))
            return refuse(sink, step.lineFailure, fromGbk(store.ImportErrorText));
    if (hooks.showFilePath)
        hooks.showFilePath(*path);
    // The loaded records become the reference copy only after every step has passed.
    store.copyLiveToReadBack();
    return 0;
}

} // namespace bw::config
