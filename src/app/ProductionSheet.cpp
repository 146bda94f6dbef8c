#include "app/ProductionSheet.h"

#include "app/AppTexts.h"

#include <QEvent>
#include <QLabel>
#include <QTabBar>

namespace bw::app {

ProductionSheet::ProductionSheet(QWidget* parent)
    : QTabWidget(parent)
{
    setObjectName(QStringLiteral("ProductionSheet"));
    for (int i = 0; i < 2; ++i) {
        m_notices[i] = new QLabel(this);
        m_notices[i]->setObjectName(QStringLiteral("stationPagesMissing"));
        m_notices[i]->setAlignment(Qt::AlignCenter);
        m_notices[i]->setWordWrap(true);
        addTab(m_notices[i], QString());
    }
    relabel();
}

void ProductionSheet::setStationPage(int tab, QWidget* page)
{
    const QString caption = tabText(tab);
    removeTab(tab);
    insertTab(tab, page, caption);
    delete m_notices[tab];
    m_notices[tab] = nullptr;
}

QSize ProductionSheet::sizeHint() const
{
    // A station needs room for its pages even while a tab only holds its notice.
    return QTabWidget::sizeHint().expandedTo(QSize(qMax(tabBar()->sizeHint().width() + 4, 800), 560));
}

// A word-wrapped notice would otherwise shrink the window to one line of text.
int ProductionSheet::heightForWidth(int width) const
{
    return qMax(QTabWidget::heightForWidth(width), sizeHint().height());
}

void ProductionSheet::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QTabWidget::changeEvent(event);
}

void ProductionSheet::relabel()
{
    setTabText(0, appText(text::overallTest));
    setTabText(1, appText(text::additionalFeatures));
    for (QLabel* notice : m_notices) {
        if (notice)
            notice->setText(appText(text::stationPagesMissing));
    }
}

} // namespace bw::app
