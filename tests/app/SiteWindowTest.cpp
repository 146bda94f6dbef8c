// The site window as a technician meets it: its natural size and remembered geometry, Enter
// and the Alt keys, every text in the chosen language, errors that lead to their field, the
// status line, masked secrets, "Load Config" without a session, and what is remembered for
// the next run (addresses, folders, the HDCP connection without its password).
#include "SiteGuiFixture.h"
#include "app/HdcpMemory.h"
#include "app/ProductionMainWindow.h"
#include "app/ProductionSheet.h"
#include "app/WindowPlacement.h"
#include "config/ConfigTexts.h"
#include "hdcp/ui/HdcpDialog.h"
#include "production/ui/BoardTestPage.h"
#include "production/ui/FunctionConfigDialog.h"
#include "production/ui/LineConfigDialog.h"
#include "production/ui/UpgradePasswordDialog.h"
#include "site/SessionTexts.h"
#include "site/SiteTexts.h"
#include "site/ui/BasicPage.h"
#include "site/ui/CharacterPage.h"
#include "site/ui/ConnectPage.h"
#include "site/ui/SiteUiTexts.h"
#include "site/ui/VlanPage.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QJsonDocument>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTest>
#include <algorithm>

using namespace bw;
using namespace bw::site::ui;
namespace st = bw::site::session_text;
namespace wt = bw::site::site_text;

namespace {

// A 1366x768 screen less a task bar (40) and the title bar and borders (about 32 and 8 each side).
constexpr QSize kSmallScreenRoom(1366 - 16, 768 - 40 - 32);

// A smaller configuration, with RtrTime 0 and a PPPoE secret, for the window-level checks.
QJsonObject configuration()
{
    return QJsonDocument::fromJson(R"({
      "Basic": {"MacAddr": "00:11:22:33:44:55", "NetType": 1, "IpAddr": "10.1.2.3", "RtrTime": 0,
                "HomePage": "http://epg.example/", "TimeZone": 34, "VLanSupplier": 1, "DRMSupplier": 3,
                "PppoePwd": "ppp-secret", "MarketCode": "32", "OperatorsCode": 2},
      "Vlan": {"VLANID_Dhcp": 45, "VLANPBIT_Dhcp": 5}
    })")
        .object();
}

// SetUp only starts the simulator; each test opens the window itself, so a test can first point
// the memory at a file.
class SiteWindow : public bwtest::SiteGuiFixture {
protected:
    void SetUp() override { startSim(configuration()); }
    ConnectPage* connectPage() { return sheet().connectPage(); }
    // Connects without reading, and asserts that the session is up.
    void connect()
    {
        ASSERT_TRUE(controller().connectStb());
        ASSERT_TRUE(waitIdle());
        ASSERT_TRUE(controller().state().sessionUp);
    }
    QPushButton* writeButton() { return sheet().basicPage()->ui.writeButton; }
};

// Looks for a character in the CJK Unified Ideographs block (0x4E00 to 0x9FFF) or in Extension A
// (0x3400 to 0x4DBF). For example "MAC 地址" gives true, while "MAC Addr" and a lone "、" give false.
bool hasIdeograph(const QString& text)
{
    for (QChar c : text) {
        if ((c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) || (c.unicode() >= 0x3400 && c.unicode() <= 0x4DBF))
            return true;
    }
    return false;
}

// Every text the user can see in `window`: labels, buttons, group titles, list entries, tabs,
// menus and the title.
QStringList visibleTexts(QWidget& window)
{
    QStringList texts {window.windowTitle()};
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Widgets on hidden tabs are not visible to the window, so only the current tab counts;
        // callers go through each tab in turn.
        if (!w->isVisibleTo(&window))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        else if (auto* c = qobject_cast<QComboBox*>(w)) {
            // A combo box counts with every entry, not only the selected one.
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
        }
    }
    // Adds the menu titles and each menu's items, which are actions rather than widgets.
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* menu : bar->actions()) {
            texts << menu->text();
            if (menu->menu()) {
                for (QAction* item : menu->menu()->actions())
                    texts << item->text();
            }
        }
    }
    QStringList out;
    for (const QString& t : texts) {
        // Blank texts are dropped; the rest pass through bwtest::shown as in the other checks.
        if (!t.trimmed().isEmpty())
            out << bwtest::shown(t);
    }
    return out;
}

