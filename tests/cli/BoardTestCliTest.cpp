// boxwright-cli boardtest as a station script runs it: the real program against the simulated
// board-test service, judged by exit code and output.
#include "BoardTestService.h"
#include "common/TempDir.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
};

class BoardTestCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        stbsim::SimBoardTest cfg;
        cfg.stbId = "AB0010302110300020001A2B3C4D5E6F";
        cfg.items[19] = {stbsim::BoardReply::Wrong};
        cfg.items[7] = std::vector<stbsim::BoardReply>(7, stbsim::BoardReply::Pass);
        service = std::make_unique<stbsim::BoardTestService>(cfg);
        ASSERT_TRUE(service->start("127.0.0.1:0", "127.0.0.1:0", error)) << error;
    }
    CliRun cli(QStringList args)
    {
        args << QStringLiteral("--ip") << QStringLiteral("127.0.0.1") << QStringLiteral("--test-port")
             << QString::number(service->tcpPort()) << QStringLiteral("--start-port") << QString::number(service->udpPort());
        QProcess p;
        p.setWorkingDirectory(dir.root());
        p.start(QStringLiteral(BW_CLI_PATH), QStringList {QStringLiteral("boardtest")} + args);
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
    }
    bwtest::TempDir dir;
    std::unique_ptr<stbsim::BoardTestService> service;
};

} // namespace

TEST_F(BoardTestCliTest, RunAndCheckExitCodes)
{
    struct Case {
        const char* name;
        QStringList args;
        int exitCode;
        const char* output;
    };
    const Case cases[] = {
        {"all pass",
            {QStringLiteral("run"), QStringLiteral("--items"), QStringLiteral("1,3,9"), QStringLiteral("--answers"),
                QStringLiteral("y")},
            0, "9.Nand Flash Test: pass"},
        {"operator says no",
            {QStringLiteral("run"), QStringLiteral("--items"), QStringLiteral("5"), QStringLiteral("--answers"),
                QStringLiteral("n")},
            4, "[error] Test failed, Test ended!"},
        {"no answer given counts as no", {QStringLiteral("run"), QStringLiteral("--items"), QStringLiteral("7")}, 4,
            "7.Media Player Test(CVBS,S-Video): fail"},
        {"wrong command", {QStringLiteral("run"), QStringLiteral("--items"), QStringLiteral("11")}, 4,
            "[error] Test cmd is wrong"},
        {"seven keys",
            {QStringLiteral("run"), QStringLiteral("--items"), QStringLiteral("4"), QStringLiteral("--new"),
                QStringLiteral("--keys"), QStringLiteral("7")},
            0, "4.Panel Key Test: pass"},
        {"coexistence", {QStringLiteral("run"), QStringLiteral("--items"), QStringLiteral("1,12")}, 2,
            "[warning] WiFi function test item not allowed coexistence"},
        {"item out of range", {QStringLiteral("run"), QStringLiteral("--items"), QStringLiteral("13")}, 2, "usage:"},
        {"check", {QStringLiteral("check")}, 0, "12.WiFi Fuction Test: not tested"},
    };
    for (const Case& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.name << "\n" << r.out.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.output))) << c.name << "\n" << r.out.toStdString();
    }
}

TEST_F(BoardTestCliTest, JsonCollectsTheResults)
{
    const CliRun r = cli({QStringLiteral("run"), QStringLiteral("--items"), QStringLiteral("1,3"), QStringLiteral("--answers"),
        QStringLiteral("y"), QStringLiteral("--json")});
    ASSERT_EQ(r.exitCode, 0) << r.out.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o.value(QStringLiteral("stbId")).toString(), QStringLiteral("AB0010302110300020001A2B3C4D5E6F"));
    EXPECT_EQ(o.value(QStringLiteral("end")).toString(), QStringLiteral("completed"));
    const QJsonArray items = o.value(QStringLiteral("items")).toArray();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[1].toObject().value(QStringLiteral("item")).toInt(), 3);
    EXPECT_EQ(items[1].toObject().value(QStringLiteral("result")).toString(), QStringLiteral("pass"));
}
