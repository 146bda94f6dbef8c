#pragma once
// Asks for the partition upgrade's password. A wrong password says so and keeps the dialog
// open; exec() returns 1 only for the right one.
#include <QDialog>

class QLineEdit;

namespace bw::app {
class Dialogs;
}

namespace bw::production::ui {

class UpgradePasswordDialog : public QDialog {
    Q_OBJECT
public:
    UpgradePasswordDialog(app::Dialogs& dialogs, QWidget* parent = nullptr);
    QLineEdit* passwordField() const { return m_password; }
    void confirm();

private:
    app::Dialogs& m_dialogs;
    QLineEdit* m_password;
};

} // namespace bw::production::ui
