/*
 * Checks the line data. It covers the bundled sample's coverage and name order, lookups by reply
 * text and column, and per-type properties with their fallback for unknown replies. It also covers
 * the [line] settings with their defaults, parse errors that name the 1-based line, and load
 * preferring a linedata.txt beside the settings file over the compiled-in copy. sampleLine()
 * supplies the parsed sample used by most tests; parse and load are called directly for the rest.
 */
#include "LineFixture.h"
#include "common/TempDir.h"
#include "production/LineData.h"

using namespace bw::production;
using bwtest::sampleLine;

// Keeps the sample covering every column shape: each bool flag adds 1 per row that sets it. The
// named, format and process-log counts are exact; the code-limit shapes only need one row each.
TEST(LineData, SampleExercisesEveryColumn)
{
    const LineData& line = sampleLine();
    const auto& rows = line.types.rows();
    ASSERT_GE(rows.size(), 10);
    EXPECT_EQ(line.boxAddress, "192.168.1.100");
    EXPECT_EQ(line.wifiAddress, "192.168.9.100");
    EXPECT_FALSE(line.webServer.isEmpty());
    EXPECT_EQ(line.types.rowsWith(Column::StbId18).size(), 3);
    EXPECT_EQ(line.types.rowsWith(Column::StbId18Config).size(), 2);
    int named = 0, formatTypes = 0, processLogTypes = 0, threeNames = 0, sixCodes = 0, tenCodes = 0, boardOnly = 0;
    for (const HardwareType& t : rows) {
        named += t.namedStbIdMessage;
        formatTypes += t.formatAndShutdown;
        processLogTypes += t.processLog;
        threeNames += t.names.size() == 3;
        sixCodes += t.configCodes.size() == 6;
        tenCodes += t.boardCodes.size() == 10;
        boardOnly += t.configCodes.isEmpty() && !t.boardCodes.isEmpty();
    }
    EXPECT_EQ(named, 5);
    EXPECT_EQ(formatTypes, 2);
    EXPECT_EQ(processLogTypes, 2);
    EXPECT_GE(threeNames, 1);
    EXPECT_GE(sixCodes, 1);
    EXPECT_GE(tenCodes, 1);
    EXPECT_GE(boardOnly, 1);
}

// In every column a row must not be hidden behind an earlier row whose name it contains.
TEST(LineData, SampleOrdersLongerNamesFirst)
{
    // Every name of each row is compared with every name of each later row. An identical name is
    // let through, but a later name containing an earlier one would be shadowed by a lookup that
    // matches names in table order.
    const auto& rows = sampleLine().types.rows();
    for (qsizetype i = 0; i < rows.size(); ++i)
        for (qsizetype j = i + 1; j < rows.size(); ++j)
            for (const QByteArray& earlier : rows[i].names)
                for (const QByteArray& later : rows[j].names)
                    EXPECT_FALSE(later != earlier && later.contains(earlier))
                        << later.constData() << " stands after " << earlier.constData();
}

// find returns the first row in table order that has one of its names inside the reply and has
// data for the column. The check looks only at that row's first name, which need not be the name
// that matched. LT-66 is skipped for Config, so the shorter LT-6 is found.
TEST(LineData, LookupsFollowTableOrderPerColumn)
{
    const LineData& line = sampleLine();
    const HardwareTypeTable& t = line.types;
    struct Case {
        const char* reply;
        Column column;
        const char* firstName; // nullptr: no row
    } cases[] = {
        {"QX-9100(HX3798M) V2.1", Column::Config, "QX-9100H(HX3798M)"},
        {"QX-9100 V1.0", Column::Config, "QX-9100"},
        {"QX-9100 V1.0", Column::StbId18, nullptr},
        {"LT-66(HX3716) V1", Column::Board, "LT-66(HX3716)"},
        {"LT-66(HX3716) V1", Column::Config, "LT-6"}, // LT-66 has no configuration codes
        {"MB-7L(AL905)", Column::StbId18Config, "MB-7S(AL905)"},
        {"ZN-30(MS828)", Column::StbId18, "ZN-30(MS828)"},
        {"ZN-30(MS828)", Column::StbId18Config, nullptr},
        {"UNKNOWN-1", Column::Any, nullptr},
    };
    for (const Case& c : cases) {
        const HardwareType* row = t.find(c.reply, c.column);
        if (!c.firstName) {
            EXPECT_EQ(row, nullptr) << c.reply;
        } else {
            EXPECT_TRUE(row && row->names.first() == c.firstName) << c.reply;
        }
    }
    // Product models: exact type name, never substring.
    EXPECT_NE(t.findModel("RT-520(MS821)"), nullptr);
    EXPECT_EQ(t.findModel("RT-520(MS821) V1"), nullptr);
    EXPECT_EQ(t.findModel("QX-9100"), nullptr);
}

