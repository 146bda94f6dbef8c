// The HDCP dialog, driven through its real widgets under the offscreen platform.
#include "HdcpTestSupport.h"

#include "common/Language.h"
#include "hdcp/HdcpTexts.h"
#include "hdcp/ui/HdcpDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QSet>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace bwtest {
namespace {

using namespace bw::hdcp;

class HdcpDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state = initialHdcpState(dir.path(QStringLiteral("selfinfo.ini")));
        open();
    }

    void open()
    {
        dialog = std::make_unique<HdcpDialog>(state, sink);
        dialog->setFileChooser([this](QWidget*) { return chosenFile; });
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
    }

    template <typename W> W* widget(const char* name) { return dialog->findChild<W*>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) { return widget<QPushButton>(name); }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    const char* lastMessage() const { return sink.messages.isEmpty() ? "" : sink.messages.last().source; }

    bool importEnabled()
    {
        return widget<QLineEdit>("positionEdit")->isEnabled() && button("browseButton")->isEnabled()
            && button("submitButton")->isEnabled() && button("clearButton")->isEnabled()
            && widget<QCheckBox>("configHdcpCheck")->isEnabled();
    }

    TempDir dir;
    HdcpState state;
    bw::RecordingSink sink;
    QString chosenFile;
    std::unique_ptr<HdcpDialog> dialog;
};

TEST_F(HdcpDialogTest, ConnectImportAndDisconnect)
{
    EXPECT_EQ(widget<QComboBox>("engineCombo")->currentIndex(), int(Engine::Sqlite));
    EXPECT_EQ(widget<QLineEdit>("sqlitePathEdit")->text(), dir.path(QStringLiteral("HdcpKeys.sqlite")));
    EXPECT_FALSE(importEnabled());
    EXPECT_FALSE(button("disconnectButton")->isEnabled());
    EXPECT_FALSE(widget<QCheckBox>("configHdcpCheck")->isChecked());

    click("connectButton");
    EXPECT_STREQ(lastMessage(), texts::kConnectOk);
    EXPECT_TRUE(state.connected);
    EXPECT_TRUE(importEnabled());
    EXPECT_FALSE(button("connectButton")->isEnabled());
    EXPECT_TRUE(button("disconnectButton")->isEnabled());

    click("submitButton");
    EXPECT_STREQ(lastMessage(), texts::kChooseFile);

    dir.write(QStringLiteral("k.bin"), keyFile(makeKeys(3)));
    chosenFile = dir.path(QStringLiteral("k.bin"));
    click("browseButton");
    EXPECT_EQ(widget<QLineEdit>("keyFileEdit")->text(), chosenFile);
    EXPECT_TRUE(widget<QLineEdit>("keyFileEdit")->isReadOnly());
    QTest::keyClicks(widget<QLineEdit>("positionEdit"), QStringLiteral("Line 2"));
    QTest::keyClicks(widget<QLineEdit>("remarksEdit"), QStringLiteral("lot 11"));
    click("submitButton");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog->importWorker()->isRunning() && sink.messages.size() == 3; }, 20000));
    EXPECT_STREQ(lastMessage(), texts::kImportDone);
    EXPECT_EQ(widget<QProgressBar>("importProgress")->value(), 3);
    KeyStore check(state.settings);
    ASSERT_TRUE(check.stats());
    EXPECT_EQ(check.stats()->free, 3);
    EXPECT_EQ(check.find(QStringLiteral("none"))->size(), 0);

    widget<QCheckBox>("configHdcpCheck")->click();
    EXPECT_TRUE(state.hdcpEnabled);

    click("disconnectButton");
    EXPECT_STREQ(lastMessage(), texts::kDisconnectOk);
    EXPECT_FALSE(state.connected);
    EXPECT_FALSE(state.hdcpEnabled);
    EXPECT_FALSE(widget<QCheckBox>("configHdcpCheck")->isChecked());
    EXPECT_FALSE(importEnabled());
    EXPECT_TRUE(button("connectButton")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), widget<QLineEdit>("sqlitePathEdit"));

    // Clear empties the key-file fields.
    click("connectButton");
    click("clearButton");
    EXPECT_TRUE(widget<QLineEdit>("keyFileEdit")->text().isEmpty());
    EXPECT_TRUE(state.keyFilePath.isEmpty());
}

TEST_F(HdcpDialogTest, ServerFieldsAreCheckedBeforeConnecting)
{
    widget<QComboBox>("engineCombo")->setCurrentIndex(int(Engine::SqlServer));
    EXPECT_FALSE(widget<QLineEdit>("sqlitePathEdit")->isEnabled());
    EXPECT_TRUE(widget<QLineEdit>("driverEdit")->isEnabled());
    EXPECT_FALSE(widget<QLineEdit>("databaseEdit")->isEnabled());
    EXPECT_EQ(widget<QLineEdit>("passwordEdit")->echoMode(), QLineEdit::Password);

    struct Step {
        const char* field;
        const char* text;
        const char* message;
        const char* focus;
    };
    const Step steps[] = {
        {"hostEdit", "0.0.0.0", texts::kIpEmpty, "hostEdit"},
        {"hostEdit", "10.9.8.7", texts::kUserEmpty, "userEdit"},
        {"userEdit", "line", texts::kPasswordEmpty, "passwordEdit"},
        {"passwordEdit", "a;b", texts::kForbiddenCharacter, "passwordEdit"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.text);
        widget<QLineEdit>(s.field)->setText(QString::fromLatin1(s.text));
        click("connectButton");
        EXPECT_STREQ(lastMessage(), s.message);
        EXPECT_EQ(QApplication::focusWidget(), widget<QLineEdit>(s.focus));
        EXPECT_FALSE(state.connected);
        EXPECT_FALSE(importEnabled());
    }
}

