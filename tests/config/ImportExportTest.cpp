// The import and export operations on real files, with their messages.
#include "ImportTestSupport.h"
#include "config/ConfigTexts.h"
#include "config/IniFile.h"
#include "config/IniSave.h"

#include <gtest/gtest.h>

using namespace bw::config;
using bwtest::chosen;

namespace {

// Every test gets a fresh scratch folder, store and recording sink. file() writes the bytes and
// returns the full path, and import() feeds that path through a chooser that always yields it.
class ImportExport : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes)
    {
        dir.write(name, bytes);
        return dir.path(name);
    }
    int import(const QString& path, SiteImportHooks hooks = {}) { return ImportParameterIni(store, chosen(path), sink, hooks); }
    QStringList messages() const { return bwtest::sources(sink); }

    bwtest::TempDir dir;
    ConfigStore store;
    bw::RecordingSink sink;
};

} // namespace

TEST_F(ImportExport, PathAndFileChecks)
{
    const QByteArray good = "[StbCfg]\r\nVolume=50\r\n";
    const QByteArray padded = QByteArray(101, ' ') + "\r\n" + good;
    // A ".ini.bak" name is accepted and ".txt" is refused as NotIni. A file whose section header
    // follows a 101-space line is refused as not being a configuration file.
    const struct {
        QString path;
        const QByteArray* content;
        const char* message;
    } cases[] = {
        {QStringLiteral("a.ini.bak"), &good, text::ImportDone},
        {QStringLiteral("a.txt"), &good, text::NotIni},
        {QStringLiteral("late.ini"), &padded, text::NotConfiguration},
    };
    for (const auto& c : cases) {
        sink.messages.clear();
        import(file(c.path, *c.content));
        EXPECT_EQ(messages(), QStringList {QString::fromUtf8(c.message)}) << c.path.toStdString();
    }
    // 249 characters in all are accepted, 250 refused.
    const QString root = dir.root() + QLatin1Char('/');
    for (int length : {249, 250}) {
        sink.messages.clear();
        // The 'p' run is the wanted length minus the root with its slash and the four characters
        // of ".ini", so the whole path is exactly `length` characters. With a 40-character root,
        // 249 gives 205 'p's.
        const QString name = QString(length - root.size() - 4, QLatin1Char('p')) + QStringLiteral(".ini");
        import(file(name, good));
        EXPECT_EQ(messages().value(0), QString::fromUtf8(length == 249 ? text::ImportDone : text::PathTooLong)) << length;
    }
}

TEST_F(ImportExport, CommonSectionAndCancel)
{
    // A [Common] section is read like StbCfg, and its name is kept in iniSection. A return of 0
    // means success.
    EXPECT_EQ(import(file(QStringLiteral("c.ini"), "[Common]\nVolume=12\nHomePage=https://x\n")), 0);
    EXPECT_EQ(store.iniSection, "Common");
    EXPECT_EQ(store.activeBasic().integer("Volume"), 12);
    EXPECT_EQ(store.activeBasic().text("HomePage"), "https://x");

    sink.messages.clear();
    // A chooser that yields no path makes the import return -1 and report only NotChosen.
    EXPECT_EQ(ImportParameterIni(store, bwtest::cancelled(), sink), -1);
    EXPECT_EQ(messages(), QStringList {QString::fromUtf8(text::NotChosen)});
    EXPECT_EQ(store.activeBasic().integer("Volume"), 0); // cleared before the dialog
}

