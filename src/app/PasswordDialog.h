#pragma once
// The login password dialog of the production tool: a login view and a modify view.
// exec() returns 1 when the login password was right (LoggedIn).
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace bw::app {

struct AppContext;

class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    explicit PasswordDialog(AppContext& app, QWidget* parent = nullptr);

    bool loggedIn() const { return m_loggedIn; }
    bool modifyViewShown() const;

    // The OK button: log in, or store the new password in the modify view.
    void confirm();
    void showModifyView();
    void showLoginView();

protected:
    void changeEvent(QEvent* event) override;

private:
    void login();
    void modify();
    void relabel();

    AppContext& m_app;
    QString m_stored;
    bool m_loggedIn = false;
    QStackedWidget* m_views;
    QLabel* m_loginLabel;
    QLabel* m_limitLabel;
    QLabel* m_oldLabel;
    QLabel* m_newLabel;
    QLabel* m_againLabel;
    QLineEdit* m_login;
    QLineEdit* m_old;
    QLineEdit* m_new;
    QLineEdit* m_again;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QPushButton* m_modify;
};

} // namespace bw::app