// Latin words that read the same in the Chinese window: names, protocols, units and values.
bool neutralInChinese(const QString& text)
{
    // Only runs of two or more Latin letters are checked, and digits split a run: "IPV4" is
    // checked as "IPV", and "VLAN ID 45" as "VLAN" and "ID".
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    static const char* const neutral[] = {"MAC", "PPPOE", "PPPoE", "DHCP", "LAN", "IPoE", "IPV", "IPV4", "IPV6", "ipv", "ipv4",
        "ipv6", "MLD", "DNS", "HTTP", "http", "EPG", "IP", "ID", "VLAN", "DRM", "IMS", "SIP", "sip", "tel", "TV", "STB", "WLAN",
        "STUN", "ACS", "Tr", "CA", "VKS", "EMMG", "PIN", "ICAS", "QRX", "Irdeto", "Verimatrix", "BES", "Widevine", "Securemedia",
        "none", "PAL", "NTSC", "OP", "HD", "SD", "I", "P", "Wep", "Tkip", "Aes", "WPA", "PSK", "CGMS", "Macrovision", "mpt",
        "rtp", "udp", "tcp", "FEC", "ARQ", "AC", "QoS", "Qos", "ShangHai", "JiangSu", "SQM", "MD", "SHA", "DES", "IGMP", "HDCP",
        "DCP", "ACP", "RPCAP", "Telnet", "USB", "KELDA", "English", "SIM", "STB", "GMT", "UTC", "kbps", "URI", "VP", "TVMS",
        "SoftDA", "VNPT", "VIETTEL", "Beeline", "StarHub", "SingTel", "TelKom", "Wingo", "NONE", "BG", "GB", "KB", "MB", "Mixed"};
    auto it = word.globalMatch(text);
    while (it.hasNext()) {
        const QString w = it.next().captured();
        // Matching is exact and case-sensitive, so a single unlisted word such as "Save" makes the
        // whole text fail.
        if (std::none_of(std::begin(neutral), std::end(neutral), [&](const char* n) { return w == QLatin1String(n); }))
            return false;
    }
    return true;
}

void settleLayouts()
{
    // Three rounds, because a layout change can post further layout events.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Checks that no page of `sheet` needs more room than the sheet gives it now (a page in a
// scroll area must not scroll either). `name` labels the failures.
void expectEveryPageFits(QTabWidget& sheet, const std::string& name)
{
    for (int tab = 0; tab < sheet.count(); ++tab) {
        sheet.setCurrentIndex(tab);
        settleLayouts();
        QWidget* page = sheet.widget(tab);
        QSize room = page->size();
        // A scroll area gives its page the viewport's room rather than its own, and must show no
        // scroll range at all.
        if (auto* area = qobject_cast<QScrollArea*>(page)) {
            EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << name << " tab " << tab;
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << name << " tab " << tab;
            page = area->widget();
            room = area->viewport()->size();
        }
        // Both the minimum and the preferred size hints must fit, so nothing is squeezed below
        // what the page asks for.
        for (const QSize wanted : {page->minimumSizeHint(), page->sizeHint()}) {
            EXPECT_LE(wanted.width(), room.width()) << name << " tab " << tab << " " << page->objectName().toStdString();
            EXPECT_LE(wanted.height(), room.height()) << name << " tab " << tab << " " << page->objectName().toStdString();
        }
    }
    // A tab bar narrower than its hint would show scroll arrows.
    EXPECT_GE(sheet.tabBar()->width(), sheet.tabBar()->sizeHint().width()) << name; // no scroll arrows
}

using bw::app::naturalSize;

// Checks `window` at its natural size in the current language: the size fits the small
// screen and every page of `sheet` fits.
void expectEveryPageFitsAtNaturalSize(QWidget& window, QTabWidget& sheet, const std::string& name)
{
    // naturalSize is the size the window opens at; the printout keeps a record of it in the test
    // log.
    const QSize natural = naturalSize(window);
    std::printf("%s natural size: %dx%d\n", name.c_str(), natural.width(), natural.height());
    EXPECT_LE(natural.width(), kSmallScreenRoom.width()) << name;
    EXPECT_LE(natural.height(), kSmallScreenRoom.height()) << name;
    window.resize(natural);
    settleLayouts();
    // resize can be limited by minimum or maximum sizes, so the check runs only at the exact
    // natural size.
    ASSERT_EQ(window.size(), natural) << name;
    expectEveryPageFits(sheet, name);
}

// The captions on the visible part of `window` that are wider than the room their control
// gives them (a clipped button, check box, radio button or one-line label).
QStringList clippedCaptions(QWidget& window)
{
    QStringList out;
    // Each failure reads as: object name, the caption, the pixels it needs and the pixels it has.
    const auto report = [&](QWidget* w, const QString& text, int needed, int room) {
        if (needed > room)
            out << QStringLiteral("%1 \"%2\": %3 px in %4").arg(w->objectName(), bwtest::shown(text)).arg(needed).arg(room);
    };
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(&window) || b->text().isEmpty())
            continue;
        QStyle::SubElement contents;
        if (qobject_cast<QPushButton*>(b))
            contents = QStyle::SE_PushButtonContents;
        else if (qobject_cast<QCheckBox*>(b))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(b))
            contents = QStyle::SE_RadioButtonContents;
        else
            continue;
        // Builds the style option as the button paints itself, so subElementRect gives the room
        // the style really leaves for the caption.
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        option.icon = b->icon();
        option.iconSize = b->iconSize();
        const int room = b->style()->subElementRect(contents, &option, b).width();
        // TextShowMnemonic measures the caption without its '&' marks.
        int needed = b->fontMetrics().size(Qt::TextShowMnemonic, b->text()).width();
        if (!b->icon().isNull())
            needed += b->iconSize().width() + 4;
        // A push button's caption keeps the style's margin clear of the frame (half each side).
        if (contents == QStyle::SE_PushButtonContents)
            needed += b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b);
        report(b, b->text(), needed, room);
    }
    for (QLabel* l : window.findChildren<QLabel*>()) {
        // Wrapped and rich-text labels are skipped, because a one-line width says nothing about
        // them.
        if (!l->isVisibleTo(&window) || l->text().isEmpty() || l->wordWrap() || Qt::mightBeRichText(l->text()))
            continue;
        // A QLabel hides '&' as a mnemonic only when it has a buddy; without one the '&' is drawn
        // and counted.
        const int flags = l->buddy() ? int(Qt::TextShowMnemonic) : 0;
        // Room is the contents width less the margin on both sides, less the indent when it is
        // positive.
        const int room = l->contentsRect().width() - 2 * l->margin() - qMax(l->indent(), 0);
        report(l, l->text(), l->fontMetrics().size(flags, l->text()).width(), room);
    }
    return out;
}

} // namespace

