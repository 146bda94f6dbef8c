// What a parameter ini file must survive: values that hold line breaks, mid-file inserts into
// large files, a full disk, a file that is not text, and a replacement that keeps permissions.
#include "ImportTestSupport.h"
#include "common/Translations.h"
#include "config/ConfigTexts.h"
#include "config/FileTexts.h"
#include "config/IniFile.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>

using namespace bw::config;
using bwtest::chosen;

namespace {

// Files written by this process stop growing at `bytes` (as on a full disk) while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_was);
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // a short write instead of the signal
        rlimit limit = m_was;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_was);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_was {};
    void (*m_signal)(int) = nullptr;
};

class IniSafety : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& bytes)
    {
        dir.write(name, bytes);
        return dir.path(name);
    }
    int exportTo(const QString& path) { return ExportParameterIni(store, chosen(path), sink); }
    QStringList messages() const { return bwtest::sources(sink); }

    bwtest::TempDir dir;
    ConfigStore store;
    bw::RecordingSink sink;
};

} // namespace

TEST(IniFile, ValueNeverSpansLines)
{
    // Writes keep a value up to its first line break.
    const std::pair<const char*, const char*> writes[] = {
        {"http://a/\nVolume=5", "[S]\r\nHomePage=http://a/\r\n"},
        {"http://a/\rVolume=5", "[S]\r\nHomePage=http://a/\r\n"},
        {"http://a/\r\n[Other]\r\nSysPwd=1", "[S]\r\nHomePage=http://a/\r\n"},
        {"\nx", "[S]\r\nHomePage=\r\n"},
    };
    for (const auto& [value, bytes] : writes) {
        IniFile ini;
        ini.writeText("S", "HomePage", value);
        EXPECT_EQ(ini.toBytes(), QByteArray(bytes)) << value;
        ini.writeSection("T", {{"HomePage", value}});
        EXPECT_FALSE(ini.toBytes().contains("=5") || ini.toBytes().contains("SysPwd")) << value;
    }
    // A read takes nothing after a CR inside a line: no key hides inside a value.
    const IniFile read(QByteArray("[S]\r\nHomePage=http://a/\rVolume=5\r\nVersion=v\r\n"));
    EXPECT_EQ(read.readText("S", "HomePage", "", 128), "http://a/");
    EXPECT_FALSE(read.hasKey("S", "Volume"));
    EXPECT_EQ(read.readText("S", "Version", "", 128), "v");
}

TEST(IniFile, IndexStaysRightAcrossMidFileInserts)
{
    // Every write on one growing file must give the bytes of the same write on a fresh parse of
    // the file before it (which indexes from scratch).
    std::mt19937 random(7);
    const char* sections[] = {"A", "b", "C", "a"};
    IniFile ini(QByteArray("; head\r\n[A]\r\nk0=1\r\n\r\n[B]\nk1=2\n[a]\r\nk2=dup\r\n[Tail]\r\nz=9"));
    for (int i = 0; i < 400; ++i) {
        const QByteArray section = sections[random() % 4];
        const QByteArray key = "k" + QByteArray::number(int(random() % 60));
        const QByteArray value = QByteArray::number(i);
        IniFile reference(ini.toBytes());
        reference.writeText(section, key, value);
        if (i % 50 == 49) {
            const IniFile copy = ini; // a copy indexes its own lines
            ini = copy;
        }
        ini.writeText(section, key, value);
        ASSERT_EQ(ini.toBytes(), reference.toBytes()) << i;
        ASSERT_EQ(ini.readText(section, key, "", 10), value) << i;
    }
    EXPECT_EQ(ini.readText("Tail", "z", "", 10), "9");
}

