#pragma once
// The line's configuration beyond the station page: the WLAN and Tr069, DRM and videophone
// pages over the imported line configuration. "OK" takes the edits into it (the next boxes
// get them); "Cancel" leaves it as it was.
#include <QDialog>

class QTabWidget;

namespace bw::app {
struct AppContext;
}

namespace bw::production::ui {

class ProductionWlanPage;
class ProductionDrmPage;
class ProductionImsPage;

class LineConfigDialog : public QDialog {
    Q_OBJECT
public:
    explicit LineConfigDialog(app::AppContext& app, QWidget* parent = nullptr);
    ProductionWlanPage* wlanPage() const { return m_wlan; }
    ProductionDrmPage* drmPage() const { return m_drm; }
    ProductionImsPage* imsPage() const { return m_ims; }
    QTabWidget* tabs() const { return m_tabs; }
    // Collects every page; false (the dialog stays open) when a field was refused.
    bool take();

private:
    QTabWidget* m_tabs;
    ProductionWlanPage* m_wlan;
    ProductionDrmPage* m_drm;
    ProductionImsPage* m_ims;
};

} // namespace bw::production::ui