TEST_F(SiteWindow, NaturalSizeShowsEveryPageWithoutScrollingOnASmallScreen)
{
    openSite();
    connectAndRead();
    // The production window is checked alongside, in the same languages.
    bw::app::ProductionMainWindow production(*app);
    production.show();
    settle();
    for (bw::Language l : {bw::Language::English, bw::Language::Chinese}) {
        switchTo(l);
        const std::string language = l == bw::Language::Chinese ? " (Chinese)" : " (English)";
        expectEveryPageFitsAtNaturalSize(*site, sheet(), "site window" + language);
        expectEveryPageFitsAtNaturalSize(production, *production.sheet(), "production window" + language);
    }
    // The station pages need real room, not a notice's.
    EXPECT_GE(production.height(), 400);
    // Hidden before the VLAN checks, so only the site window is on screen.
    production.hide();

    // Number fields are sized for their digits, lists for their entries.
    switchTo(bw::Language::English);
    site->resize(naturalSize(*site));
    // Tab 4 is the VLAN page.
    sheet().setCurrentIndex(4);
    settle();
    auto& vlan = sheet().vlanPage()->ui;
    // The VLAN ID field stays under 120 px and the priority list gets at least 48 px.
    EXPECT_LT(vlan.VLANID_Dhcp->width(), 120);
    EXPECT_GE(vlan.VLANPBIT_Dhcp->width(), 48);
}

// A window opened in one language still shows every page after a switch to the other: it
// grows when the new texts need more room, and never shrinks under the user.
TEST_F(SiteWindow, LanguageSwitchGrowsAWindowThatNeedsMoreRoom)
{
    openSite();
    connectAndRead();
    bw::app::ProductionMainWindow production(*app);
    production.show();
    settle();
    for (auto [window, sheet] : {std::pair<QWidget*, QTabWidget*> {site.get(), &this->sheet()},
             std::pair<QWidget*, QTabWidget*> {&production, production.sheet()}}) {
        const std::string name = window->objectName().toStdString();
        // Each window must open at its natural size.
        EXPECT_EQ(window->size(), naturalSize(*window)) << name; // opened at its natural size
        QSize before = window->size();
        // Chinese, then English, then Chinese: each switch may grow the window but never shrink
        // it; before holds the size from the previous step.
        for (bw::Language l : {bw::Language::Chinese, bw::Language::English, bw::Language::Chinese}) {
            switchTo(l);
            EXPECT_GE(window->width(), naturalSize(*window).width()) << name;
            EXPECT_GE(window->height(), naturalSize(*window).height()) << name;
            EXPECT_GE(window->width(), before.width()) << name;
            EXPECT_GE(window->height(), before.height()) << name;
            expectEveryPageFits(*sheet, name + (l == bw::Language::Chinese ? " (Chinese)" : " (English)"));
            before = window->size();
        }
        // Goes back to English so the second window starts from the same language.
        switchTo(bw::Language::English);
    }
    production.hide();

    // Switched while closed: it opens where it was left, grown as the new texts need.
    site->resize(naturalSize(*site));
    settle();
    site->hide();
    // The language changes while the window is hidden.
    switchTo(bw::Language::Chinese);
    site->show();
    settle();
    EXPECT_GE(site->width(), naturalSize(*site).width());
    EXPECT_GE(site->height(), naturalSize(*site).height());
    expectEveryPageFits(sheet(), "site window reopened in Chinese");
}