TEST_F(IniSafety, LineBreakInAValueIsCutAndReported)
{
    // A value that an STB sent with a line break must not put a key of its own into the file.
    const char* values[] = {"http://a/\nVersionServer=evil", "http://a/\rVersionServer=evil", "http://a/\r\nVersionServer=evil"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        sink.messages.clear();
        store.activeBasic().setText("HomePage", value);
        store.activeBasic().setText("VersionServer", "http://mine/");
        store.siteOther.setText("MARKET", "m\nGSN=2");
        const QString path = dir.path(QStringLiteral("cut.ini"));
        QFile::remove(path);
        ASSERT_EQ(exportTo(path), 0);
        ASSERT_EQ(sink.messages.size(), 2);
        EXPECT_EQ(sink.messages[0].english(),
            QString::fromUtf8(text::ValuesCutAtLineBreak) + QStringLiteral("  HomePage\r\n  MARKET\r\n"));
        EXPECT_EQ(sink.messages[0].icon, bw::Icon::Warning);
        EXPECT_EQ(messages().value(1), QString::fromUtf8(text::ExportDone));
        const QByteArray bytes = dir.read(QStringLiteral("cut.ini"));
        EXPECT_TRUE(bytes.contains("\r\nHomePage=http://a/\r\n"));
        EXPECT_FALSE(bytes.contains("evil"));

        ConfigStore again;
        ASSERT_EQ(ImportParameterIni(again, chosen(path), sink), 0);
        EXPECT_EQ(again.activeBasic().text("VersionServer"), "http://mine/");
        EXPECT_EQ(again.siteOther.integer("GSN"), 0);
    }
    // Nothing cut, nothing reported.
    sink.messages.clear();
    store.activeBasic().setText("HomePage", "http://a/");
    store.siteOther.setText("MARKET", "m");
    ASSERT_EQ(exportTo(dir.path(QStringLiteral("clean.ini"))), 0);
    EXPECT_EQ(messages(), QStringList {QString::fromUtf8(text::ExportDone)});
}

TEST_F(IniSafety, ExportOntoANonTextFileIsRefused)
{
    const QByteArray binary = QByteArray("[StbCfg]\r\nVolume=1\r\n") + QByteArray(4096, '\0') + "tail";
    const QString path = file(QStringLiteral("binary.ini"), binary);
    EXPECT_EQ(exportTo(path), -1);
    ASSERT_EQ(sink.messages.size(), 1);
    EXPECT_EQ(sink.messages[0].english(), QString::fromUtf8(text::NotATextFile).arg(path));
    EXPECT_EQ(dir.read(QStringLiteral("binary.ini")), binary);
}

TEST_F(IniSafety, FullDiskLeavesTheOldFileWhole)
{
    store.activeBasic().setText("HomePage", "http://new/");
    const QByteArray good = "[StbCfg]\r\nHomePage=http://old/\r\n[Mine]\r\n" + QByteArray(2900, 'x') + "=1\r\n";
    const QString path = file(QStringLiteral("good.ini"), good);
    {
        const FileSizeLimit full(4096); // the export needs more than that
        EXPECT_EQ(exportTo(path), -1);
    }
    EXPECT_EQ(messages(), QStringList {QString::fromUtf8(text::ExportFailed)});
    EXPECT_EQ(dir.read(QStringLiteral("good.ini")), good);
    EXPECT_EQ(QDir(dir.root()).entryList(QDir::Files), QStringList {QStringLiteral("good.ini")}); // no leftovers

    // The settings file's one-key writes fail the same way.
    {
        const FileSizeLimit full(64);
        EXPECT_FALSE(writeProfileText(path, "default", "CfgFile", "a.ini"));
    }
    EXPECT_EQ(dir.read(QStringLiteral("good.ini")), good);
}

TEST_F(IniSafety, ReplacementKeepsTheFilesPermissions)
{
    const QString path = file(QStringLiteral("shared.ini"), "[Mine]\r\nx=1\r\n");
    const QFileDevice::Permissions permissions
        = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup;
    ASSERT_TRUE(QFile::setPermissions(path, permissions));
    ASSERT_EQ(exportTo(path), 0);
    EXPECT_EQ(QFileInfo(path).permissions() & 0x7077, permissions); // owner, group, others
    EXPECT_TRUE(dir.read(QStringLiteral("shared.ini")).startsWith("[Mine]\r\nx=1\r\n[StbCfg]\r\n"));
}

TEST(FileTexts, EveryTextHasItsChinese)
{
    EXPECT_EQ(bwtest::untranslated(text::kFilesContext, text::kFileTexts), QStringList {});
}
