/*
 * Builds a tabbed dialog over three configuration pages and fills each from its records at
 * construction. On OK, take collects every page in tab order and the dialog closes only when all
 * succeed; Cancel rejects without collecting anything.
 */
#include "production/ui/LineConfigDialog.h"

#include "app/StandardButtons.h"
#include "production/ui/CousinPages.h"

#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bw::production::ui {

LineConfigDialog::LineConfigDialog(app::AppContext& app, QWidget* parent)
    : QDialog(parent)
    , m_tabs(new QTabWidget(this))
    , m_wlan(new ProductionWlanPage(app))
    , m_drm(new ProductionDrmPage(app))
    , m_ims(new ProductionImsPage(app))
{
    setObjectName(QStringLiteral("LineConfigDialog"));
    setWindowTitle(QCoreApplication::translate("ConfigurationPage", "Line Config"));
    m_tabs->addTab(m_wlan, m_wlan->windowTitle());
    m_tabs->addTab(m_drm, m_drm->windowTitle());
    m_tabs->addTab(m_ims, m_ims->windowTitle());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    app::nameStandardButtons(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (take())
            accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Each page loads its current records before the dialog is shown, so the operator starts from
    // the values already in the line configuration.
    for (site::ui::ConfigPage* page : {static_cast<site::ui::ConfigPage*>(m_wlan), static_cast<site::ui::ConfigPage*>(m_drm),
             static_cast<site::ui::ConfigPage*>(m_ims)})
        page->showRecords();
}

bool LineConfigDialog::take()
{
    for (int i = 0; i < m_tabs->count(); ++i) {
        auto* page = static_cast<site::ui::ConfigPage*>(m_tabs->widget(i));
        // The first page that refuses stops the walk and is brought to the front, so later pages
        // are not collected and the operator sees where to correct. The cast holds because the
        // constructor adds only these three ConfigPage tabs.
        if (!page->collectRecords()) {
            m_tabs->setCurrentIndex(i);
            return false;
        }
    }
    return true;
}

} // namespace bw::production::ui