TEST_F(SiteWindow, NoCaptionIsWiderThanItsControlInEitherLanguage)
{
    openSite();
    connectAndRead();
    bw::app::ProductionMainWindow production(*app);
    production.show();
    settle();
    for (bw::Language l : {bw::Language::English, bw::Language::Chinese}) {
        switchTo(l);
        for (auto [window, sheet] : {std::pair<QWidget*, QTabWidget*> {site.get(), &this->sheet()},
                 std::pair<QWidget*, QTabWidget*> {&production, production.sheet()}}) {
            // Clipping depends on the window's size, so each window is put at its natural size
            // first.
            window->resize(naturalSize(*window));
            for (int tab = 0; tab < sheet->count(); ++tab) {
                sheet->setCurrentIndex(tab);
                settle();
                const QStringList clipped = clippedCaptions(*window);
                EXPECT_TRUE(clipped.isEmpty()) << window->objectName().toStdString() << " tab " << tab << ": "
                                               << clipped.join(QStringLiteral("; ")).toStdString();
            }
        }
        // The board-test page shows a scanned barcode and the STB ID whole.
        auto* boardTest = qobject_cast<bw::production::ui::BoardTestPage*>(production.sheet()->widget(0));
        // Tab 0 of the production sheet must be the board-test page.
        ASSERT_TRUE(boardTest);
        production.sheet()->setCurrentIndex(0);
        settle();
        // A 30-character sample that must fit whole in both fields.
        const QString code = QStringLiteral("0010302110300020001A2B3C4D5E6F");
        for (QLineEdit* field : {boardTest->ui.scanBarcode, boardTest->ui.stbId}) {
            QStyleOptionFrame option;
            option.initFrom(field);
            option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
            // The room is the style's contents rectangle less 2 px on each side.
            const int room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).width() - 2 * 2;
            EXPECT_LE(field->fontMetrics().horizontalAdvance(code), room) << field->objectName().toStdString();
        }
    }
    production.hide();
}

TEST_F(SiteWindow, GeometryIsRememberedAcrossRuns)
{
    // The memory file is set before the window opens, so the window reads and stores its placement
    // there.
    app->memory.useFile(dir.path(QStringLiteral("memory.ini")));
    openSite();
    settle();
    site->setGeometry(40, 50, 1000, 640);
    settle();
    // Hiding is enough for the size to be kept for the next run.
    site->hide();

    // The next run: another program over the same store.
    bw::app::AppContext next(language, dialogs, passwords, dir.root());
    // A second context over the same memory file stands for the next run.
    next.memory.useFile(dir.path(QStringLiteral("memory.ini")));
    bw::app::SiteMainWindow again(next);
    again.show();
    settle();
    // Only the size is compared, not the position.
    EXPECT_EQ(again.size(), QSize(1000, 640));
    again.hide();
}

TEST_F(SiteWindow, EnterRunsTheFocusedButtonAndNothingElse)
{
    openSite();
    connect();
    // No push button is default or auto-default, so Enter never triggers a button that does not
    // have focus.
    for (QPushButton* b : site->findChildren<QPushButton*>()) {
        EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
        EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
    }
    // While the session is up, the connect button is disabled.
    EXPECT_FALSE(connectPage()->ui.connectButton->isEnabled()); // the session is up

    // Enter on "Self Check" runs the self check, not a new session.
    dialogs.shown.clear();
    connectPage()->ui.selfCheckButton->setFocus();
    // Return on the focused button runs that button's own action.
    QTest::keyClick(connectPage()->ui.selfCheckButton, Qt::Key_Return);
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(dialogs.shown.size(), 1);
    // Exactly one message, and its source text names the self check.
    EXPECT_TRUE(dialogs.sources()[0].contains(QStringLiteral("Self Check"))) << dialogs.sources()[0].toStdString();
    // The self check leaves the session up.
    EXPECT_EQ(connectPage()->ui.statusLabel->text(), QLatin1String(st::KeepConnect));

    // Enter in a field runs no button at all.
    dialogs.shown.clear();
    // Tab 1 holds the basic page with the IP field.
    sheet().setCurrentIndex(1);
    QLineEdit* field = sheet().basicPage()->ui.IpAddr;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    settle();
    // A Return in a field starts nothing and shows nothing.
    EXPECT_FALSE(controller().busy());
    EXPECT_TRUE(dialogs.shown.isEmpty());

    ASSERT_TRUE(controller().disconnectStb());
    // Once disconnected, the connect button is enabled again.
    EXPECT_TRUE(connectPage()->ui.connectButton->isEnabled());
}

