/*
 * Builds the simulated STB's stored records by field name and reapplies rewrite rules to them.
 * Each path fills a bw::config Record through setValue and converts it into wire order. The basic
 * record is converted with its DRM supplier, and each supplementary record except Unicom goes
 * through supplementaryToWire. The bytes are then stored in profile.records under the record's
 * read command code. applyRewriteRules first decodes the stored basic record, changes its fields,
 * and encodes it again.
 */
#include "SimRecords.h"

#include "common/Message.h"
#include "config/ImportExport.h"
#include "config/Record.h"
#include "config/RecordWire.h"
#include "link/CommandCatalogue.h"

namespace stbsim {

using namespace bw::config;

namespace {

// Numbers become integer text with any fraction cut off, so 3.9 gives "3". Strings go as UTF-8,
// and every other value becomes empty text.
QByteArray iniForm(const QJsonValue& v)
{
    if (v.isDouble())
        return QByteArray::number(qint64(v.toDouble()));
    return v.toString().toUtf8();
}

// Stops at the first key the record does not know and names both record and key in `error`. Fields
// set before that stay set, but the caller drops the record.
bool setAll(Record& record, const QJsonObject& values, const QString& name, std::string& error)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!record.setValue(it.key().toStdString(), iniForm(it.value()))) {
            error = "record " + name.toStdString() + " has no field " + it.key().toStdString();
            return false;
        }
    }
    return true;
}

std::vector<uint8_t> bytesOf(const Record& r)
{
    return {r.bytes().begin(), r.bytes().end()};
}

} // namespace

bool loadConfiguration(const QJsonObject& configuration, SimProfile& profile, std::string& error)
{
    for (auto it = configuration.begin(); it != configuration.end(); ++it) {
        const auto kind = recordKindByName(it.key().toStdString());
        const QJsonObject values = it.value().toObject();
        if (kind == RecordKind::Basic) {
            // DRMSupplier picks the basic layout before any field is set, and an absent value
            // reads as 0. setAll then sets the same value again along with the other keys.
            const int drm = int(values.value(QStringLiteral("DRMSupplier")).toInteger());
            Record basic = Record::basic(basicLayoutIndex(drm));
            if (!setAll(basic, values, it.key(), error))
                return false;
            RecordToWire(basic.bytes(), drm);
            profile.records[bw::link::cmd::ReadBasicConfig] = bytesOf(basic);
            continue;
        }
        // recordKindByName gives nothing for unknown names. A known kind without supplementary
        // codes is rejected with the same message.
        const auto codes = kind ? supplementaryCodes(*kind) : std::nullopt;
        if (!codes) {
            error = "not a record name: " + it.key().toStdString();
            return false;
        }
        Record record(*kind);
        if (!setAll(record, values, it.key(), error))
            return false;
        if (*kind != RecordKind::Unicom) // the Unicom record travels as it is stored
            supplementaryToWire(*kind, record.bytes());
        profile.records[codes->read] = bytesOf(record);
    }
    return true;
}

bool loadConfigurationIni(const QString& path, SimProfile& profile, std::string& error)
{
    ConfigStore store;
    bw::RecordingSink sink;
    // The import would otherwise ask where the file is; this chooser always answers with `path`.
    const PathChooser chosen = [path] { return std::optional<QString>(path); };
    if (ImportParameterIni(store, chosen, sink) != 0) {
        error = "cannot load " + path.toStdString();
        for (const bw::Message& m : sink.messages)
            error += ": " + m.english().toStdString();
        return false;
    }
    // The active basic record is converted with the store's DRM supplier. Every supplementary kind
    // is taken from the store's live records.
    Record basic = store.activeBasic();
    RecordToWire(basic.bytes(), store.drmSupplier);
    profile.records[bw::link::cmd::ReadBasicConfig] = bytesOf(basic);
    for (RecordKind kind : supplementaryKinds()) {
        Record record = *store.live.record(kind);
        if (kind != RecordKind::Unicom)
            supplementaryToWire(kind, record.bytes());
        profile.records[supplementaryCodes(kind)->read] = bytesOf(record);
    }
    return true;
}

void applyRewriteRules(SimProfile& profile)
{
    auto it = profile.records.find(bw::link::cmd::ReadBasicConfig);
    // With no rules, or no stored basic record, nothing changes.
    if (profile.rewrite.empty() || it == profile.records.end())
        return;
    std::vector<uint8_t>& stored = it->second;
    // The DRM supplier, and with it the layout, is inferred from the stored record's length.
    const int drm = drmSupplierForReplyLength(uint32_t(stored.size()));
    Record basic = Record::basic(basicLayoutIndex(drm));
    basic.assignBytes(stored);
    RecordFromWire(basic.bytes(), drm);
    // setValue results are ignored here, so a key the layout lacks is skipped without an error.
    for (const auto& [key, value] : profile.rewrite)
        basic.setValue(key, QByteArray::fromStdString(value));
    RecordToWire(basic.bytes(), drm);
    stored.assign(basic.bytes().begin(), basic.bytes().end());
}

} // namespace stbsim
