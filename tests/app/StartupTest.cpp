// Start-up pieces: the language from the locale, the settings file, the message boxes and
// the completeness of the shell's Chinese texts.
#include "GuiFixture.h"
#include "app/AppTexts.h"
#include "app/LocaleLanguage.h"
#include "app/NoteDialog.h"
#include "common/Translations.h"
#include "site/ui/SiteUiTexts.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace bw;
using namespace bw::app;

// Each row pairs a locale name with the id windowsLocaleId must return and the language that id
// must select; only the zh_CN, zh_HK and zh_TW rows expect Chinese, so the zh_SG row shows that a
// Chinese locale alone does not select Chinese.
TEST(LocaleLanguage, ChineseLocalesStartInChinese)
{
    const struct {
        const char* locale;
        int id;
        Language language;
    } cases[] = {
        {"zh_CN", 2052, Language::Chinese},
        {"zh_HK", 3076, Language::Chinese},
        {"zh_TW", 1028, Language::Chinese},
        {"zh_SG", 4100, Language::English},
        {"en_US", 1033, Language::English},
        {"de_DE", 1031, Language::English},
    };
    for (const auto& c : cases) {
        const int id = windowsLocaleId(QLocale(QLatin1String(c.locale)));
        EXPECT_EQ(id, c.id) << c.locale;
        EXPECT_EQ(languageForLocaleId(id), c.language) << c.locale;
    }
    // An id of zero, which no row produces, must fall back to English.
    EXPECT_EQ(languageForLocaleId(0), Language::English);
}

TEST(ToolSettingsFile, ReadsKeysWithoutRegardToCaseAndCutsToTheirBuffers)
{
    bwtest::TempDir dir;
    // Sections and keys are written in mixed case ("OTHER", "initip", "InitIPV6"), so each value
    // is found only if the lookup ignores case.
    dir.write(QStringLiteral("selfinfo.ini"),
        "[Cipher]\r\nKeyV3Secret=abc\r\n[OTHER]\r\ninitip=192.168.100.200.1234\r\nInitIPV6=fe80::1\r\n"
        "SysPwd=123456789\r\n[Default]\r\nCfgFile=D:\\line\\a.ini\r\n");
    ToolSettings s(dir.path(QStringLiteral("selfinfo.ini")));
    s.read();
    // The 23-character input comes back as its first 19 characters, losing the final "4"; a
    // 20-character buffer keeps one slot for the terminator.
    EXPECT_EQ(s.initIp, QStringLiteral("192.168.100.200.123")); // 20-character buffer
    EXPECT_EQ(s.initIpv6, QStringLiteral("fe80::1"));
    // In the same way, nine digits shrink to seven for an 8-character buffer.
    EXPECT_EQ(s.sysPwd, QStringLiteral("1234567")); // 8-character buffer
    EXPECT_EQ(s.cfgFile, QStringLiteral("D:\\line\\a.ini"));

    // A settings file that does not exist leaves every field empty.
    ToolSettings missing(dir.path(QStringLiteral("absent.ini")));
    missing.read();
    EXPECT_TRUE(missing.initIp.isEmpty() && missing.cfgFile.isEmpty() && missing.sysPwd.isEmpty());
}

class ProgramContext : public bwtest::GuiFixture { };

TEST_F(ProgramContext, TakesTheKeyVersionThreeSecretFromTheSettingsFile)
{
    // Before any settings file is written, the first 16 bytes of the key block hold the built-in
    // default.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(app->linkContext.keyV3Block().data()), 16), "Boxwright-KeyV3!");
    // The lower-case section and key test the same case-blind lookup, and the context is built
    // again so that the new file is read.
    dir.write(QStringLiteral("selfinfo.ini"), "[cipher]\r\nkeyv3secret=Line7-Secret\r\n");
    app = std::make_unique<AppContext>(language, dialogs, passwords, dir.root());
    // A secret shorter than 16 bytes is padded with zero bytes to fill the block.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(app->linkContext.keyV3Block().data()), 16),
              QByteArray("Line7-Secret\0\0\0\0", 16));
}