TEST_F(ImportExport, FailedRecordStepStopsTheImport)
{
    std::vector<bool> writeEnabled;
    SiteImportHooks hooks;
    hooks.setWriteEnabled = [&](bool on) { writeEnabled.push_back(on); };
    // VPHSupplier 1 brings in the VideoPhone section, whose Brightness and VideoBitRate values are
    // rejected. OperatorsCode 2 with MarketCode 1 passes unicomRule, so a Unicom section would be
    // read.
    const QByteArray text = "[StbCfg]\nVPHSupplier=1\nVLanSupplier=1\nOperatorsCode=2\nMarketCode=1\n"
                            "[VideoPhone]\nBrightness=99\nVideoBitRate=9000\n[Vlan]\nVLANID_Other=7\n"
                            "[Unicom]\nUSERID2=u\n";
    EXPECT_EQ(import(file(QStringLiteral("vp.ini"), text), hooks), -1);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(
        sink.messages[0].text(), QString::fromUtf8(text::RecordsInvalid) + QStringLiteral("  Brightness\r\n  VideoBitRate\r\n"));
    // The Vlan record was already imported before the VideoPhone step failed, but the Unicom
    // record never was.
    EXPECT_EQ(store.live.vlan.integer("VLANID_Other"), 7);
    EXPECT_EQ(store.live.unicom.text("USERID2"), "");
    // The hook's calls end with false, so writing is switched off again after the failing step.
    EXPECT_EQ(writeEnabled, (std::vector<bool> {true, true, true, true, false}));
}

TEST_F(ImportExport, CapabilityReadFailureLeavesRecordsCleared)
{
    store.live.vlan.setInteger("VLANID_Other", 3);
    SiteImportHooks hooks;
    // The capability read fails, and the import returns -1 without a message of its own. Records
    // cleared beforehand stay cleared, including the VLANID_Other that was 3.
    hooks.readCapabilities = [] { return false; };
    EXPECT_EQ(import(file(QStringLiteral("x.ini"), "[StbCfg]\nVolume=9\n"), hooks), -1);
    EXPECT_TRUE(sink.messages.isEmpty()); // the capability read shows its own message
    EXPECT_EQ(store.activeBasic().integer("Volume"), 0);
    EXPECT_EQ(store.live.vlan.integer("VLANID_Other"), 0);
}

TEST_F(ImportExport, BasicInvalidMessageListsTheGsnRule)
{
    // There is no GSN key, so GSN reads as 0 while DMAC is 1. The English message appends the
    // broken rule to BasicInvalid.
    EXPECT_EQ(import(file(QStringLiteral("g.ini"), "[StbCfg]\n[Other]\nDMAC=1\n")), -1);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].english(),
        QString::fromUtf8(text::BasicInvalid) + QStringLiteral("When GSN value is 0, then DMAC value must be 0"));
}

TEST_F(ImportExport, ExportSectionOrderAndForeignSections)
{
    store.drmSupplier = 5;
    store.activeBasic().setInteger("DRMSupplier", 5);
    store.flags = {};
    store.flags.g_iStbType = 1;
    store.flags.AcsOn = store.flags.Ipv6On = store.flags.UnicomOn = 1;
    // The file's existing sections keep their places ahead of the appended ones. flags was reset,
    // so VlanOn is 0 and the old VLANID_Other of 5 survives.
    const QString path = file(QStringLiteral("out.ini"), "[Vlan]\r\nVLANID_Other=5\r\n[Mine]\r\nx=1\r\n");
    EXPECT_EQ(ExportParameterIni(store, chosen(path), sink), 0);
    EXPECT_EQ(messages(), QStringList {QString::fromUtf8(text::ExportDone)});
    IniFile out;
    ASSERT_TRUE(out.load(path));
    EXPECT_EQ(out.sectionNames(),
        (QList<QByteArray> {"Vlan", "Mine", "StbCfg", "Wvdrm", "VideoPhone", "SIP", "Acs", "IPV6", "Unicom", "Other"}));
    EXPECT_EQ(out.readInteger("Vlan", "VLANID_Other", 0), 5);
    EXPECT_EQ(out.readText("Mine", "x", "", 10), "1");
    // DRMSupplier is written first in StbCfg, directly ahead of TVStandard.
    EXPECT_TRUE(dir.read(QStringLiteral("out.ini")).contains("[StbCfg]\r\nDRMSupplier=5\r\nTVStandard=0\r\n"));

    // With supplier 0 and no flags set, a new file gets only StbCfg and Other.
    store.drmSupplier = 0;
    store.flags = {};
    const QString plain = dir.path(QStringLiteral("plain.ini"));
    EXPECT_EQ(ExportParameterIni(store, chosen(plain), sink), 0);
    ASSERT_TRUE(out.load(plain));
    EXPECT_EQ(out.sectionNames(), (QList<QByteArray> {"StbCfg", "Other"}));
}

