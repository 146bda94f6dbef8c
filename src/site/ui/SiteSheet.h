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
class ConnectPage;
class BasicPage;
class CharacterPage;
class WlanPage;
class VlanPage;
class DrmPage;
class ImsPage;
class SiteController;

class SiteSheet : public QTabWidget {
    Q_OBJECT
public:
    explicit SiteSheet(app::AppContext& app, QWidget* parent = nullptr);
    ~SiteSheet() override;

    static constexpr int kPageCount = 7;
    // The password-like fields: masked alike, each with its show toggle.
    static const std::array<const char*, 7> kSecretFields;
    // The seven page objects in tab order (the language change reaches each of them).
    const std::array<QWidget*, kPageCount>& pages() const { return m_pages; }
    const std::array<ConfigPage*, 6>& configPages() const { return m_configPages; }

    ConnectPage* connectPage() const { return m_connect; }
    BasicPage* basicPage() const { return m_basic; }
    CharacterPage* characterPage() const { return m_character; }
    WlanPage* wlanPage() const { return m_wlan; }
    VlanPage* vlanPage() const { return m_vlan; }
    DrmPage* drmPage() const { return m_drm; }
    ImsPage* imsPage() const { return m_ims; }
    SiteController* controller() const { return m_controller; }

    // Records -> every page.
    void showAll();
    // Every page -> records. False when a page refused a field (message shown, focus on it).
    bool collectAll();
    // After an operation that a refused field stopped: the focus goes back to that field (the
    // window accepted no input while the operation ran).
    void focusRefusedField();
    void setConfigEnabled(bool on);

    // The window's status line: the workflows' last status, in the current language.
    void showStatus(const QString& text);
    const QString& statusText() const { return m_status; }
    // Room for the largest page without scrolling, beside the tab bar.
    QSize sizeHint() const override;

signals:
    void statusChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void relabel();

    app::AppContext& m_app;
    ConnectPage* m_connect;
    BasicPage* m_basic;
    CharacterPage* m_character;
    WlanPage* m_wlan;
    VlanPage* m_vlan;
    DrmPage* m_drm;
    ImsPage* m_ims;
    SiteController* m_controller;
    std::array<QWidget*, kPageCount> m_pages {};
    std::array<ConfigPage*, 6> m_configPages {};
    QString m_status;
};

} // namespace bw::site::ui
