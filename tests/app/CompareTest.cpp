// "Compare with STB" in the site window: after a Load Config while connected, the differences
// a write would make, in a table, before anything is written; the write works as before.
#include "SiteGuiFixture.h"
#include "common/Translations.h"
#include "link/CommandCatalogue.h"
#include "site/ui/BasicPage.h"
#include "site/ui/CompareDialog.h"

#include <QJsonDocument>
#include <QPushButton>
#include <QTableWidget>

using namespace bw::site::ui;

namespace {

// The simulated STB starts with VLanSupplier 1, so VLAN is open and the Vlan rows are part of what
// a write would send.
class CompareWithStb : public bwtest::SiteGuiFixture {
protected:
    void SetUp() override
    {
        startSim(QJsonDocument::fromJson(R"({"Basic": {"MacAddr": "00:11:22:33:44:55", "IpAddr": "10.1.2.3",
            "VLanSupplier": 1}, "Vlan": {"VLANID_Dhcp": 45}})")
                     .object());
        openSite();
    }
    // Each table row is flattened to "section key on-the-STB to-be-written" for easy matching.
    QStringList rows()
    {
        QStringList out;
        const QTableWidget* t = controller().compareDialog()->table();
        for (int r = 0; r < t->rowCount(); ++r)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(t->item(r, 0)->text(), t->item(r, 1)->text(), t->item(r, 2)->text(), t->item(r, 3)->text());
        return out;
    }
};

TEST_F(CompareWithStb, ShowsWhatTheWriteWouldChangeAndSendsNoWrite)
{
    // Exports the read configuration, changes one VLAN ID from 45 to 46 in the file and loads it
    // back; a load while connected enables the compare button.
    connectAndRead();
    const QString file = dir.path(QStringLiteral("site.ini"));
    dialogs.files.enqueue(file);
    ASSERT_TRUE(controller().exportConfig());
    QByteArray ini = dir.read(QStringLiteral("site.ini"));
    ini.replace("VLANID_Dhcp=45", "VLANID_Dhcp=46");
    dir.write(QStringLiteral("site.ini"), ini);
    dialogs.files.enqueue(file);
    ASSERT_TRUE(controller().loadConfig());
    ASSERT_TRUE(waitIdle());
    BasicPage* basic = sheet().basicPage();
    ASSERT_TRUE(basic->compareButton->isEnabled());
    // A field edited after the load also counts: the compare uses the pages' values at the moment
    // of the click.
    basic->ui.IpAddr->setText(QStringLiteral("10.9.9.9")); // an edit not yet written

    // Clears the trace so the loop below checks only the commands the compare sends.
    sim->trace().clear();
    basic->compareButton->click();
    ASSERT_TRUE(waitIdle());
    ASSERT_NE(controller().compareDialog(), nullptr) << dialogs.sources().join(QLatin1Char('|')).toStdString();
    // Beside these, the rows of values the pages correct when they collect (they are sent too).
    const QStringList shown = rows();
    EXPECT_TRUE(shown.contains(QStringLiteral("StbCfg IpAddr 10.1.2.3 10.9.9.9"))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Vlan VLANID_Dhcp 45 46"))) << shown.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(controller().compareDialog()->windowTitle(), QStringLiteral("Compare with STB"));
    // Every command the STB received during the compare must be a known command that is not a
    // write, and never the basic configuration write.
    for (const auto& e : sim->trace().entries())
        if (e.direction == stbsim::TraceEntry::Direction::In) {
            const auto* info = bw::link::findCommand(e.code);
            EXPECT_TRUE(info && !info->isWrite && e.code != bw::link::cmd::WriteBasicConfig) << e.code;
        }
    // The compare only reads from the STB; the pages still show the tool's values and not the
    // STB's.
    EXPECT_EQ(basic->ui.IpAddr->text(), QStringLiteral("10.9.9.9")); // the pages keep the tool's values

    // After a real write the same compare finds nothing to change: zero rows and the "already
    // holds" summary.
    ASSERT_TRUE(controller().writeConfig());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(simBasic().text("IpAddr"), QByteArray("10.9.9.9"));
    basic->compareButton->click();
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(controller().compareDialog()->table()->rowCount(), 0);
    EXPECT_EQ(controller().compareDialog()->summary(), QStringLiteral("The STB already holds what \"Write Config\" would send."));
}

TEST_F(CompareWithStb, TextsInBothLanguages)
{
    const char* sources[] = {"Compare with STB", "The STB already holds what \"Write Config\" would send.",
        "\"Write Config\" would change these parameters of the STB:", "Section", "Key", "On the STB", "To be written", "(none)"};
    // All eight dialog texts need a Chinese translation under the CompareDialog context.
    EXPECT_EQ(bwtest::untranslated("CompareDialog", sources), QStringList());
}

} // namespace
