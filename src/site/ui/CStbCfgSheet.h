#pragma once
// The site tool's property sheet: the connect page and the six configuration pages in tab
// order. Show and collect run over all six pages; the collect applies the chosen DRM provider
// first and shares the common block with every other layout last.
#include <QTabWidget>
#include <array>

namespace bw::app {
struct AppContext;
}

namespace bw::site::ui {

class ConfigPage;
class CConnectPage;
class CConfigInfoPage;
class CConfigInfoSpecialPage;
class CConfigInfoWlanPage;
class CConfigVlanPage;
class CConfigInfoDRMPage;
class CConfigInfoVFPage;
class SiteController;

class CStbCfgSheet : public QTabWidget {
    Q_OBJECT
public:
    explicit CStbCfgSheet(app::AppContext& app, QWidget* parent = nullptr);
    ~CStbCfgSheet() override;

    static constexpr int kPageCount = 7;
    // The seven page objects in tab order (the language change reaches each of them).
    const std::array<QWidget*, kPageCount>& pages() const { return m_pages; }
    const std::array<ConfigPage*, 6>& configPages() const { return m_configPages; }

    CConnectPage* connectPage() const { return m_connect; }
    CConfigInfoPage* basicPage() const { return m_basic; }
    CConfigInfoSpecialPage* characterPage() const { return m_character; }
    CConfigInfoWlanPage* wlanPage() const { return m_wlan; }
    CConfigVlanPage* vlanPage() const { return m_vlan; }
    CConfigInfoDRMPage* drmPage() const { return m_drm; }
    CConfigInfoVFPage* imsPage() const { return m_ims; }
    SiteController* controller() const { return m_controller; }

    // Records -> every page.
    void showAll();
    // Every page -> records. False when a page refused a field (message shown, focus on it).
    bool collectAll();
    void setConfigEnabled(bool on);

protected:
    void changeEvent(QEvent* event) override;

private:
    void relabel();

    app::AppContext& m_app;
    CConnectPage* m_connect;
    CConfigInfoPage* m_basic;
    CConfigInfoSpecialPage* m_character;
    CConfigInfoWlanPage* m_wlan;
    CConfigVlanPage* m_vlan;
    CConfigInfoDRMPage* m_drm;
    CConfigInfoVFPage* m_ims;
    SiteController* m_controller;
    std::array<QWidget*, kPageCount> m_pages {};
    std::array<ConfigPage*, 6> m_configPages {};
};

} // namespace bw::site::ui
