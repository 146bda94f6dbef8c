// boxwright-cli ini check / normalize on real files, run as the line engineer runs them.
#include "common/TempDir.h"
#include "config/IniFile.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Exit code and standard output of one command-line run.
struct CliRun {
    int status;
    QString out;
};

// Runs the binary at BW_CLI_PATH, waits up to 30 seconds, and decodes the output as UTF-8.
CliRun cli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(BW_CLI_PATH), args);
    p.waitForFinished(30000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
}

} // namespace

// Exit status 0 means the file passed and 1 means a problem was reported. A key without '=' is
// reported as having no value, and an Acs value out of range is listed by name. Key names are
// case-sensitive: "volume" is unknown, and with --lang zh that is reported in Chinese.
TEST(IniCli, CheckReportsAndSetsTheExitStatus)
{
    bwtest::TempDir dir;
    const struct {
        QByteArray content;
        int status;
        QString says;
        QStringList lang;
    } cases[] = {
        {"[StbCfg]\r\nVolume=1\r\n", 0, QStringLiteral("[info] Import configuration parameters ini file success"), {}},
        {"[StbCfg]\r\nVolume\r\n", 1, QStringLiteral("items<Volume>don't have value"), {}},
        {"[StbCfg]\r\nAcsSupplier=1\r\n[Acs]\r\nQFileUploadType=9\r\n", 1, QStringLiteral("\r\n  QFileUploadType\r\n"), {}},
        {"[StbCfg]\r\nvolume=1\r\n", 1, QString::fromUtf8("配置项名称<volume>不能被STB识别"),
            {QStringLiteral("--lang"), QStringLiteral("zh")}},
    };
    for (const auto& c : cases) {
        dir.write(QStringLiteral("c.ini"), c.content);
        const CliRun r
            = cli(c.lang + QStringList {QStringLiteral("ini"), QStringLiteral("check"), dir.path(QStringLiteral("c.ini"))});
        EXPECT_EQ(r.status, c.status) << c.content.constData();
        EXPECT_TRUE(r.out.contains(c.says)) << r.out.toStdString();
    }
    // Leaving out the file argument gives status 2.
    EXPECT_EQ(cli({QStringLiteral("ini"), QStringLiteral("check")}).status, 2);
}

TEST(IniCli, NormalizeWritesWhatTheToolWould)
{
    bwtest::TempDir dir;
    // [Common] is rewritten as StbCfg, and DRMSupplier 2 keeps the Irdrm section.
    dir.write(QStringLiteral("in.ini"), "[Common]\r\nDRMSupplier=2\r\nVolume=60\r\n[Irdrm]\r\nCA_PIN=12\r\n[Other]\r\nGSN=1\r\n");
    const QString out = dir.path(QStringLiteral("out.ini"));
    const QStringList args {QStringLiteral("ini"), QStringLiteral("normalize"), dir.path(QStringLiteral("in.ini")), out};
    ASSERT_EQ(cli(args).status, 0);
    bw::config::IniFile ini;
    ASSERT_TRUE(ini.load(out));
    EXPECT_EQ(ini.sectionNames(), (QList<QByteArray> {"StbCfg", "Irdrm", "Other"}));
    EXPECT_EQ(ini.readInteger("StbCfg", "Volume", 0), 60);
    // TVStandard is missing from the input and comes out as 1, so normalizing fills in keys the
    // input lacks.
    EXPECT_EQ(ini.readInteger("StbCfg", "TVStandard", 0), 1);
    EXPECT_EQ(ini.readText("Irdrm", "CA_PIN", "", 20), "12");
    const QByteArray first = dir.read(QStringLiteral("out.ini"));
    EXPECT_EQ(cli(args).status, 2); // an existing file is not overwritten silently
    ASSERT_EQ(cli(args + QStringList {QStringLiteral("--force")}).status, 0);
    // A forced second run writes the same bytes.
    EXPECT_EQ(dir.read(QStringLiteral("out.ini")), first);
    // Normalising the normalised file changes nothing.
    const QString again = dir.path(QStringLiteral("again.ini"));
    // Normalizing the output again must reproduce it byte for byte.
    ASSERT_EQ(cli({QStringLiteral("ini"), QStringLiteral("normalize"), out, again}).status, 0);
    EXPECT_EQ(dir.read(QStringLiteral("again.ini")), first);
    // A refused IN leaves a good OUT as it was, even with --force.
    dir.write(QStringLiteral("bad.ini"), "[StbCfg]\r\nVolume\r\n");
    // A refused input gives status 1 and leaves the existing output unchanged, even with --force.
    EXPECT_EQ(cli({QStringLiteral("ini"), QStringLiteral("normalize"), dir.path(QStringLiteral("bad.ini")), out,
                      QStringLiteral("--force")})
                  .status,
        1);
    EXPECT_EQ(dir.read(QStringLiteral("out.ini")), first);
}
