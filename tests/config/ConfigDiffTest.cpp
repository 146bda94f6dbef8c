// Configuration differences as a technician reads them: two parameter ini files imported the
// way the tool imports them, compared key by key.
#include "config/ConfigDiff.h"
#include "ImportTestSupport.h"
#include "common/Gbk.h"

#include <gtest/gtest.h>

using namespace bw::config;
using namespace bwtest;

namespace {

// "section key old new" lines; an absent side is "-".
QStringList rows(const std::vector<DiffEntry>& diff)
{
    // Each entry becomes one row, with texts decoded from GBK. An empty value leaves an empty
    // field, which is why "Smdrm CA_SMParams  -" has two spaces.
    QStringList out;
    for (const DiffEntry& d : diff)
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(QString::fromLatin1(d.section), QString::fromLatin1(d.key()),
                       d.oldValue ? bw::fromGbk(*d.oldValue) : QStringLiteral("-"),
                       d.newValue ? bw::fromGbk(*d.newValue) : QStringLiteral("-"));
    return out;
}
// Rows first to first+count joined by newlines; a count of -1 runs to the end.
std::string lines(const std::vector<DiffEntry>& diff, qsizetype first = 0, qsizetype count = -1)
{
    return rows(diff).mid(first, count).join(QLatin1Char('\n')).toStdString();
}
std::string lines(const QStringList& expected)
{
    return expected.join(QLatin1Char('\n')).toStdString();
}

// Each diff() call imports two fresh files into two new stores, so cases share no state.
class ConfigDiffTest : public ::testing::Test {
protected:
    // Imports `body` (after "[StbCfg]" and a MAC address) into `store`; the import must pass.
    void load(ConfigStore& store, const char* body)
    {
        // Each load gets a new name (c1.ini, c2.ini, and so on), so the two sides of a diff never
        // overwrite each other.
        const QString name = QStringLiteral("c%1.ini").arg(++m_files);
        dir.write(name, QByteArray("[StbCfg]\r\nMacAddr=00:11:22:33:44:55\r\n") + body);
        bw::RecordingSink sink;
        // A non-zero import result fails the test, prints the body, and returns from load only.
        ASSERT_EQ(ImportParameterIni(store, chosen(dir.path(name)), sink), 0) << body;
    }
    std::vector<DiffEntry> diff(const char* a, const char* b, DiffScope scope = DiffScope::Carried)
    {
        ConfigStore x, y;
        load(x, a);
        load(y, b);
        // Each store is passed together with its own siteOther, and the scope defaults to Carried.
        return diffConfigurations({x, &x.siteOther}, {y, &y.siteOther}, scope);
    }
    TempDir dir;
    int m_files = 0;
};

// expected holds rows in diff order, formatted as rows() does.
struct Case {
    const char* name;
    const char* a;
    const char* b;
    QStringList expected;
};

// For example, UpCheckInterval -1 against 4294967295 gives no row because both are one 32-bit
// value, while 1 against 4294967295 prints the new side as -1.
TEST_F(ConfigDiffTest, KeyByKeyAsTheWriteWouldSendThem)
{
    // gbkA and gbkSame are the same bytes, and gbkB differs only in its last letter.
    const QByteArray gbkPortal = bw::toGbk(QStringLiteral("http://电视/"));
    const QByteArray gbkA = "HomePage=" + gbkPortal + "a\r\n";
    const QByteArray gbkB = "HomePage=" + gbkPortal + "b\r\n";
    const QByteArray gbkSame = "HomePage=" + gbkPortal + "a\r\n";
    // When VLanSupplier goes from 1 to 0, b carries no Vlan record, so each Vlan key shows a's
    // value against "-": 45 for VLANID_Dhcp and 0 for the rest.
    QStringList vlanGone {QStringLiteral("StbCfg VLanSupplier 1 0")};
    for (const char* key : {"VLANID_Other", "VLANID_Dhcp", "VLANID_Unicast", "VLANID_Multicast", "VLANID_Appup", "VLANID_Tr069",
             "VLANID_Drm", "VLANPBIT_Other", "VLANPBIT_Dhcp", "VLANPBIT_Unicast", "VLANPBIT_Multicast", "VLANPBIT_Appup",
             "VLANPBIT_Tr069", "VLANPBIT_Drm"})
        vlanGone << QStringLiteral("Vlan %1 %2 -")
                        .arg(QLatin1String(key), QLatin1String(key == std::string_view("VLANID_Dhcp") ? "45" : "0"));
    // An empty expected list means the files are equal under the default scope.
    const Case cases[] = {
        {"missing keys take their defaults", "", "Volume=75\r\nHomePage=http://\r\nMTU=1500\r\nMarketCode=0\r\n", {}},
        {"a missing section gives defaults", "VPHSupplier=1\r\n", "VPHSupplier=1\r\n[VideoPhone]\r\nCallPort=5060\r\n", {}},
        {"-1 and 4294967295 are one 32-bit value", "UpCheckInterval=-1\r\n", "UpCheckInterval=4294967295\r\n", {}},
        {"numbers by value, not by text", "Volume=075\r\nConTimeout=+30\r\n", "Volume=75\r\n", {}},
        {"a differing number", "Volume=75\r\n", "Volume=80\r\n", {QStringLiteral("StbCfg Volume 75 80")}},
        {"a u32 shows as the export writes it", "UpCheckInterval=1\r\n", "UpCheckInterval=4294967295\r\n",
            {QStringLiteral("StbCfg UpCheckInterval 1 -1")}},
        {"text beyond the field is never sent", "ServicePwd=1234567890123456789A\r\n", "ServicePwd=1234567890123456789B\r\n", {}},
        {"text compares case", "HomePage=http://A/\r\n", "HomePage=http://a/\r\n",
            {QStringLiteral("StbCfg HomePage http://A/ http://a/")}},
        {"GBK texts equal", gbkA.constData(), gbkSame.constData(), {}},
        {"GBK texts differ", gbkA.constData(), gbkB.constData(), {QStringLiteral("StbCfg HomePage http://电视/a http://电视/b")}},
        {"a record only one side carries", "VLanSupplier=1\r\n[Vlan]\r\nVLANID_Dhcp=45\r\n",
            "VLanSupplier=0\r\n[Vlan]\r\nVLANID_Dhcp=45\r\n", vlanGone},
        {"a section the suppliers do not announce is not read", "[Acs]\r\nLogServerUrl=a\r\n", "[Acs]\r\nLogServerUrl=b\r\n", {}},
        {"DRM tails follow DRMSupplier", "DRMSupplier=6\r\n[Smdrm]\r\nCA_SVRAddr=x\r\n",
            "DRMSupplier=2\r\n[Irdrm]\r\nCA_PIN=7\r\n",
            {QStringLiteral("StbCfg DRMSupplier 6 2"), QStringLiteral("Irdrm drmsupplier - 0"),
                QStringLiteral("Irdrm CA_EMMSVRPort - 0"), QStringLiteral("Irdrm CA_DProxySVRPort - 0"),
                QStringLiteral("Irdrm CA_SProxySVRPort - 0"), QStringLiteral("Irdrm CA_EMMSVRAddr - "),
                QStringLiteral("Irdrm CA_DProxySVRAddr - "), QStringLiteral("Irdrm CA_SProxySVRAddr - "),
                QStringLiteral("Irdrm CA_PIN - 7"), QStringLiteral("Smdrm CA_AutoReg 0 -"),
                QStringLiteral("Smdrm CA_SVRAddr x -"), QStringLiteral("Smdrm CA_SMParams  -")}},
        {"a DRMSupplier without tail", "DRMSupplier=4\r\n[Vmdrm]\r\nCA_Company=a\r\n", "DRMSupplier=0\r\n",
            {QStringLiteral("StbCfg DRMSupplier 4 0")}},
        {"the Unicom rule decides its record", "OperatorsCode=2\r\nMarketCode=11\r\n[Unicom]\r\nUSERID2=a\r\n",
            "OperatorsCode=2\r\nMarketCode=100\r\n[Unicom]\r\nUSERID2=a\r\n",
            {QStringLiteral("StbCfg MarketCode 11 100"), QStringLiteral("Unicom PPPoeID2 - "),
                QStringLiteral("Unicom PPPoePwd2 - "), QStringLiteral("Unicom USERID2 - a")}},
        {"the tool's own settings", "[Other]\r\nGSN=1\r\n", "[Other]\r\nGSN=2\r\n", {QStringLiteral("Other GSN 1 2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case is matched by its name, so renaming it changes which rows are compared.
        const bool unicom = QString::fromLatin1(c.name).startsWith(QLatin1String("the Unicom"));
        EXPECT_EQ(lines(diff(c.a, c.b), 0, unicom ? 4 : -1), lines(c.expected)); // Unicom: the rest follows
    }
}

TEST_F(ConfigDiffTest, WhatAWriteSends)
{
    // SIP alone with TVMSSupplier 2 is read and exported but never written; OtherSettings
    // never leaves the tool; a tail the write replaces still shows.
    const char* a = "TVMSSupplier=2\r\n[SIP]\r\nVPUserNo=1\r\n[Other]\r\nGSN=1\r\n";
    const char* b = "TVMSSupplier=2\r\n[SIP]\r\nVPUserNo=2\r\n[Other]\r\nGSN=2\r\n";
    EXPECT_EQ(lines(diff(a, b)), lines({QStringLiteral("SIP VPUserNo 1 2"), QStringLiteral("Other GSN 1 2")}));
    // Under Sent the files agree, because with TVMSSupplier 2 neither SIP nor Other goes out.
    EXPECT_TRUE(diff(a, b, DiffScope::Sent).empty());

    // With TVMSSupplier 1 the SIP record is sent, so under Sent both the supplier change and the
    // VPUserNo change appear.
    const char* sip1 = "TVMSSupplier=1\r\n[SIP]\r\nVPUserNo=2\r\n";
    EXPECT_EQ(lines(diff(a, sip1, DiffScope::Sent)),
        lines({QStringLiteral("StbCfg TVMSSupplier 2 1"), QStringLiteral("SIP VPUserNo 1 2")}));
    // A record the new side does not send stays on the STB: not listed.
    EXPECT_EQ(lines(diff(sip1, "", DiffScope::Sent)), lines({QStringLiteral("StbCfg TVMSSupplier 1 0")}));
    // DRMSupplier 7 gives the old side an Icasdrm record; only its first row after the supplier
    // row is checked.
    EXPECT_EQ(lines(diff("DRMSupplier=7\r\n", "", DiffScope::Sent), 0, 2),
        lines({QStringLiteral("StbCfg DRMSupplier 7 0"), QStringLiteral("Icasdrm SVR_Num 0 -")}));
}

} // namespace