TEST_F(SiteWindow, MainButtonsAndMenusHaveDistinctAltKeysInBothLanguages)
{
    openSite();
    for (bw::Language l : {bw::Language::English, bw::Language::Chinese}) {
        switchTo(l);
        // The exit button is on every page, so its key is checked against both groups.
        QList<QAbstractButton*> common {site->exitButton()};
        QList<QAction*> menus;
        for (QAction* a : site->findChild<QMenuBar*>()->actions())
            menus << a;
        // Each group of page buttons, together with the exit button and the menus, must have
        // distinct Alt keys.
        const QList<QList<QAbstractButton*>> pages {
            {connectPage()->ui.connectButton, connectPage()->ui.disconnectButton, connectPage()->ui.selfCheckButton,
                connectPage()->ui.restartButton, connectPage()->ui.telnetButton, connectPage()->ui.rpcapButton},
            {sheet().basicPage()->ui.readButton, writeButton(), sheet().basicPage()->ui.loadButton,
                sheet().basicPage()->ui.exportButton, sheet().basicPage()->compareButton},
        };
        for (const auto& page : pages) {
            QStringList keys;
            for (QAbstractButton* b : page + common) {
                // An empty sequence means the caption has no usable '&' mark.
                const QKeySequence key = QKeySequence::mnemonic(b->text());
                EXPECT_FALSE(key.isEmpty()) << b->text().toStdString();
                keys << key.toString();
            }
            for (QAction* a : menus) {
                const QKeySequence key = QKeySequence::mnemonic(a->text());
                EXPECT_FALSE(key.isEmpty()) << a->text().toStdString();
                keys << key.toString();
            }
            // A set smaller than the list means two captions share a key.
            EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size()) << keys.join(u' ').toStdString();
        }
    }
}

// Cases for withMnemonic: Latin captions get '&' before a letter, preferring a word's first
// letter; if the letter is missing or the caption is Chinese, "(&X)" is appended; any old mark is
// removed first, and "&&" stays a literal ampersand.
TEST(Mnemonics, KeyBeforeTheLetterInLatinCaptionsAndAsSuffixInChineseOnes)
{
    const struct {
        const char* text;
        char key;
        const char* marked;
    } cases[] = {
        {"Connect STB", 'N', "Co&nnect STB"},
        {"Start Telnet", 'T', "Start &Telnet"}, // a word's first letter before any other place
        {"Read Config", 'R', "&Read Config"},
        {"Format Disk、Config", 'F', "&Format Disk、Config"}, // CJK punctuation keeps a caption Latin
        {"Cancel", 'X', "Cancel(&X)"}, // the letter is not in the caption
        {"Save && Close", 'C', "Save && &Close"},
        {"&Read Config", 'W', "Read Config(&W)"}, // an old mark goes first
        {"连接机顶盒", 'N', "连接机顶盒(&N)"},
        {"开启Telnet", 'T', "开启Telnet(&T)"},
        {"格式化硬盘、配置", 'F', "格式化硬盘、配置(&F)"},
        {"升级版本(&V)", 'U', "升级版本(&U)"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(bw::app::withMnemonic(text, c.key), QString::fromUtf8(c.marked)) << c.text;
        // Removing the mark from the marked text gives the same text as removing it from the
        // original, so marking changes nothing but the mark.
        EXPECT_EQ(bw::app::withoutMnemonic(bw::app::withMnemonic(text, c.key)), bw::app::withoutMnemonic(text)) << c.text;
    }
}

// Every button of the production window, its own and each station page's, has an Alt key in
// both languages, and no two of one page (with the window's own) share it.
TEST_F(SiteWindow, ProductionButtonsHaveDistinctAltKeysInBothLanguages)
{
    bw::app::ProductionMainWindow production(*app);
    production.show();
    settle();
    QList<QPushButton*> common;
    // Buttons outside the sheet belong to the window itself and must have keys distinct from every
    // page's.
    for (QPushButton* b : production.findChildren<QPushButton*>()) {
        if (!production.sheet()->isAncestorOf(b))
            common << b;
    }
    // These named buttons must be among the window's own.
    for (const char* name : {"browseButton", "loginButton", "upgradeButton", "upgradeFlashButton", "cancelUpgradeButton",
             "setHdcpButton", "closeButton"})
        EXPECT_TRUE(common.contains(production.findChild<QPushButton*>(QLatin1String(name)))) << name;
    for (bw::Language l : {bw::Language::English, bw::Language::Chinese}) {
        switchTo(l);
        for (int tab = 0; tab < production.sheet()->count(); ++tab) {
            const QList<QPushButton*> page = production.sheet()->widget(tab)->findChildren<QPushButton*>();
            // Every station page has at least 7 buttons of its own.
            EXPECT_GE(page.size(), 7) << "tab " << tab;
            QStringList keys;
            for (QPushButton* b : page + common) {
                const QKeySequence key = QKeySequence::mnemonic(b->text());
                EXPECT_FALSE(key.isEmpty()) << "tab " << tab << ": " << b->objectName().toStdString() << " "
                                            << b->text().toStdString();
                keys << key.toString();
            }
            EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size())
                << "tab " << tab << ": " << keys.join(u' ').toStdString();
        }
    }
    production.hide();
}

