#include "site/ui/ConfigPage.h"

#include "app/AppContext.h"
#include "site/ui/SiteUiTexts.h"

#include <QEvent>
#include <QLineEdit>

namespace bw::site::ui {

ConfigPage::ConfigPage(app::AppContext& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
}

config::ConfigStore& ConfigPage::store()
{
    return m_app.store;
}

void ConfigPage::showRecords()
{
    showBindings(*this, bindings(), store());
    showRules();
}

bool ConfigPage::collectRecords()
{
    if (QWidget* refused = collectBindings(*this, bindings(), store())) {
        m_app.dialogs.show(Message {kSiteContext, msg::enterInteger, Icon::Warning, {}});
        refused->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(refused))
            edit->selectAll();
        return false;
    }
    collectRules();
    return true;
}

void ConfigPage::setConfigEnabled(bool on)
{
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setEnabled(on);
}

void ConfigPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace bw::site::ui
