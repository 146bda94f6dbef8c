/*
 * Builds seven empty tabs, owned by the sheet, and takes their captions from kTabCaptions in the
 * current language, again on every language change.
 */
#include "site/ui/CStbCfgSheet.h"

#include "site/ui/SiteUiTexts.h"

#include <QEvent>

namespace bw::site::ui {

CStbCfgSheet::CStbCfgSheet(app::AppContext& app, QWidget* parent)
    : QTabWidget(parent)
{
    (void)app;
    setObjectName(QStringLiteral("CStbCfgSheet"));
    for (int i = 0; i < kPageCount; ++i) {
        // The index in m_pages matches the tab index, which relabel relies on when it sets each
        // caption.
        m_pages[i] = new QWidget(this);
        addTab(m_pages[i], QString());
    }
    relabel();
}

void CStbCfgSheet::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QTabWidget::changeEvent(event);
}

void CStbCfgSheet::relabel()
{
    for (int i = 0; i < kPageCount; ++i)
        setTabText(i, siteText(kTabCaptions[i]));
}

} // namespace bw::site::ui