// The OK and Cancel of the production dialogs read in the window's language, with Alt keys,
// whether the dialog opens in that language or follows a switch while open.
TEST_F(SiteWindow, DialogButtonBoxesFollowTheLanguage)
{
    bw::production::FunctionConfig functions;
    // Collects the texts of the buttons in every button box of a dialog.
    auto boxTexts = [](QWidget& dialog) {
        QStringList out;
        for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons())
                out << b->text();
        return out;
    };
    // Expected texts for each language. Both lists are sorted before comparing, since a button box
    // orders its buttons by platform.
    const struct {
        bw::Language language;
        QStringList texts;
    } cases[] = {
        {bw::Language::English, {QStringLiteral("&OK"), QStringLiteral("&Cancel")}},
        {bw::Language::Chinese, {QStringLiteral("确  定(&O)"), QStringLiteral("取  消(&C)")}},
    };
    for (const auto& c : cases) {
        switchTo(c.language);
        // These dialogs are built after the switch, so they must open in that language.
        bw::production::ui::FunctionConfigDialog function(functions, dialogs, {});
        bw::production::ui::UpgradePasswordDialog password(dialogs);
        bw::production::ui::LineConfigDialog line(*app);
        for (QWidget* dialog : {static_cast<QWidget*>(&function), static_cast<QWidget*>(&password), static_cast<QWidget*>(&line)}) {
            QStringList texts = boxTexts(*dialog);
            std::sort(texts.begin(), texts.end());
            QStringList expected = c.texts;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(texts, expected) << dialog->objectName().toStdString();
        }
    }
    // Built while Chinese is active, because the last case switched to it; below it is switched to
    // English while open.
    bw::production::ui::FunctionConfigDialog open(functions, dialogs, {});
    open.show();
    settle();
    // Relabelling must keep OK as the default button.
    EXPECT_TRUE(open.findChild<QPushButton*>(QStringLiteral("okButton"))->isDefault()) << "Enter still means OK";
    switchTo(bw::Language::English);
    QStringList texts = boxTexts(open);
    std::sort(texts.begin(), texts.end());
    // The open dialog follows the switch.
    EXPECT_EQ(texts, (QStringList {QStringLiteral("&Cancel"), QStringLiteral("&OK")}));
}

TEST_F(SiteWindow, LanguageSwitchLeavesNoTextOfTheOtherLanguage)
{
    openSite();
    connectAndRead();
    for (bw::Language l : {bw::Language::Chinese, bw::Language::English, bw::Language::Chinese}) {
        switchTo(l);
        const bool chinese = l == bw::Language::Chinese;
        // Every tab is visited, since visibleTexts sees only the current one.
        for (int tab = 0; tab < SiteSheet::kPageCount; ++tab) {
            sheet().setCurrentIndex(tab);
            settle();
            // In Chinese each text needs an ideograph or only neutral Latin words; in English no
            // text may hold an ideograph.
            for (const QString& text : visibleTexts(*site)) {
                if (chinese)
                    EXPECT_TRUE(hasIdeograph(text) || neutralInChinese(text)) << "tab " << tab << ": " << text.toStdString();
                else
                    EXPECT_FALSE(hasIdeograph(text)) << "tab " << tab << ": " << text.toStdString();
            }
        }
    }
    // The STB type line follows the switch.
    EXPECT_TRUE(hasIdeograph(connectPage()->ui.typeLabel->text()));
    // The selected time zone reads in Chinese as well.
    EXPECT_TRUE(hasIdeograph(sheet().basicPage()->ui.TimeZone->currentText()));
}

TEST_F(SiteWindow, PageStatusShowsInTheWindowsStatusLine)
{
    openSite();
    connectAndRead();
    sheet().setCurrentIndex(4);
    // Choosing Open starts the VLAN read; the page's status goes to the window's status line,
    // while the connect page keeps the session status.
    sheet().vlanPage()->choose(VlanPage::Open);
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(site->statusLine()->text(), QLatin1String(wt::ReadingVlan));
    EXPECT_EQ(connectPage()->ui.statusLabel->text(), QLatin1String(st::KeepConnect));
    switchTo(bw::Language::Chinese);
    // The status line is retranslated on a switch.
    EXPECT_EQ(site->statusLine()->text(), QCoreApplication::translate("Site", wt::ReadingVlan));
}

