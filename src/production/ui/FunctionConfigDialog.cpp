/*
 * Shows a FunctionConfig as check boxes and reads it back with config(). OK and Save both run
 * checkFunctionConfig first and show its refusal instead of going on. Save passes the config's
 * toTestId bytes to the save function and reports the result, leaving the dialog open. relabel
 * sets the item captions and button keys, and runs again on each language change.
 */
#include "production/ui/FunctionConfigDialog.h"

#include "app/Dialogs.h"
#include "app/Mnemonic.h"
#include "app/StandardButtons.h"
#include "production/BoardTestTexts.h"

#include <QEvent>

namespace bw::production::ui {

FunctionConfigDialog::FunctionConfigDialog(
    const FunctionConfig& current, app::Dialogs& dialogs, std::function<bool(const QByteArray&)> save, QWidget* parent)
    : QDialog(parent)
    , m_dialogs(dialogs)
    , m_save(std::move(save))
{
    ui.setupUi(this);
    ui.shutDown->setVisible(false); // kept in the stored value, never offered
    relabel();
    setConfig(current);
    connect(ui.buttonBox, &QDialogButtonBox::accepted, this, &FunctionConfigDialog::accept);
    connect(ui.buttonBox, &QDialogButtonBox::rejected, this, &FunctionConfigDialog::reject);
    connect(ui.saveButton, &QPushButton::clicked, this, &FunctionConfigDialog::save);
    // The open and close choices apply only while switching the WLAN is selected.
    connect(ui.switchWifi, &QCheckBox::toggled, this, [this](bool on) {
        ui.openWifi->setEnabled(on);
        ui.closeWifi->setEnabled(on);
    });
}

std::array<QCheckBox*, 12> FunctionConfigDialog::items() const
{
    // Box n is stored as items[n - 1].
    return {ui.item1, ui.item2, ui.item3, ui.item4, ui.item5, ui.item6, ui.item7, ui.item8, ui.item9, ui.item10, ui.item11,
        ui.item12};
}

FunctionConfig FunctionConfigDialog::config() const
{
    FunctionConfig c;
    c.config = ui.config->isChecked();
    c.rebootCheck = ui.rebootCheck->isChecked();
    c.switchWifi = ui.switchWifi->isChecked();
    // WLAN counts as open unless close is ticked.
    c.openWifi = !ui.closeWifi->isChecked();
    c.webAudioVideo = ui.webAudioVideo->isChecked();
    c.stbTest = ui.stbTest->isChecked();
    const auto boxes = items();
    for (size_t i = 0; i < boxes.size(); ++i)
        c.items[i] = boxes[i]->isChecked();
    c.keyByKey = ui.keyByKey->isChecked();
    c.shutDown = ui.shutDown->isChecked();
    return c;
}

void FunctionConfigDialog::setConfig(const FunctionConfig& c)
{
    ui.config->setChecked(c.config);
    ui.rebootCheck->setChecked(c.rebootCheck);
    ui.switchWifi->setChecked(c.switchWifi);
    ui.openWifi->setChecked(c.openWifi);
    ui.closeWifi->setChecked(!c.openWifi);
    // Set directly, since setChecked with an unchanged value emits no toggled.
    ui.openWifi->setEnabled(c.switchWifi);
    ui.closeWifi->setEnabled(c.switchWifi);
    ui.webAudioVideo->setChecked(c.webAudioVideo);
    ui.stbTest->setChecked(c.stbTest);
    const auto boxes = items();
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(c.items[i]);
    ui.keyByKey->setChecked(c.keyByKey);
    ui.shutDown->setChecked(c.shutDown);
}

bool FunctionConfigDialog::refused(const FunctionConfig& c)
{
    if (const auto refusal = checkFunctionConfig(c)) {
        m_dialogs.show(*refusal);
        return true;
    }
    return false;
}

void FunctionConfigDialog::accept()
{
    // The dialog closes with OK only when the config passes.
    if (!refused(config()))
        QDialog::accept();
}

void FunctionConfigDialog::save()
{
    const FunctionConfig c = config();
    if (refused(c))
        return;
    // No save function counts as a failed save.
    const bool saved = m_save && m_save(c.toTestId());
    m_dialogs.show(Message {
        boardtexts::kContext, saved ? boardtexts::kSaved : boardtexts::kSaveFailed, saved ? Icon::Information : Icon::Error});
}

void FunctionConfigDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        relabel();
    }
    QDialog::changeEvent(event);
}

void FunctionConfigDialog::relabel()
{
    const auto boxes = items();
    // The item captions come from boardtexts at run time, so they are set again after
    // retranslateUi.
    for (size_t i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(QCoreApplication::translate(boardtexts::kContext, boardtexts::kItemCaptions[i]));
    const app::ButtonKey keys[] = {{ui.saveButton, 'S'}};
    app::markMnemonics(keys);
    app::nameStandardButtons(ui.buttonBox);
}

} // namespace bw::production::ui
