// "boxwright-cli line" run in-process: the answers and exit statuses a line engineer sees.
#include "LineCommand.h"
#include "LineFixture.h"
#include "common/TempDir.h"

namespace {

// Exit status plus stdout and stderr joined into one text, so each case searches a single string.
struct CliRun {
    int status;
    QString out;
};

// The default settings path points nowhere, so no line data file can sit beside it.
CliRun runLine(QStringList args, const QString& settings = QStringLiteral("/nonexistent/selfinfo.ini"),
               bw::Language language = bw::Language::English)
{
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    bw::cli::CliContext ctx{args, outStream, errStream, {}, {}, settings};
    ctx.language.set(language);
    const int status = bw::cli::runLine(ctx);
    // QTextStream buffers its writes, so both streams are flushed before their strings are joined.
    outStream.flush();
    errStream.flush();
    return {status, out + err};
}

// Splits on single spaces, so an empty argument cannot be written here. The cases append QString()
// for an empty SN.
QStringList words(const char* text) { return QString::fromUtf8(text).split(QLatin1Char(' ')); }

} // namespace

TEST(LineCli, AnswersLikeAStation)
{
    bwtest::TempDir dir;
    // CRLF line endings as in station files. The log holds one record, a PASS in process 1, so
    // station 2 may follow it but station 3 is sent back.
    dir.write(QStringLiteral("pc.ini"), "[ProcessCfg]\r\nProcessNum=3\r\nProcess1=Label\r\nProcess2=Write\r\nProcess3=Pack\r\n");
    dir.write(QStringLiteral("ProcessLog.txt"), "\tA01     \t     2026-03-05\t  08:09:07\tX\t1:PASS              \r\n");
    const QString cfg = dir.path(QStringLiteral("pc.ini"));
    const QString log = dir.path(QStringLiteral("ProcessLog.txt"));
    // Status 0 means accepted, 1 refused and 2 a usage error. Worked carries: next-mac turns
    // 0000000000FF into 000000000100, and --dmac 1 turns 0A1B2C3D4EFF into MAC2 0A:1B:2C:3D:4F:00.
    // A non-hex digit is refused. With --yes the empty-SN question counts as answered and the SN
    // is accepted.
    const struct {
        QStringList args;
        int status;
        const char* output; // contained in the output
    } cases[] = {
        {words("check-sn --mode general --type QX-9100(HX3798M) AB001020211030002000AABBCCDDEEFF"), 0, "accepted"},
        {words("check-sn --mode order --type X 412345678901"), 1, "[warning] SN does not meet the rules, Please check"},
        {words("check-sn --mode fixed --type X --mac 0a1b2c3d4e5f 000000000000"), 0, "MAC: 0a:1b:2c:3d:4e:5f"},
        {words("check-sn --mode fixed --type X --mac 0a1b2c3d4e5f") << QString(), 1, "[question] SN is empty!"},
        {words("check-sn --mode fixed --type X --yes --mac 0a1b2c3d4e5f") << QString(), 0, "accepted"},
        {words("check-sn --mode sideways --type X 1"), 2, "usage:"},
        {words("check-barcode --mode order --type QX-9100(HX3798M) --dmac 1 --product-sn 411123123456 0A1B2C3D4EFF"), 0,
         "MAC2: 0A:1B:2C:3D:4F:00"},
        {words("check-barcode --mode order --type QX-9100(HX3798M) 0A1B2C3D4EFF"), 1, "Error: Product SN can't is empty"},
        {words("check-barcode --mode fixed --type QX-9100(HX3798M) 0A1B2C3D4EFF"), 0, "Product SN: 000000000000"},
        {words("check-barcode --mode general --type ZN-30(MS828) 520133AABBCCDDEEFF"), 0, "MAC: AA:BB:CC:DD:EE:FF"},
        {words("next-mac 0000000000FF"), 0, "000000000100\t00:00:00:00:01:00"},
        {words("next-mac 0000000000FG"), 1, "refused"},
        {QStringList{QStringLiteral("station-order"), QStringLiteral("--process-cfg"), cfg, QStringLiteral("--station"),
                     QStringLiteral("2"), QStringLiteral("--log"), log},
         0, "Process2：  Write"},
        {QStringList{QStringLiteral("station-order"), QStringLiteral("--process-cfg"), cfg, QStringLiteral("--station"),
                     QStringLiteral("3"), QStringLiteral("--log"), log},
         1, "STB abnormal, please go back to the first process"},
        {QStringList{QStringLiteral("station-order"), QStringLiteral("--process-cfg"), cfg, QStringLiteral("--station"),
                     QStringLiteral("4")},
         1, "Please fill in the correct procedure number"},
        {QStringList{QStringLiteral("station-order"), QStringLiteral("--process-cfg"), cfg, QStringLiteral("--station"),
                     QStringLiteral("1"), QStringLiteral("--log"), dir.path(QStringLiteral("missing.txt")),
                     QStringLiteral("--control-ft"), QStringLiteral("--dir"), dir.root()},
         1, "Board functional test is not performed, this process can not do"},
    };
    // Each case runs in-process with a fresh context, so output from one case never leaks into the
    // next.
    for (const auto& c : cases) {
        const CliRun run = runLine(c.args);
        EXPECT_EQ(run.status, c.status) << c.args.join(QLatin1Char(' ')).toStdString() << "\n" << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.output))) << run.out.toStdString();
    }
}

// The same refusal is first checked in Chinese. Then a linedata.txt beside the settings replaces
// the built-in types: an SN carrying the file's config code is accepted, and the sample's SN is
// refused.
TEST(LineCli, ChineseAndOwnLineData)
{
    CliRun run = runLine(words("check-sn --mode order --type X 412345678901"), QStringLiteral("/nonexistent/selfinfo.ini"),
                         bw::Language::Chinese);
    EXPECT_TRUE(run.out.contains(QStringLiteral("SN不符合规则，请检查"))) << run.out.toStdString();

    bwtest::TempDir dir;
    dir.write(QStringLiteral("linedata.txt"), "[type]\nnames = OWN-1(X)\nconfig = 12345678901\n");
    const QString settings = dir.path(QStringLiteral("selfinfo.ini"));
    run = runLine(words("check-sn --mode general --type OWN-1(X) AB001012345678901000AABBCCDDEEFF"), settings);
    EXPECT_EQ(run.status, 0) << run.out.toStdString();
    run = runLine(words("check-sn --mode general --type OWN-1(X) AB001020211030002000AABBCCDDEEFF"), settings);
    EXPECT_EQ(run.status, 1) << run.out.toStdString();
    dir.write(QStringLiteral("linedata.txt"), "[type]\nnames = OWN-1(X)\nconfig = 1\n");
    run = runLine(words("check-sn --mode fixed --type X 000000000000"), settings);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.contains(QStringLiteral("is not valid: line 3"))) << run.out.toStdString();
}