TEST(ToolSettingsFile, WritingCfgFileKeepsEveryOtherLine)
{
    bwtest::TempDir dir;
    dir.write(QStringLiteral("selfinfo.ini"),
        "[Cipher]\r\nKeyV3Secret=abc\r\n[default]\r\nCfgFile=old.ini\r\n[Other]\r\nInitIP=1.2.3.4\r\n");
    ToolSettings s(dir.path(QStringLiteral("selfinfo.ini")));
    // An empty value is still written; only the CfgFile line changes, and the other sections,
    // their case and the CRLF endings stay byte for byte, with the lower-case "[default]" section
    // reused.
    ASSERT_TRUE(s.writeCfgFile(QString()));
    EXPECT_EQ(dir.read(QStringLiteral("selfinfo.ini")),
        QByteArray("[Cipher]\r\nKeyV3Secret=abc\r\n[default]\r\nCfgFile=\r\n[Other]\r\nInitIP=1.2.3.4\r\n"));

    // For a file that does not exist, writeCfgFile creates it with only the default section and
    // the key.
    ToolSettings fresh(dir.path(QStringLiteral("new.ini")));
    ASSERT_TRUE(fresh.writeCfgFile(QStringLiteral("line.ini")));
    EXPECT_EQ(dir.read(QStringLiteral("new.ini")), QByteArray("[default]\r\nCfgFile=line.ini\r\n"));
}

TEST(NoteDialogBox, AffirmativeButtonReturnsOne)
{
    for (bool ok : {true, false}) {
        NoteDialog note(QStringLiteral("Note Info"), QStringLiteral("Quit?"), Icon::Question, NoteDialog::Buttons::OkCancel);
        EXPECT_EQ(note.windowTitle(), QStringLiteral("Note Info"));
        // The zero-delay timer fires once exec's event loop runs, pressing one button so that exec
        // returns 1 for the affirmative button and 0 for cancel.
        QTimer::singleShot(0, &note, [&] { (ok ? note.affirmativeButton() : note.cancelButton())->click(); });
        EXPECT_EQ(note.exec(), ok ? 1 : 0);
    }
}

TEST(NoteDialogBox, EnglishInNoteDialogChineseInThePlatformBox)
{
    LanguageSwitch language;
    const Message quit = message(msg::quitSite, Icon::Question);
    for (Language l : {Language::English, Language::Chinese}) {
        language.set(l);
        QString caption;
        QString text;
        // The timer reads whichever modal window showMessage opened, whether a NoteDialog or a
        // QMessageBox, records its caption and text, and presses a button so that the call
        // returns.
        QTimer::singleShot(0, [&] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            caption = w->windowTitle();
            if (auto* note = qobject_cast<NoteDialog*>(w)) {
                text = note->text();
                note->affirmativeButton()->click();
            } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
                text = box->text();
                box->buttons().first()->click();
            }
        });
        EXPECT_EQ(showMessage(nullptr, quit, l == Language::Chinese), 1);
        if (l == Language::English) {
            EXPECT_EQ(caption, QStringLiteral("Note Info"));
            // The doubled spaces are part of the expected English text.
            EXPECT_EQ(text, QStringLiteral("Quit  the  Site  Tool ?"));
        } else {
            EXPECT_EQ(caption, QString::fromUtf8("信息提示"));
            EXPECT_EQ(text, QString::fromUtf8("关闭现场配置工具 ？"));
        }
    }
}

TEST(ShellTexts, EveryTextHasItsChinese)
{
    // An empty list is expected for both the shell's texts and the site tab captions, meaning none
    // lacks its Chinese.
    EXPECT_EQ(bwtest::untranslated(kAppContext, kAppTexts), QStringList());
    EXPECT_EQ(bwtest::untranslated(site::ui::kSiteContext, site::ui::kTabCaptions), QStringList());
    LanguageSwitch zh;
    zh.set(Language::Chinese);
    // With Chinese active, the disambiguation separates two uses of one text, so the menu item and
    // the button get different translations.
    EXPECT_EQ(appText(text::chineseItem, text::menuDisambiguation), QString::fromUtf8("中文"));
    EXPECT_EQ(appText(text::chineseButton), QString::fromUtf8("中文版"));
}