TEST_F(ImportExport, ExportRefusals)
{
    // A cancelled export reports ExportFailed, unlike a cancelled import. A ".txt" path gets
    // NotIni, and a folder that does not exist gets ExportFailed.
    EXPECT_EQ(ExportParameterIni(store, bwtest::cancelled(), sink), -1);
    EXPECT_EQ(ExportParameterIni(store, chosen(dir.path(QStringLiteral("a.txt"))), sink), -1);
    EXPECT_EQ(ExportParameterIni(store, chosen(dir.path(QStringLiteral("no/such/dir/a.ini"))), sink), -1);
    EXPECT_EQ(messages(),
        (QStringList {
            QString::fromUtf8(text::ExportFailed), QString::fromUtf8(text::NotIni), QString::fromUtf8(text::ExportFailed)}));
}

TEST_F(ImportExport, ExportThenImportGivesTheSameRecords)
{
    // Supplier 7 with 4294967295 in UpCheckInterval checks that the largest unsigned 32-bit value
    // survives export and import. applyBasicRecord derives the flags from the basic record, so the
    // VLan, VideoPhone and Unicom sections get exported.
    store.drmSupplier = 7;
    Record& b = store.activeBasic();
    b.setInteger("DRMSupplier", 7);
    b.setInteger("UpCheckInterval", 4294967295LL);
    b.setText("CAS_SVRAddr8", "cas8");
    b.setInteger("SVR_Num", 8);
    b.setInteger("VPHSupplier", 1);
    b.setInteger("VLanSupplier", 1);
    b.setInteger("EPGSizeType", 6);
    b.setInteger("OperatorsCode", 2);
    b.setText("MarketCode", "1000");
    store.flags.applyBasicRecord(b);
    store.live.vlan.setInteger("VLANPBIT_Drm", 7);
    store.live.videoPhone.setInteger("Contrast", 4);
    store.live.sip.setText("NetAddressList", "n"); // not read back on the videophone path
    // These non-ASCII bytes must come back unchanged through the Unicom section.
    store.live.unicom.setText("reserved", "\xce\xc4");
    store.siteOther.setText("MARKET", "m");
    const QString path = dir.path(QStringLiteral("rt.ini"));
    ASSERT_EQ(ExportParameterIni(store, chosen(path), sink), 0);

    ConfigStore again;
    // On failure, the last message's text shows why the import was refused.
    ASSERT_EQ(ImportParameterIni(again, chosen(path), sink), 0) << sink.messages.last().text().toStdString();
    EXPECT_EQ(again.activeBasic(), store.activeBasic());
    EXPECT_EQ(again.live.vlan, store.live.vlan);
    EXPECT_EQ(again.live.videoPhone, store.live.videoPhone);
    EXPECT_EQ(again.live.unicom, store.live.unicom);
    EXPECT_EQ(again.live.sip.text("NetAddressList"), "");
    EXPECT_EQ(again.siteOther.text("MARKET"), "m");
}

