/*
 * Runs the login and password-change dialog over the password store held in AppContext. The
 * constructor reads the stored password once into m_stored and stacks two views, login at index 0
 * and modify at index 1. OK, and Enter in the login field, go to confirm, which dispatches on the
 * visible view. Cancel leaves the modify view for the login view and closes the dialog only from
 * the login view. A right login ends the dialog with 1; a stored change updates m_stored, so the
 * next login in the same dialog compares with the new value.
 */
#include "app/PasswordDialog.h"

#include "app/AppContext.h"
#include "app/AppTexts.h"
#include "app/NamedButton.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace bw::app {
namespace {

QLineEdit* passwordField(const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    // 11 characters and the terminating zero fill the stored value's 12 bytes.
    edit->setMaxLength(kPasswordBytes - 1);
    return edit;
}

} // namespace

PasswordDialog::PasswordDialog(AppContext& app, QWidget* parent)
    : QDialog(parent)
    , m_app(app)
    , m_views(new QStackedWidget(this))
    , m_loginLabel(new QLabel(this))
    , m_limitLabel(new QLabel(this))
    , m_oldLabel(new QLabel(this))
    , m_newLabel(new QLabel(this))
    , m_againLabel(new QLabel(this))
    , m_login(passwordField("loginPassword", this))
    , m_old(passwordField("oldPassword", this))
    , m_new(passwordField("newPassword", this))
    , m_again(passwordField("newPasswordAgain", this))
    , m_ok(namedButton("okButton", this))
    , m_cancel(namedButton("cancelButton", this))
    , m_modify(namedButton("modifyButton", this))
{
    setObjectName(QStringLiteral("PasswordDialog"));
    // Read once for the dialog's life; read() may also store the default when the value is missing
    // or too long.
    m_stored = m_app.passwords.read();

    auto* loginView = new QWidget(m_views);
    auto* loginForm = new QFormLayout(loginView);
    loginForm->addRow(m_loginLabel, m_login);
    // The empty label places the limit note under the login field rather than beside a caption.
    loginForm->addRow(QString(), m_limitLabel);
    auto* modifyView = new QWidget(m_views);
    auto* modifyForm = new QFormLayout(modifyView);
    modifyForm->addRow(m_oldLabel, m_old);
    modifyForm->addRow(m_newLabel, m_new);
    modifyForm->addRow(m_againLabel, m_again);
    m_views->addWidget(loginView);
    m_views->addWidget(modifyView);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_modify);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_views);
    layout->addLayout(buttons);

    // Only the login field is wired to Enter; the modify view's fields are not.
    connect(m_login, &QLineEdit::returnPressed, this, &PasswordDialog::confirm);
    connect(m_ok, &QPushButton::clicked, this, &PasswordDialog::confirm);
    connect(m_modify, &QPushButton::clicked, this, &PasswordDialog::showModifyView);
    // Cancel backs out one level: from modify to login, and from login out of the dialog.
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (modifyViewShown())
            showLoginView();
        else
            reject();
    });
    relabel();
}

bool PasswordDialog::modifyViewShown() const
{
    // Index 1 is the modify view because it was the second widget added.
    return m_views->currentIndex() == 1;
}

void PasswordDialog::showModifyView()
{
    // The fields are cleared so a previous attempt's text never reappears on the next visit.
    m_old->clear();
    m_new->clear();
    m_again->clear();
    m_views->setCurrentIndex(1);
    // Modify is disabled while its view is shown and enabled again by showLoginView.
    m_modify->setEnabled(false);
    m_old->setFocus();
}

void PasswordDialog::showLoginView()
{
    m_views->setCurrentIndex(0);
    m_modify->setEnabled(true);
    m_login->setFocus();
}

void PasswordDialog::confirm()
{
    if (modifyViewShown())
        modify();
    else
        login();
}

void PasswordDialog::login()
{
    // Same length and same characters; two empty texts are equal too.
    m_loggedIn = m_login->text() == m_stored;
    if (m_loggedIn) {
        // done(1) makes exec() return 1; the main window also checks loggedIn(), so both must
        // agree.
        done(1);
        return;
    }
    m_app.dialogs.show(message(msg::errorPassword, Icon::Error));
    // After a wrong password the field is emptied and refocused for the next try.
    m_login->clear();
    m_login->setFocus();
}

void PasswordDialog::modify()
{
    // The old password is checked against the cached m_stored, not re-read from the store.
    if (m_old->text() != m_stored) {
        m_app.dialogs.show(message(msg::oldPasswordWrong, Icon::Error));
        m_old->setFocus();
        return;
    }
    if (m_new->text() != m_again->text()) {
        m_app.dialogs.show(message(msg::newPasswordInconsistent, Icon::Error));
        // Only the repeat is cleared; the new password stays for the user to retype the repeat.
        m_again->clear();
        m_new->setFocus();
        return;
    }
    if (!m_app.passwords.write(m_new->text()))
        return; // the old value stays; nothing was stored, so nothing is announced
    // The cache follows the store only after the write succeeded.
    m_stored = m_new->text();
    m_app.dialogs.show(message(msg::passwordModified, Icon::Information));
    // Back in the login view the user logs in with the new password.
    showLoginView();
}

void PasswordDialog::changeEvent(QEvent* event)
{
    // Texts are rebuilt on a language change before the base class handles the event.
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QDialog::changeEvent(event);
}

void PasswordDialog::relabel()
{
    setWindowTitle(appText(text::passwordTitle));
    m_loginLabel->setText(appText(text::loginPassword));
    m_limitLabel->setText(appText(text::twelveCharacters));
    m_oldLabel->setText(appText(text::oldPassword));
    m_newLabel->setText(appText(text::newPassword));
    m_againLabel->setText(appText(text::newPasswordAgain));
    m_ok->setText(appText(text::ok));
    m_cancel->setText(appText(text::cancel));
    m_modify->setText(appText(text::modifyPassword));
}

} // namespace bw::app
