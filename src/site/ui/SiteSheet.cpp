#include "site/ui/SiteSheet.h"

#include "app/AppContext.h"
#include "app/SecretField.h"
#include "site/ui/BasicPage.h"
#include "site/ui/CharacterPage.h"
#include "site/ui/ConnectPage.h"
#include "site/ui/DrmPage.h"
#include "site/ui/ImsPage.h"
#include "site/ui/SiteController.h"
#include "site/ui/SiteUiTexts.h"
#include "site/ui/VlanPage.h"
#include "site/ui/WlanPage.h"

#include <QEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabBar>

namespace bw::site::ui {
namespace {

// Pages taller than the window scroll instead of squeezing their controls. Unlike a plain
// scroll area it asks for the page's whole size, so the window opens with nothing hidden.
class PageArea : public QScrollArea {
public:
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};

QWidget* scrollable(QWidget* page)
{
    auto* area = new PageArea;
    area->setWidget(page);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

} // namespace

const std::array<const char*, 7> SiteSheet::kSecretFields {
    "systemPassword", "PppoePwd", "DHCPPPw", "ServicePwd", "EncryptionKey", "ACSPassword", "VPPassWord"};

SiteSheet::SiteSheet(app::AppContext& app, QWidget* parent)
    : QTabWidget(parent)
    , m_app(app)
    , m_connect(new ConnectPage(app))
    , m_basic(new BasicPage(app))
    , m_character(new CharacterPage(app))
    , m_wlan(new WlanPage(app))
    , m_vlan(new VlanPage(app))
    , m_drm(new DrmPage(app))
    , m_ims(new ImsPage(app))
{
    setObjectName(QStringLiteral("SiteSheet"));
    m_pages = {m_connect, m_basic, m_character, m_wlan, m_vlan, m_drm, m_ims};
    m_configPages = {m_basic, m_character, m_wlan, m_vlan, m_drm, m_ims};
    for (QWidget* page : m_pages)
        addTab(scrollable(page), QString());
    for (ConfigPage* page : m_configPages)
        page->fitControls();
    for (const char* name : kSecretFields) {
        if (auto* field = findChild<QLineEdit*>(QLatin1String(name)))
            app::maskSecret(*field);
    }
    m_controller = new SiteController(app, *this);
    relabel();
}

// The controller ends its session while the pages it reports to still exist.
SiteSheet::~SiteSheet()
{
    delete m_controller;
}

void SiteSheet::showAll()
{
    for (ConfigPage* page : m_configPages)
        page->showRecords();
}

bool SiteSheet::collectAll()
{
    config::ConfigStore& store = m_app.store;
    // A new provider selects another layout: it starts from the common block edited so far.
    const int supplier = m_drm->chosenSupplier();
    if (config::basicLayoutIndex(supplier) != config::basicLayoutIndex(store.drmSupplier)) {
        const auto common = store.activeBasic().bytes().first(config::kBasicBlockLength);
        const std::vector<uint8_t> block(common.begin(), common.end());
        store.live.basicFor(supplier).assignBytes(block);
    }
    store.drmSupplier = supplier;
    for (ConfigPage* page : m_configPages) {
        if (!page->collectRecords())
            return false;
    }
    // Every other layout gets the common block of the live record (and nothing else).
    const config::Record& live = store.activeBasic();
    for (config::Record& other : store.live.basic) {
        if (&other == &live)
            continue;
        other.clear();
        other.assignBytes(live.bytes().first(config::kBasicBlockLength));
    }
    return true;
}

void SiteSheet::focusRefusedField()
{
    for (ConfigPage* page : m_configPages) {
        // Pages after the refusing one were not collected; the first refusal is the current one.
        if (QWidget* field = page->refusedField()) {
            field->setFocus();
            return;
        }
    }
}

void SiteSheet::setConfigEnabled(bool on)
{
    for (ConfigPage* page : m_configPages)
        page->setConfigEnabled(on);
}

void SiteSheet::showStatus(const QString& text)
{
    m_status = text;
    emit statusChanged(text);
}

QSize SiteSheet::sizeHint() const
{
    // The tab widget asks for its largest page but cuts the tab bar short (scroll arrows).
    return QTabWidget::sizeHint().expandedTo(QSize(tabBar()->sizeHint().width() + 4, 0));
}

void SiteSheet::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QTabWidget::changeEvent(event);
}

void SiteSheet::relabel()
{
    for (int i = 0; i < kPageCount; ++i)
        setTabText(i, siteText(kTabCaptions[i]));
}

} // namespace bw::site::ui
