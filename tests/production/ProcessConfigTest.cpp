/*
 * Tests the loading and checking of the process configuration ini, which gives a process count and
 * a name for each process, and the choice of this station's process number within it. Each table
 * case writes the file to a temporary folder, loads it and compares the English text of the
 * returned message with the expected one; a config comes back only when there is no message.
 * Further tests cover the names' bytes, the callbacks asked before a file is read, and
 * SetProcessNumber's range, title and last-process flag.
 */
#include "LineFixture.h"
#include "common/Gbk.h"
#include "common/TempDir.h"
#include "production/ProcessConfig.h"

#include <gtest/gtest.h>

using namespace bw::production;

namespace {

// Gives an empty string when there is no message, so accepted cases compare equal to a null
// expected text.
QString english(const std::optional<bw::Message>& m) { return m ? m->english() : QString(); }

} // namespace

TEST(LoadProcessConfig, ValidatesTheFile)
{
    // A null message marks an accepted file; processNum is only checked for those cases.
    const struct {
        const char* name;
        QByteArray text;
        const char* message; // nullptr: accepted
        int processNum;
    } cases[] = {
        {"three", "[ProcessCfg]\r\nProcessNum=3\r\nProcess1=Label\r\nProcess2=Write\r\nProcess3=Pack\r\n", nullptr, 3},
        {"missing 2", "[ProcessCfg]\r\nProcessNum=3\r\nProcess1=Label\r\nProcess3=Pack\r\n",
         "Total3process, please confirm 3Process configuration is not empty", 0},
        {"empty 1", "[ProcessCfg]\r\nProcessNum=1\r\nProcess1=   \r\n",
         "Total1process, please confirm 1Process configuration is not empty", 0},
        {"no count", "[ProcessCfg]\r\nProcess1=Label\r\n", "Process configuration ini file Process Num can't be 0", 0},
        {"zero", "[ProcessCfg]\r\nProcessNum=0\r\n", "Process configuration ini file Process Num can't be 0", 0},
        {"negative", "[ProcessCfg]\r\nProcessNum=-2\r\n", "Process configuration ini file Process Num can't be 0", 0},
        {"not a number", "[ProcessCfg]\r\nProcessNum=abc\r\n", "Process configuration ini file Process Num can't be 0", 0},
        {"no section", "[Other]\r\nProcessNum=1\r\nProcess1=x\r\n",
         "The select process configuration ini file format is incorrect !", 0},
        {"section late", QByteArray(100, ';') + "\r\n[ProcessCfg]\r\nProcessNum=1\r\nProcess1=x\r\n",
         "The select process configuration ini file format is incorrect !", 0},
        {"lower case section name", "[ProcessCfg]\r\n[processcfg]\r\n", "Process configuration ini file Process Num can't be 0", 0},
        {"case-insensitive keys", "; line\r\n[ProcessCfg]\r\nprocessnum = 2 \r\nPROCESS1 = A B\r\nprocess2=B\r\n", nullptr, 2},
        {"twelve", "[ProcessCfg]\nProcessNum=12\nProcess1=1\nProcess2=2\nProcess3=3\nProcess4=4\nProcess5=5\n"
                   "Process6=6\nProcess7=7\nProcess8=8\nProcess9=9\nProcess10=10\nProcess11=11\nProcess12=12\n", nullptr, 12},
        {"other section's key", "[ProcessCfg]\nProcessNum=1\n[Other]\nProcess1=x\n",
         "Total1process, please confirm 1Process configuration is not empty", 0},
    };
    bwtest::TempDir dir;
    // Each case rewrites the same file name, so no content is left over from the case before.
    for (const auto& c : cases) {
        dir.write(QStringLiteral("p.ini"), c.text);
        const ProcessConfigResult r = LoadProcessConfig(dir.path(QStringLiteral("p.ini")));
        EXPECT_EQ(english(r.message), c.message ? QString::fromLatin1(c.message) : QString()) << c.name;
        EXPECT_EQ(r.config.has_value(), c.message == nullptr) << c.name;
        if (r.config) {
            EXPECT_EQ(r.config->processNum, c.processNum) << c.name;
            EXPECT_EQ(r.config->names.size(), c.processNum) << c.name;
            // The hint states the valid range, 1 up to the count, e.g. "between 1 - 3".
            EXPECT_EQ(english(r.hint), QStringLiteral("Process Num between 1 - %1").arg(c.processNum)) << c.name;
        }
    }
}