// Properties are looked up from the reply text. A reply matching no row gets the same mode,
// password, zero keys and false flags as KT-3(GX6605).
TEST(LineData, PerTypeProperties)
{
    const LineData& line = sampleLine();
    struct Case {
        const char* reply;
        const char* mode;
        const char* password;
        int keys;
        bool format;
        bool processLog;
    } cases[] = {
        {"QX-9100(HX3798M) V2", "3 ", "qzk417rt85b", 8, false, true},
        {"QX-9100 V2", "1 ", "MNO_XyWq", 7, false, false},
        {"RT-520E(MS821)", "0 ", "MNO_XyWq", 0, true, false},
        {"ZN-30(MS828)", "2 ", "MNO_XyWq", 8, false, true},
        {"KT-3(GX6605)", "3 ", "MNO_XyWq", 0, false, false},
        {"NOT-IN-TABLE", "3 ", "MNO_XyWq", 0, false, false},
    };
    for (const Case& c : cases) {
        const RebootCheckArgs reboot = line.rebootCheck(c.reply);
        EXPECT_EQ(reboot.mode, c.mode) << c.reply;
        EXPECT_EQ(reboot.password, c.password) << c.reply;
        EXPECT_EQ(line.panelKeys(c.reply), c.keys) << c.reply;
        EXPECT_EQ(line.isFormatAndShutdown(c.reply), c.format) << c.reply;
        EXPECT_EQ(line.isProcessLogType(c.reply), c.processLog) << c.reply;
    }
    // Spaces around the preset are ignored.
    EXPECT_TRUE(line.presetMatches(" QX-9100(HX3798M) ", "QX-9100(HX3798M)"));
    EXPECT_TRUE(line.presetMatches("QX-9100", "QX-9100(HX3798M)"));  // the chip-suffix alias
    EXPECT_FALSE(line.presetMatches("RT-520", "RT-520(MS821)"));
}

// A file without script-wait takes kDefaultScriptWaitSeconds. Without ftp-root, the FTP folder is
// a fixed D:\FTP on Windows and an FTP folder inside the station folder elsewhere; an explicit
// ftp-root is used as given.
TEST(LineData, ScriptSettingsAndTheirDefaults)
{
    const LineData& line = sampleLine();
    EXPECT_EQ(line.transferPassword, QByteArray("MNO_xYwQ"));
    EXPECT_EQ(line.scriptWaitSeconds, 600);
    QString error;
    const auto bare = LineData::parse("[line]\nbox-address = 10.0.0.1\n[type]\nnames = A(1)\n", &error);
    ASSERT_TRUE(bare) << error.toStdString();
    EXPECT_EQ(bare->scriptWaitSeconds, LineData::kDefaultScriptWaitSeconds);
#ifdef Q_OS_WIN
    EXPECT_EQ(bare->ftpRootIn(QStringLiteral("C:/station")), QStringLiteral("D:\\FTP"));
#else
    EXPECT_EQ(bare->ftpRootIn(QStringLiteral("/station")), QStringLiteral("/station/FTP"));
#endif
    const auto placed = LineData::parse("[line]\nftp-root = /srv/ftp\nscript-wait = 90\n[type]\nnames = A(1)\n", &error);
    ASSERT_TRUE(placed) << error.toStdString();
    EXPECT_EQ(placed->ftpRootIn(QStringLiteral("/station")), QStringLiteral("/srv/ftp"));
    EXPECT_EQ(placed->scriptWaitSeconds, 90);
}

