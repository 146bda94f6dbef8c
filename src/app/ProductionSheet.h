#pragma once
// The production tool's property sheet with its two tabs, " Overall Test " and
// " Additional Features ". The station pages that fill them come with the production work;
// until then each tab says so.
#include <QTabWidget>

class QLabel;

namespace bw::app {

class ProductionSheet : public QTabWidget {
    Q_OBJECT
public:
    explicit ProductionSheet(QWidget* parent = nullptr);

    // Puts a station page in place of a tab's notice (0: overall test, 1: additional features).
    void setStationPage(int tab, QWidget* page);
    // The largest page beside the whole tab bar (no scroll arrows at the natural size).
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void relabel();
    QLabel* m_notices[2];
};

} // namespace bw::app