TEST_F(HdcpDialogTest, ReopenedDialogShowsRememberedFields)
{
    widget<QLineEdit>("sqlitePathEdit")->setText(dir.path(QStringLiteral("other.sqlite")));
    click("connectButton");
    ASSERT_TRUE(state.connected);
    QTest::keyClicks(widget<QLineEdit>("positionEdit"), QStringLiteral("Hall B"));
    widget<QCheckBox>("configHdcpCheck")->click();
    dialog.reset();

    open();
    EXPECT_EQ(widget<QLineEdit>("sqlitePathEdit")->text(), dir.path(QStringLiteral("other.sqlite")));
    EXPECT_EQ(widget<QLineEdit>("positionEdit")->text(), QStringLiteral("Hall B"));
    EXPECT_TRUE(widget<QCheckBox>("configHdcpCheck")->isChecked());
    EXPECT_TRUE(importEnabled());
}

TEST_F(HdcpDialogTest, ConnectNamesMacsWithTwoKeysAndCountsKeysInDoubt)
{
    {
        KeyStore older(state.settings);
        ASSERT_TRUE(older.open());
        QSqlQuery q(older.database());
        ASSERT_TRUE(q.exec(QStringLiteral("DROP INDEX KeyTable_UniqueMac")));
        const std::pair<QByteArray, QString> rows[] = {{makeKey(1), QStringLiteral("00:1A:2B:3C:4D:5E")},
            {makeKey(2), QStringLiteral("00:1A:2B:3C:4D:5E")}, {makeKey(3), QStringLiteral("UNCERTAIN:00:1A:2B:3C:4D:77")}};
        for (const auto& [key, mac] : rows) {
            q.prepare(QStringLiteral("INSERT INTO KeyTable (HdcpKey, MacAddr) VALUES (?, ?)"));
            q.addBindValue(key);
            q.addBindValue(mac);
            ASSERT_TRUE(q.exec());
        }
    }
    auto* review = widget<QLabel>("reviewLabel");
    ASSERT_NE(review, nullptr);
    EXPECT_FALSE(review->isVisible());

    click("connectButton");
    ASSERT_EQ(sink.messages.size(), 2);
    EXPECT_STREQ(sink.messages[0].source, texts::kConnectOk);
    EXPECT_STREQ(sink.messages[1].source, texts::kDuplicateMacs);
    EXPECT_EQ(sink.messages[1].args, QStringList {QStringLiteral("00:1A:2B:3C:4D:5E (2)")});
    EXPECT_TRUE(review->isVisible());
    EXPECT_EQ(review->text(), QStringLiteral("HDCP keys held for review: 1"));

    click("disconnectButton");
    EXPECT_FALSE(review->isVisible());
    KeyStore check(state.settings);
    ASSERT_TRUE(check.stats());
    EXPECT_EQ(check.stats()->total, 3); // reported, not altered
}

TEST_F(HdcpDialogTest, EveryCaptionFollowsTheLanguage)
{
    auto captions = [&] {
        QStringList out;
        for (auto* b : dialog->findChildren<QAbstractButton*>())
            out << b->text();
        for (auto* l : dialog->findChildren<QLabel*>())
            out << l->text();
        for (auto* g : dialog->findChildren<QGroupBox*>())
            out << g->title();
        auto* combo = widget<QComboBox>("engineCombo");
        for (int i = 0; i < combo->count(); ++i)
            out << combo->itemText(i);
        out << dialog->windowTitle();
        return out;
    };
    const QStringList english = captions();
    ASSERT_TRUE(english.contains(QStringLiteral("&Connect DB")));
    ASSERT_TRUE(english.contains(QStringLiteral("Input Key->DB")));
    bw::LanguageSwitch language;
    ASSERT_TRUE(language.set(bw::Language::Chinese));
    QCoreApplication::processEvents(); // the application posts LanguageChange to its windows
    const QStringList chinese = captions();
    ASSERT_EQ(chinese.size(), english.size());
    for (int i = 0; i < english.size(); ++i) {
        if (!english[i].isEmpty()) { // the driver's reason stays empty until a connect fails
            EXPECT_NE(chinese[i], english[i]) << "no Chinese for " << english[i].toStdString();
        }
    }
    EXPECT_TRUE(chinese.contains(QStringLiteral("连接数据库(&C)")));
    language.set(bw::Language::English);
    QCoreApplication::processEvents();
    EXPECT_EQ(captions(), english);
}

// Every button has an Alt key of its own, in both languages and after switching back.
TEST_F(HdcpDialogTest, ButtonsHaveDistinctAltKeysInBothLanguages)
{
    bw::LanguageSwitch language;
    for (bw::Language l : {bw::Language::English, bw::Language::Chinese, bw::Language::English}) {
        ASSERT_TRUE(language.set(l));
        QCoreApplication::processEvents();
        QStringList keys;
        for (auto* b : dialog->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(dialog.get()))
                continue;
            const QKeySequence key = QKeySequence::mnemonic(b->text());
            EXPECT_FALSE(key.isEmpty()) << b->objectName().toStdString() << " " << b->text().toStdString();
            keys << key.toString();
        }
        EXPECT_GE(keys.size(), 7);
        EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << keys.join(u' ').toStdString();
    }
}

} // namespace
} // namespace bwtest
