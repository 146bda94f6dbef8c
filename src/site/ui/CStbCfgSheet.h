#pragma once
// The site tool's property sheet: the connect page and the six configuration pages, in tab
// order, each relabelled with its caption when the language changes.
#include <QTabWidget>
#include <array>

namespace bw::app {
struct AppContext;
}

namespace bw::site::ui {

class CStbCfgSheet : public QTabWidget {
    Q_OBJECT
public:
    explicit CStbCfgSheet(app::AppContext& app, QWidget* parent = nullptr);

    static constexpr int kPageCount = 7;
    // The seven page objects in tab order (the language switch walks them).
    const std::array<QWidget*, kPageCount>& pages() const { return m_pages; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void relabel();

    std::array<QWidget*, kPageCount> m_pages{};
};

} // namespace bw::site::ui
