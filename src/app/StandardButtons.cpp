#include "app/StandardButtons.h"

#include "app/AppTexts.h"
#include "app/Mnemonic.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace bw::app {

// The box's own OK and Cancel are replaced once by buttons of the same roles: the box renames
// its standard buttons to Qt's English on every language change, after the dialog has
// relabelled them. Ours keep the name we give; `accepted` and `rejected` work as before.
void nameStandardButtons(QDialogButtonBox* box)
{
    const struct {
        QDialogButtonBox::StandardButton standard;
        QDialogButtonBox::ButtonRole role;
        const char* name;
        const char* text;
        char key;
    } kinds[] = {
        {QDialogButtonBox::Ok, QDialogButtonBox::AcceptRole, "okButton", text::ok, 'O'},
        {QDialogButtonBox::Cancel, QDialogButtonBox::RejectRole, "cancelButton", text::cancel, 'C'},
    };
    for (const auto& kind : kinds) {
        auto* button = box->findChild<QPushButton*>(QLatin1String(kind.name));
        if (!button) {
            if (!box->standardButtons().testFlag(kind.standard))
                continue;
            box->setStandardButtons(box->standardButtons() & ~kind.standard);
            button = box->addButton(QString(), kind.role);
            button->setObjectName(QLatin1String(kind.name));
        }
        button->setText(withMnemonic(appText(kind.text).trimmed(), kind.key));
    }
}

} // namespace bw::app