TEST_F(ImportExport, LineImportKeepsAReferenceCopy)
{
    // Version goes to expectedVersion, Other to productionOther and Vlan to the read-back records.
    // GSN 1 with DMAC 1 satisfies the GSN rule.
    const QString path = file(QStringLiteral("line.ini"),
        "[StbCfg]\nVersion=V1.2.3\nVLanSupplier=1\n[Vlan]\n"
        "VLANID_Dhcp=44\n[Other]\nStbType=E900\nGSN=1\nDMAC=1\n");
    QString shown;
    LineImportHooks hooks;
    hooks.showFilePath = [&](const QString& p) { shown = p; };
    EXPECT_EQ(ImportParameterIniForLine(store, chosen(path), sink, hooks), 0);
    // A successful line import sends nothing to the sink and only hands the path to showFilePath.
    EXPECT_TRUE(sink.messages.isEmpty());
    EXPECT_EQ(shown, path);
    EXPECT_EQ(store.expectedVersion, "V1.2.3");
    EXPECT_EQ(store.productionOther.text("StbType"), "E900");
    EXPECT_EQ(store.readBack.vlan.integer("VLANID_Dhcp"), 44);

    // A refused password returns -1 without any sink message.
    hooks.confirmPassword = [] { return false; };
    EXPECT_EQ(ImportParameterIniForLine(store, chosen(path), sink, hooks), -1);
    EXPECT_TRUE(sink.messages.isEmpty());

    // AcsSupplier 1 brings in the Acs section, where a QFileUploadType of 4 is refused and listed
    // under LineAcsIncorrect.
    const QString bad = file(QStringLiteral("bad.ini"), "[StbCfg]\nAcsSupplier=1\n[Acs]\nQFileUploadType=4\n");
    EXPECT_EQ(ImportParameterIniForLine(store, chosen(bad), sink), -1);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].english(), QString::fromUtf8(text::LineAcsIncorrect) + QStringLiteral("  QFileUploadType\r\n"));
}

TEST_F(ImportExport, ExportEqualsWritingKeyByKey)
{
    store.drmSupplier = 2;
    Record& basic = store.activeBasic();
    basic.setInteger("DRMSupplier", 2);
    basic.setText("HomePage", "http://\xd6\xd0");
    basic.setText("CA_PIN", "77");
    store.flags.VlanOn = 1;
    store.live.vlan.setInteger("VLANID_Drm", 12);
    // The existing file mixes CRLF and LF, spells the section "[stbcfg]", holds a comment and a
    // foreign key, and ends without a line break. Both copies start from these same bytes.
    const QByteArray existing = "; kept\r\n[stbcfg]\r\nVolume=1\r\nMine=2\r\n\r\n[Vlan]\nVLANID_Other=3\n[Foreign]\r\na=b";
    const QString batched = file(QStringLiteral("batched.ini"), existing);
    const QString single = file(QStringLiteral("single.ini"), existing);
    ASSERT_EQ(ExportParameterIni(store, chosen(batched), sink), 0);

    // writeAll writes each pair with a separate writeProfileText call on the file.
    auto writeAll = [&](QByteArrayView section, const IniValues& values) {
        for (const auto& [key, value] : values.pairs)
            ASSERT_TRUE(writeProfileText(single, section, key, value));
    };
    // DRMSupplier is written first and then excluded from the table, mirroring the order in which
    // the export writes StbCfg. Supplier 2 takes its extra keys from the basic record into the
    // Irdrm section.
    ASSERT_TRUE(writeProfileText(single, "StbCfg", "DRMSupplier", "2"));
    writeAll("StbCfg", tableIniValues(recordTable(RecordKind::Basic), basic, {"DRMSupplier"}));
    writeAll("Irdrm", tableIniValues(recordTable(RecordKind::Irdrm), basic));
    writeAll("Vlan", tableIniValues(recordTable(RecordKind::Vlan), store.live.vlan));
    writeAll("Other", tableIniValues(recordTable(RecordKind::Other), store.siteOther));
    // The single export must leave exactly the same bytes as the chain of one-key writes.
    EXPECT_EQ(dir.read(QStringLiteral("batched.ini")), dir.read(QStringLiteral("single.ini")));
}