TEST(LoadProcessConfig, KeepsGbkNamesWhole)
{
    bwtest::TempDir dir;
    // The second name is GBK bytes and the first has blanks around it.
    dir.write(QStringLiteral("p.ini"), "[ProcessCfg]\r\nProcessNum=2\r\nProcess1= A B \r\nProcess2=" + bw::toGbk(QStringLiteral("包装")) + "\r\n");
    const ProcessConfigResult r = LoadProcessConfig(dir.path(QStringLiteral("p.ini")));
    ASSERT_TRUE(r.config);
    // Surrounding blanks are trimmed while the inner blank stays.
    EXPECT_EQ(r.config->name(1), "A B"); // trimmed
    // Names are cut to 255 bytes, as the private-profile read into a 256-byte buffer does.
    dir.write(QStringLiteral("long.ini"), "[ProcessCfg]\r\nProcessNum=1\r\nProcess1=" + QByteArray(300, 'x') + "\r\n");
    EXPECT_EQ(LoadProcessConfig(dir.path(QStringLiteral("long.ini"))).config->name(1), QByteArray(255, 'x'));
    // GBK bytes come back unchanged, without decoding.
    EXPECT_EQ(r.config->name(2), bw::toGbk(QStringLiteral("包装")));
    // A number past the count gives an empty name instead of failing.
    EXPECT_EQ(r.config->name(3), "");
}

TEST(LoadProcessConfig, LoginAndFileChoiceComeFirst)
{
    bwtest::TempDir dir;
    dir.write(QStringLiteral("p.ini"), "[ProcessCfg]\r\nProcessNum=1\r\nProcess1=A\r\n");
    int asked = 0;
    // When the first callback returns false, nothing is loaded, no message is given and the file
    // callback is never called.
    ProcessConfigResult r = LoadProcessConfig(ProcessConfigPrompts{[] { return false; }, [&] {
        ++asked;
        return dir.path(QStringLiteral("p.ini"));
    }});
    EXPECT_FALSE(r.config);
    EXPECT_FALSE(r.message);
    EXPECT_EQ(asked, 0);
    // An empty path from the file callback ends the load quietly, with neither a config nor a
    // message.
    r = LoadProcessConfig(ProcessConfigPrompts{[] { return true; }, [] { return QString(); }});
    EXPECT_FALSE(r.config || r.message);
    r = LoadProcessConfig(ProcessConfigPrompts{[] { return true; }, [&] { return dir.path(QStringLiteral("p.ini")); }});
    EXPECT_TRUE(r.config);
}

TEST(SetProcessNumber, RangeTitleAndLastProcess)
{
    // Three processes with the second name in GBK, so titles must decode it.
    const ProcessConfig cfg{QStringLiteral("p.ini"), 3, {"Label", bw::toGbk(QStringLiteral("写号")), "Pack"}};
    const struct {
        const ProcessConfig* config;
        const char* text;
        int number;
        const char* message;
        const char* title;
        bool last;
    } cases[] = {
        {nullptr, "1", 0, "Please first set process configuration, then enter process number", nullptr, false},
        {&cfg, "0", 0, "Please fill in the correct procedure number", nullptr, false},
        {&cfg, "4", 0, "Please fill in the correct procedure number", nullptr, false},
        {&cfg, "x", 0, "Please fill in the correct procedure number", nullptr, false},
        {&cfg, "2", 2, nullptr, "Process2：  写号", false},
        {&cfg, "3", 3, nullptr, "Process3：  Pack", true},
    };
    for (const auto& c : cases) {
        // Without a config the operator is told to set one first; text outside 1 to processNum, or
        // not a number, gives number 0 and a message.
        const ProcessNumberResult r = SetProcessNumber(c.config, QString::fromLatin1(c.text));
        EXPECT_EQ(r.number, c.number) << c.text;
        EXPECT_EQ(english(r.message), c.message ? QString::fromUtf8(c.message) : QString()) << c.text;
        // The title is "Process", the number, a full-width colon, two spaces and the decoded name.
        EXPECT_EQ(english(r.title), c.title ? QString::fromUtf8(c.title) : QString()) << c.text;
        // Only the number equal to processNum, here 3, is the last process.
        EXPECT_EQ(r.lastProcess, c.last) << c.text;
    }
}
