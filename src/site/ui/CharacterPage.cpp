/*
 * Binds the character page to the Basic record. kRows maps each widget to a key, a conversion and,
 * for some rows, a table of values, and the shared show and collect use those rows. Lists built at
 * run time are refilled on retranslation while keeping their selection. showRules and collectRules
 * turn MarketCode and OperatorsCode into the country, province and operator choice and back. The
 * DCP radios and the ACP combo are mirrored both ways in the openDcp and openAcp check boxes.
 */
#include "site/ui/CharacterPage.h"

#include "app/AppContext.h"
#include "site/ui/MarketCodes.h"
#include "site/ui/SiteUiTexts.h"

#include <QSignalBlocker>

namespace bw::site::ui {
namespace {

using K = config::RecordKind;

// Value tables for the rows below. kTvStandards has one value per entry of kVideoModes, in the
// same order, so "480P", the third entry, gets 3.
constexpr int kOffOn[] = {0, 1};
constexpr int kInverted[] = {1, 0};
constexpr int kIgmp[] = {2, 3};
constexpr int kAutoUpdate[] = {30, 99};
constexpr int kDoublePub[] = {99, 30};
// "480P" gets a value of its own (3) instead of sharing 7 with "1080I_SD_EPG".
constexpr int kTvStandards[] = {1, 2, 3, 4, 5, 6, 7};
constexpr int kConnectNums[] = {1, 2, 3, 4, 5};
constexpr int kFecPorts[] = {0, 127};
constexpr int kEpgSizes[] = {1, 2, 4, 6};
constexpr const char* kDhcpAuth[] = {"", "dhcpauth", "sha-1"};
constexpr const char* kVideoModes[] = {"PAL", "NTSC(480I)", "480P", "72OP_HD_EPG", "72OP_SD_EPG", "1080I_HD_EPG", "1080I_SD_EPG"};

// The DCP radio group is bound under the name "checkGroup" and stored as DCPFlag.
const Binding kRows[] = {
    {"Language", K::Basic, "Language", Conv::Index},
    {"TVStandard", K::Basic, "TVStandard", Conv::ValueList, kTvStandards, 1},
    {"aspectratio", K::Basic, "aspectratio", Conv::Index},
    {"RtrTime", K::Basic, "RtrTime", Conv::ValueList, kConnectNums, 1, false, {}, true},
    {"KeyControlTime", K::Basic, "KeyControlTime", Conv::Index},
    {"VendorID", K::Basic, "VendorID", Conv::Index},
    {"DuplexMode", K::Basic, "DuplexMode", Conv::Index},
    {"Qrxmcndplus", K::Basic, "Qrxmcndplus", Conv::Index},
    {"Qrxmcndpre", K::Basic, "Qrxmcndpre", Conv::Text},
    {"Qrxmcndsuf", K::Basic, "Qrxmcndsuf", Conv::Text},
    {"QOSFileFormat", K::Basic, "QOSFileFormat", Conv::Index},
    {"Dhcp125Mode", K::Basic, "Dhcp125Mode", Conv::TextList, {}, 0, false, kDhcpAuth},
    {"ACPFlag", K::Basic, "ACPFlag", Conv::Index},
    {"TrsfForm", K::Basic, "TrsfForm", Conv::Index},
    {"FecPortPlus", K::Basic, "FecPortPlus", Conv::ValueList, kFecPorts},
    {"ArqBurstMode", K::Basic, "ArqBurstMode", Conv::Index},
    {"EPGSizeType", K::Basic, "EPGSizeType", Conv::ValueList, kEpgSizes},
    {"LSRecordTime", K::Basic, "LSRecordTime", Conv::Number},
    {"ScreenProtection", K::Basic, "ScreenProtection", Conv::Number},
    {"UnicastBreakElapse", K::Basic, "UnicastBreakElapse", Conv::Number},
    {"Option60_PT", K::Basic, "Option60_PT", Conv::Text},
    {"checkGroup", K::Basic, "DCPFlag", Conv::Radio},
    {"ucConfigState", K::Basic, "ucConfigState", Conv::Check},
    {"ErrorRecoveryMode", K::Basic, "ErrorRecoveryMode", Conv::Check},
    {"DetectNetFlag", K::Basic, "DetectNetFlag", Conv::Check},
    {"SlowSync", K::Basic, "SlowSync", Conv::Check},
    {"SoftStretchFlag", K::Basic, "SoftStretchFlag", Conv::Check},
    {"ProxyFlag", K::Basic, "ProxyFlag", Conv::Check},
    {"AcceptCookie", K::Basic, "AcceptCookie", Conv::Check, kAutoUpdate},
    {"ConTimeout", K::Basic, "ConTimeout", Conv::Check, kDoublePub},
    {"NetLoopTest", K::Basic, "NetLoopTest", Conv::Check},
    {"MD5EncodeFlag", K::Basic, "MD5EncodeFlag", Conv::Check},
    {"EraseLastFrame", K::Basic, "EraseLastFrame", Conv::Check},
    {"LSPriority", K::Basic, "LSPriority", Conv::Check},
    {"IgmpVersion", K::Basic, "IgmpVersion", Conv::Check, kIgmp},
    {"X_MSG_SwitchCfg", K::Basic, "X_MSG_SwitchCfg", Conv::Check},
    {"SegmentPlay", K::Basic, "SegmentPlay", Conv::Check},
    {"QosMon", K::Basic, "QosMon", Conv::Check},
    {"DisableDHCPCheckMac", K::Basic, "DisableDHCPCheckMac", Conv::Check, kInverted},
    {"AC3OutputMode", K::Basic, "AC3OutputMode", Conv::Check, kOffOn},
    {"LocalplaySupplier", K::Basic, "LocalplaySupplier", Conv::Check, kOffOn},
    {"EnableScreenSaver", K::Basic, "EnableScreenSaver", Conv::Check},
    {"NoFEC", K::Basic, "NoFEC", Conv::Check, kInverted},
    {"DisableFlickerFilter", K::Basic, "DisableFlickerFilter", Conv::Check, kInverted},
    {"AudioTrackLocalProc", K::Basic, "AudioTrackLocalProc", Conv::Check},
    {"DvrSTB", K::Basic, "DvrSTB", Conv::Check},
};

// Keeps the old index when it is still in range, otherwise sets none. For example, index 5 with
// three new entries gives -1. Index changes during the refill are blocked.
void refill(QComboBox* box, const QStringList& entries)
{
    const QSignalBlocker block(box);
    const int index = box->currentIndex();
    box->clear();
    box->addItems(entries);
    box->setCurrentIndex(index < box->count() ? index : -1);
}

} // namespace

CharacterPage::CharacterPage(app::AppContext& app, QWidget* parent)
    : ConfigPage(app, parent)
{
    ui.setupUi(this);
    // Fills the run-time lists before the signals are connected, so filling them triggers none of
    // the handlers.
    fillRunTimeLists();
    connect(ui.country, &QComboBox::activated, this, &CharacterPage::chooseCountry);
    // Unchecking chooses "close". Checking while "close" is on chooses the plain open radio, and
    // an open radio already chosen, such as HDCP, is kept.
    connect(ui.openDcp, &QCheckBox::clicked, this, [this](bool on) {
        if (!on)
            ui.closeDcp->setChecked(true);
        else if (ui.closeDcp->isChecked())
            ui.openDcpRadio->setChecked(true);
    });
    // toggled fires for each radio whose state changes, so the check box follows every change,
    // including changes made while showing records.
    for (QRadioButton* r : {ui.closeDcp, ui.openDcpRadio, ui.openDcpHdcp})
        connect(r, &QRadioButton::toggled, this, &CharacterPage::syncDcpCheck);
    connect(ui.openAcp, &QCheckBox::clicked, this, [this](bool on) {
        // ACP index 0 means off. Turning it on from 0 or from no selection picks 1, and a higher
        // index already chosen is kept.
        if (!on)
            ui.ACPFlag->setCurrentIndex(0);
        else if (ui.ACPFlag->currentIndex() <= 0)
            ui.ACPFlag->setCurrentIndex(1);
    });
    // currentIndexChanged also fires on changes made in code, so showing a record updates the
    // check box too.
    connect(ui.ACPFlag, &QComboBox::currentIndexChanged, this, &CharacterPage::syncAcpCheck);
}

std::span<const Binding> CharacterPage::bindings() const
{
    return kRows;
}

void CharacterPage::fillRunTimeLists()
{
    QStringList languages;
    for (const char* l : kLanguages)
        languages << siteText(l, kLanguageDisambiguation);
    refill(ui.Language, languages);
    QStringList modes;
    for (const char* m : kVideoModes)
        modes << QString::fromLatin1(m);
    refill(ui.TVStandard, modes);
    QStringList sleep {siteText(kSleepDisabled)};
    // The sleep list has 24 entries: the disabled entry, then 1 to 23 hours.
    for (int h = 1; h <= 23; ++h)
        sleep << siteText(kSleepHours).arg(h);
    refill(ui.KeyControlTime, sleep);
    QStringList countries;
    for (const char* c : kCountries)
        countries << siteText(c);
    refill(ui.country, countries);
    QStringList provinces;
    for (const char* p : kProvinces)
        provinces << siteText(p);
    refill(ui.province, provinces);
    // Only China has provinces; for any other country the province list stays filled but disabled.
    ui.province->setEnabled(ui.country->currentIndex() == kChina);
    refill(ui.operatorList, operatorsOf(ui.country->currentIndex()));
}

void CharacterPage::chooseCountry(int country)
{
    // Set explicitly because showRules calls this as well, not only the user's activation.
    ui.country->setCurrentIndex(country);
    ui.province->setEnabled(country == kChina);
    // A new country resets the province to the first entry for China and to none otherwise, and
    // the operator to the first entry.
    ui.province->setCurrentIndex(country == kChina ? 0 : -1);
    refill(ui.operatorList, operatorsOf(country));
    ui.operatorList->setCurrentIndex(0);
}

void CharacterPage::syncDcpCheck()
{
    ui.openDcp->setChecked(!ui.closeDcp->isChecked());
}

void CharacterPage::syncAcpCheck()
{
    ui.openAcp->setChecked(ui.ACPFlag->currentIndex() > 0);
}

void CharacterPage::showRules()
{
    const config::Record& basic = store().activeBasic();
    const MarketChoice choice = marketChoiceOf(basic.text("MarketCode"), int(basic.integer("OperatorsCode")));
    ui.country->setCurrentIndex(choice.country);
    // chooseCountry resets the province and the operator, so the decoded ones are set after it.
    chooseCountry(choice.country);
    ui.province->setCurrentIndex(choice.country == kChina ? choice.province : -1);
    ui.operatorList->setCurrentIndex(choice.operatorIndex);
    syncDcpCheck();
    // A bound value equal to the old one emits no signal, so both check boxes are synced
    // explicitly here.
    syncAcpCheck();
}

void CharacterPage::collectRules()
{
    config::Record& basic = store().activeBasic();
    // qMax maps "nothing chosen" (-1) to 0. For example, with no operator chosen, OperatorsCode is
    // stored as 0.
    const int country = qMax(0, ui.country->currentIndex());
    basic.setText("MarketCode", marketCodeOf(country, qMax(0, ui.province->currentIndex())));
    basic.setInteger("OperatorsCode", qMax(0, ui.operatorList->currentIndex()));
}

void CharacterPage::retranslate()
{
    ui.retranslateUi(this);
    // Rebuilds the translated lists after the designer texts are reset, keeping each selection
    // through refill.
    fillRunTimeLists();
}

} // namespace bw::site::ui
