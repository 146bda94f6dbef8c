#pragma once
// A configuration page of the site sheet: its form, its binding table, and the exchange in
// both directions (show: records -> controls; collect: controls -> records).
#include "site/ui/FieldBinding.h"

#include <QPointer>
#include <QWidget>

namespace bw::app {
struct AppContext;
}

namespace bw::site::ui {

class ConfigPage : public QWidget {
    Q_OBJECT
public:
    ConfigPage(app::AppContext& app, QWidget* parent);

    void showRecords();
    // False when a field was refused (its message shown and the focus put on it).
    bool collectRecords();
    // The field the last collect refused, if any.
    QWidget* refusedField() const { return m_refused; }
    // Enables or disables the configuration controls as a group.
    virtual void setConfigEnabled(bool on);
    // Number fields as wide as their digits, lists wide enough to read and hit.
    void fitControls();

protected:
    virtual std::span<const Binding> bindings() const = 0;
    // Every row the page may bind (a page may leave rows out while they do not apply).
    virtual std::span<const Binding> allBindings() const { return bindings(); }
    // The page's special rules, after the table's rows.
    virtual void showRules() { }
    virtual void collectRules() { }
    // Labels from the form, then the lists the page builds itself.
    virtual void retranslate() = 0;
    void changeEvent(QEvent* event) override;

    config::ConfigStore& store();
    app::AppContext& m_app;

private:
    QPointer<QWidget> m_refused;
};

} // namespace bw::site::ui