TEST_F(SiteWindow, RefusedNumberNamesItsFieldAndLeadsThere)
{
    openSite();
    connectAndRead();
    // Starts on tab 0, so moving to the VLAN tab can be seen.
    sheet().setCurrentIndex(0);
    QLineEdit* id = sheet().vlanPage()->ui.VLANID_Appup;
    // "12a" is not an integer, so the write is refused before anything is sent.
    id->setText(QStringLiteral("12a"));
    dialogs.shown.clear();
    ASSERT_TRUE(controller().writeConfig());
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(dialogs.shown.size(), 1);
    // The single message names the field.
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("Appup VLAN ID: please enter an integer."));
    // The refusal opens the field's tab, 4, and puts focus in the field.
    EXPECT_EQ(sheet().currentIndex(), 4);
    EXPECT_EQ(site->focusWidget(), id);
}

TEST_F(SiteWindow, LoadWithoutSessionIsForReviewAndExportOnly)
{
    openSite();
    const QString file = dir.path(QStringLiteral("review.ini"));
    // A file with only two fields in the StbCfg section.
    dir.write(QStringLiteral("review.ini"), "[StbCfg]\r\nIpAddr=10.9.8.7\r\nRtrTime=2\r\n");
    dialogs.files.enqueue(file);
    ASSERT_TRUE(controller().loadConfig());
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(dialogs.sources().contains(QLatin1String(bw::config::text::ImportDone)));
    EXPECT_EQ(sheet().basicPage()->ui.IpAddr->text(), QStringLiteral("10.9.8.7"));
    // Loaded values can be reviewed and edited, but write stays off without a session.
    EXPECT_TRUE(sheet().basicPage()->ui.networkGroup->isEnabled());
    EXPECT_FALSE(writeButton()->isEnabled());
    EXPECT_EQ(site->statusLine()->text(), siteText(msg::loadedOffline));

    dialogs.files.enqueue(dir.path(QStringLiteral("out.ini")));
    // Export works without a session and carries the loaded value.
    ASSERT_TRUE(controller().exportConfig());
    EXPECT_TRUE(dir.read(QStringLiteral("out.ini")).contains("IpAddr=10.9.8.7"));

    // A session alone does not allow the write: the STB's capabilities are still unknown.
    connect();
    // Connecting alone does not enable write; a load or a read afterwards does.
    EXPECT_FALSE(writeButton()->isEnabled());
    dialogs.files.enqueue(file);
    ASSERT_TRUE(controller().loadConfig());
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(writeButton()->isEnabled());
    ASSERT_TRUE(controller().disconnectStb());
    // Disconnecting turns write off again; a new session needs a fresh read to turn it back on.
    EXPECT_FALSE(writeButton()->isEnabled());
    connect();
    ASSERT_TRUE(controller().readConfig());
    ASSERT_TRUE(waitIdle());
    EXPECT_TRUE(writeButton()->isEnabled());
}

TEST_F(SiteWindow, ConnectNumZeroIsShownAndWrittenBackUnchanged)
{
    openSite();
    connectAndRead();
    QComboBox* list = sheet().characterPage()->ui.RtrTime;
    // The STB's value 0 is shown as an entry of its own.
    EXPECT_EQ(list->currentText(), QStringLiteral("0"));
    ASSERT_TRUE(controller().writeConfig());
    ASSERT_TRUE(waitIdle());
    // Writing without a change keeps 0.
    EXPECT_EQ(simBasic().integer("RtrTime"), 0);

    // List index 2 is expected to store 3.
    list->setCurrentIndex(2);
    ASSERT_TRUE(controller().writeConfig());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(simBasic().integer("RtrTime"), 3);
    ASSERT_TRUE(controller().readConfig());
    ASSERT_TRUE(waitIdle());
    EXPECT_EQ(list->currentText(), QStringLiteral("3"));
    // Once the STB's value is a listed one, the extra entry is gone and 5 remain.
    EXPECT_EQ(list->count(), 5); // the STB's own entry is gone once its value is listed
}

TEST_F(SiteWindow, EverySecretIsMaskedWithItsOwnShowToggle)
{
    openSite();
    // Each name in kSecretFields must be a line edit with a toggle action named after it plus
    // "Show".
    for (const char* name : SiteSheet::kSecretFields) {
        auto* field = sheet().findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_TRUE(field) << name;
        auto* toggle = field->findChild<QAction*>(QLatin1String(name) + QStringLiteral("Show"));
        ASSERT_TRUE(toggle) << name;
        EXPECT_EQ(field->echoMode(), QLineEdit::Password) << name;
        // Each trigger flips the echo mode, so two triggers restore the mask.
        toggle->trigger();
        EXPECT_EQ(field->echoMode(), QLineEdit::Normal) << name;
        toggle->trigger();
        EXPECT_EQ(field->echoMode(), QLineEdit::Password) << name;
    }
}

