/*
 * Base of the configuration pages. showRecords puts the record values into the widgets through the
 * subclass's bindings, then calls its showRules. collectRecords works the other way: it stops at
 * the first refused field, brings that field before the user with a warning, and skips
 * collectRules. A language change is passed on to the subclass's retranslate.
 */
#include "site/ui/ConfigPage.h"

#include "app/AppContext.h"
#include "site/ui/SiteUiTexts.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>

namespace bw::site::ui {
namespace {

// The field's name as the user reads it: its label's text without the trailing colon.
QString fieldName(const QWidget& page, const QWidget& field)
{
    // First looks for a label named after the field plus "Label", then for a label whose buddy is
    // the field, where the last match wins. Otherwise it falls back to the object name.
    const QLabel* label = page.findChild<QLabel*>(field.objectName() + QStringLiteral("Label"));
    if (!label) {
        for (const QLabel* l : page.findChildren<QLabel*>()) {
            if (l->buddy() == &field)
                label = l;
        }
    }
    QString name = label ? label->text() : field.objectName();
    name.remove(u'&');
    name = name.trimmed();
    // Strips both ASCII and full-width colons. For example, "&IP Address：" becomes "IP Address".
    while (name.endsWith(u':') || name.endsWith(u'：'))
        name.chop(1);
    return name.trimmed();
}

// Brings the field in front of the user: its tab chosen, then scrolled into view.
void reveal(QWidget& field)
{
    // Each enclosing tab widget switches to the tab that holds the field, so nested tabs all open.
    for (QWidget* w = field.parentWidget(); w; w = w->parentWidget()) {
        auto* tabs = qobject_cast<QTabWidget*>(w);
        if (!tabs)
            continue;
        for (QWidget* a = field.parentWidget(); a && a != tabs; a = a->parentWidget()) {
            if (tabs->indexOf(a) >= 0)
                tabs->setCurrentWidget(a);
        }
    }
    // Each enclosing scroll area scrolls, the inner ones first.
    for (QWidget* w = field.parentWidget(); w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(w))
            area->ensureWidgetVisible(&field);
    }
}

} // namespace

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
    // A null result means every field was accepted.
    m_refused = collectBindings(*this, bindings(), store());
    if (QWidget* refused = m_refused) {
        reveal(*refused);
        refused->setFocus();
        // The warning names the field as its label shows it.
        m_app.dialogs.show(Message {kSiteContext, msg::enterInteger, Icon::Warning, {fieldName(*this, *refused)}});
        refused->setFocus(); // again: the message box had it
        if (auto* edit = qobject_cast<QLineEdit*>(refused))
            edit->selectAll();
        return false;
    }
    collectRules();
    return true;
}

void ConfigPage::fitControls()
{
    fitNumberFields(*this, allBindings());
    // Gives each list a width of at least three characters and never lowers a larger setting.
    for (QComboBox* list : findChildren<QComboBox*>())
        list->setMinimumContentsLength(qMax(list->minimumContentsLength(), 3));
}

void ConfigPage::setConfigEnabled(bool on)
{
    // Only direct children are switched; nested widgets follow through their parent's enabled
    // state.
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