TEST(LineData, RefusesMalformedFilesWithTheLine)
{
    const QByteArray row = "[type]\nnames = A(1)\n";
    struct Case {
        QByteArray text;
        const char* expect;
    } cases[] = {
        {"", "no [type] rows"},
        {"names = A\n", "line 1: unknown key"},
        {"[types]\n", "line 1: unknown block"},
        {row + "config = 1234567890\n", "line 3: code 1234567890"},
        {row + "config = 1 2 3 4 5 6 7\n", "line 3: code 1"},
        {row + "config = 11111111 22222222 33333333 44444444 55555555 66666666 77777777\n", "more than 6"},
        {row + "board = 11111111 11111111 11111111 11111111 11111111 11111111 11111111 11111111 11111111 11111111 11111111\n",
         "more than 10"},
        {row + "id18 = 12345\n", "line 3: id18"},
        {row + "models = 39\n", "line 3: model code 39"},
        {row + "models = 81\n", "model code 81"},
        {row + "models = 41 42 43 44 45\n", "more than 4"},
        {row + "panel-keys = 6\n", "panel-keys"},
        {row + "reboot-mode = 4\n", "reboot-mode"},
        {row + "reboot-password = other\n", "script or second"},
        {row + "process-log = maybe\n", "yes or no"},
        {row + "names = B\n", "given twice"},
        {row + "id18-config = yes\n", "id18-config without id18"},
        {"[type]\nnames = A | B | C | D\n", "1 to 3 names"},
        {"[type]\nconfig = 12345678\n", "without names"},
        {"[line]\nbox-address = 10.0.0.256\n" + row, "line 2: not an IPv4"},
        {"[line]\n[line]\n" + row, "second [line]"},
        {"[line]\nscript-wait = 0\n" + row, "line 2: script-wait is 1..86400"},
        {"[line]\nscript-wait = 10m\n" + row, "script-wait is 1..86400"},
        {"[line]\nftp-root =\n" + row, "line 2: empty value"},
        {row + "no equals sign\n", "line 3: expected key = value"},
    };
    // A fresh error string per case keeps one case's message from satisfying the next.
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(LineData::parse(c.text, &error)) << c.text.constData();
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.expect))) << error.toStdString() << " / " << c.expect;
    }
}

// With no file beside the settings, the compiled-in resource is used and its path is reported as
// source. A file beside it wins, and CRLF endings and # comments are accepted. A broken file is an
// error, not a fallback to the built-in data.
TEST(LineData, FileBesideSettingsOverridesCompiledIn)
{
    bwtest::TempDir dir;
    const QString settings = dir.path(QStringLiteral("selfinfo.ini"));
    QString error, source;
    auto builtIn = LineData::load(settings, &error, &source);
    ASSERT_TRUE(builtIn) << error.toStdString();
    EXPECT_EQ(source, QStringLiteral(":/line/linedata.txt"));

    dir.write(QStringLiteral("linedata.txt"), "# own line\r\n[type]\r\nnames = OWN-1(X)\r\nconfig = 12345678901\r\n");
    auto own = LineData::load(settings, &error, &source);
    ASSERT_TRUE(own) << error.toStdString();
    EXPECT_EQ(source, dir.path(QStringLiteral("linedata.txt")));
    ASSERT_EQ(own->types.rows().size(), 1);
    EXPECT_EQ(own->types.rows().first().names.first(), "OWN-1(X)");

    dir.write(QStringLiteral("linedata.txt"), "[type]\nnames = OWN-1(X)\nconfig = 1\n");
    EXPECT_FALSE(LineData::load(settings, &error));
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 3:")));
}