TEST_F(SiteWindow, LastAddressAndFoldersAreRemembered)
{
    openSite();
    connect();
    site->hide();
    // The file now names a different address, yet the reopened window keeps the last address it
    // connected to.
    dir.write(QStringLiteral("selfinfo.ini"), "[Other]\r\nInitIP=10.9.9.9\r\n");
    site->show();
    settle();
    EXPECT_EQ(connectPage()->ui.ipv4Address->text(), QStringLiteral("127.0.0.1"));

    QDir(dir.root()).mkpath(QStringLiteral("loads"));
    QDir(dir.root()).mkpath(QStringLiteral("exports"));
    // Each step loads or exports; startedIn is the folder the dialog opened in. The first two
    // start with no folder; the next two, with no file queued, open where the last load or export
    // left off, each kind keeping its own folder.
    const struct {
        bool load;
        QString file;
        QString startedIn; // the folder the dialog opened in
    } steps[] = {
        {true, dir.path(QStringLiteral("loads/a.ini")), QString()},
        {false, dir.path(QStringLiteral("exports/b.ini")), QString()},
        {true, QString(), dir.path(QStringLiteral("loads"))},
        {false, QString(), dir.path(QStringLiteral("exports"))},
    };
    for (const auto& s : steps) {
        if (!s.file.isEmpty())
            dialogs.files.enqueue(s.file);
        ASSERT_TRUE(s.load ? controller().loadConfig() : controller().exportConfig());
        ASSERT_TRUE(waitIdle());
        // cleanPath makes differences in separators or a trailing slash irrelevant.
        EXPECT_EQ(QDir::cleanPath(dialogs.folders.last()), QDir::cleanPath(s.startedIn)) << s.file.toStdString();
    }
}

TEST_F(SiteWindow, HdcpConnectionIsRememberedWithoutItsPassword)
{
    const QString store = dir.path(QStringLiteral("memory.ini"));
    app->memory.useFile(store);
    app->hdcp.settings.engine = bw::hdcp::Engine::Postgres;
    app->hdcp.settings.host = QStringLiteral("db.line");
    app->hdcp.settings.port = 5433;
    app->hdcp.settings.database = QStringLiteral("keys");
    app->hdcp.settings.user = QStringLiteral("station");
    app->hdcp.settings.password = QStringLiteral("s3cret-pw");
    // The connection is stored in memory.ini, but the password must not appear in the file.
    bw::app::rememberHdcpConnection(*app);
    EXPECT_FALSE(dir.read(QStringLiteral("memory.ini")).contains("s3cret-pw"));

    bw::app::AppContext next(language, dialogs, passwords, dir.root());
    next.memory.useFile(store);
    bw::app::recallHdcpConnection(next);
    bw::hdcp::KeyStoreSettings expected = app->hdcp.settings;
    // Everything but the password must come back.
    expected.password.clear();
    EXPECT_EQ(next.hdcp.settings, expected);
}

TEST_F(SiteWindow, HdcpDialogShowsTheDriversReasonAndKeepsButtonsBesideTheirFields)
{
    // A path in a folder that does not exist, so connecting fails.
    app->hdcp.settings.sqlitePath = dir.path(QStringLiteral("missing-folder/keys.sqlite"));
    bw::RecordingSink sink;
    bw::hdcp::HdcpDialog dialog(app->hdcp, sink);
    dialog.show();
    settle();
    auto* reason = dialog.findChild<QLabel*>(QStringLiteral("failureReasonLabel"));
    ASSERT_TRUE(reason);
    dialog.findChild<QPushButton*>(QStringLiteral("connectButton"))->click();
    settle();
    // The failure sends exactly one message to the sink, and the reason label shows the driver's
    // text.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_FALSE(reason->text().isEmpty());
    EXPECT_TRUE(reason->isVisible());

    auto* keyFile = dialog.findChild<QLineEdit*>(QStringLiteral("keyFileEdit"));
    auto* keyLabel = dialog.findChild<QLabel*>(QStringLiteral("keyFileLabel"));
    ASSERT_TRUE(keyLabel);
    EXPECT_EQ(keyLabel->buddy(), keyFile);
    // A widget's row is its vertical centre in window coordinates.
    const auto row = [](QWidget* w) { return w->mapTo(w->window(), w->rect().center()).y(); };
    // The clear button sits within 4 px of the key-file row, and submit sits below the remarks
    // field.
    EXPECT_NEAR(row(dialog.findChild<QPushButton*>(QStringLiteral("clearButton"))), row(keyFile), 4);
    EXPECT_GT(row(dialog.findChild<QPushButton*>(QStringLiteral("submitButton"))),
        row(dialog.findChild<QLineEdit*>(QStringLiteral("remarksEdit"))));
}
