/*
 * Builds a password prompt from a masked line edit above OK and Cancel buttons. OK runs confirm(),
 * which accepts only when the typed text equals kUpgradePassword; Cancel rejects directly.
 */
#include "production/ui/UpgradePasswordDialog.h"

#include "app/AppTexts.h"
#include "app/Dialogs.h"
#include "app/StandardButtons.h"
#include "production/station/MtdUpgrade.h"
#include "production/station/StationTexts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace bw::production::ui {

UpgradePasswordDialog::UpgradePasswordDialog(app::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("UpgradePasswordDialog"));
    setWindowTitle(QCoreApplication::translate(station_text::kContext, station_text::UpdateMtd));
    m_password->setObjectName(QStringLiteral("upgradePassword"));
    m_password->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    app::nameStandardButtons(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(station_text::MtdPasswordPrompt), this));
    layout->addWidget(m_password);
    layout->addWidget(buttons);
    // OK goes through confirm() rather than straight to accept(), so a wrong entry cannot close
    // the dialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &UpgradePasswordDialog::confirm);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void UpgradePasswordDialog::confirm()
{
    if (m_password->text() == QLatin1String(kUpgradePassword)) {
        accept();
        return;
    }
    // On a mismatch the error goes through the shared Dialogs, then the field is emptied and
    // refocused so the user can retype at once.
    m_dialogs.show(app::message(app::msg::errorPassword, Icon::Error));
    m_password->clear();
    m_password->setFocus();
}

} // namespace bw::production::ui
