#pragma once
// "Function Config": the steps and test items of the station, behind the login. OK keeps the
// selection for this session after its two checks; "保存配置" also stores it as "testId".
#include "production/FunctionConfig.h"
#include "ui_FunctionConfigDialog.h"

#include <QDialog>
#include <array>
#include <functional>

namespace bw::app {
class Dialogs;
}

namespace bw::production::ui {

class FunctionConfigDialog : public QDialog {
    Q_OBJECT
public:
    // `save` stores the 20 bytes and says whether that worked.
    FunctionConfigDialog(const FunctionConfig& current, app::Dialogs& dialogs, std::function<bool(const QByteArray&)> save,
        QWidget* parent = nullptr);
    Ui::FunctionConfigDialog ui;

    FunctionConfig config() const;
    void setConfig(const FunctionConfig& config);
    void accept() override;
    void save();

protected:
    void changeEvent(QEvent* event) override;

private:
    void relabel();
    bool refused(const FunctionConfig& config);
    std::array<QCheckBox*, 12> items() const;

    app::Dialogs& m_dialogs;
    std::function<bool(const QByteArray&)> m_save;
};

} // namespace bw::production::ui
