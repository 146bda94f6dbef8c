/*
 * Serves as the program's first window: two large tool buttons above two language buttons, in a
 * grid of fixed size. It builds both main windows up front and owns them. Choosing a tool records
 * the mode, hides this dialog and opens that window, and the window's finished signal shows this
 * dialog again. Language buttons set the application language, and relabel, run on each language
 * change, disables the button of the current language. Any ending of this dialog first writes an
 * empty CfgFile to the settings file.
 */
#include "app/ToolChoiceDialog.h"

#include "app/AppContext.h"
#include "app/AppTexts.h"
#include "app/KeyboardRules.h"
#include "app/LocaleLanguage.h"
#include "app/Mnemonic.h"
#include "app/NamedButton.h"
#include "app/ProductionMainWindow.h"
#include "app/SiteMainWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QPushButton>

namespace bw::app {
ToolChoiceDialog::ToolChoiceDialog(AppContext& app, int localeId, QWidget* parent)
    : QDialog(parent)
    , m_app(app)
    , m_productionButton(namedButton("productionButton", this))
    , m_siteButton(namedButton("siteButton", this))
    , m_chineseButton(namedButton("chineseButton", this))
    , m_englishButton(namedButton("englishButton", this))
{
    setObjectName(QStringLiteral("ToolChoiceDialog"));
    setWindowIcon(QIcon(QStringLiteral(":/app/boxwright.png")));
    for (QPushButton* b : {m_productionButton, m_siteButton})
        b->setMinimumSize(240, 56);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 24, 24, 16);
    grid->setVerticalSpacing(14);
    grid->addWidget(m_siteButton, 0, 0, 1, 2);
    grid->addWidget(m_productionButton, 1, 0, 1, 2);
    grid->addWidget(m_chineseButton, 2, 0);
    grid->addWidget(m_englishButton, 2, 1);
    // The fixed-size constraint keeps the dialog at its layout's size hint, so longer translated
    // texts resize the window.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_siteButton, &QPushButton::clicked, this, &ToolChoiceDialog::chooseSite);
    connect(m_productionButton, &QPushButton::clicked, this, &ToolChoiceDialog::chooseProduction);
    connect(m_chineseButton, &QPushButton::clicked, this, &ToolChoiceDialog::chooseChinese);
    connect(m_englishButton, &QPushButton::clicked, this, &ToolChoiceDialog::chooseEnglish);
    installKeyboardRules(*this);

    // Both windows are created once without a parent and kept, so each keeps its state and
    // placement across repeated choices.
    m_site = std::make_unique<SiteMainWindow>(app);
    m_production = std::make_unique<ProductionMainWindow>(app);
    connect(m_site.get(), &QDialog::finished, this, &QWidget::show);
    connect(m_production.get(), &QDialog::finished, this, &QWidget::show);
    // Only the site window forwards an exit request; the production window can only return to this
    // dialog.
    connect(m_site.get(), &SiteMainWindow::exitProgram, this, &ToolChoiceDialog::exitProgram);

    // The starting language comes from the locale identifier before the first relabel, so the
    // first texts already use it.
    m_app.language.set(languageForLocaleId(localeId));
    relabel();
}

ToolChoiceDialog::~ToolChoiceDialog() = default;

void ToolChoiceDialog::chooseSite()
{
    m_app.toolMode = ToolMode::Site;
    hide();
    m_site->open();
}

void ToolChoiceDialog::chooseProduction()
{
    m_app.toolMode = ToolMode::Production;
    hide();
    m_production->open();
}

void ToolChoiceDialog::chooseChinese()
{
    m_app.language.set(Language::Chinese);
}

void ToolChoiceDialog::chooseEnglish()
{
    m_app.language.set(Language::English);
}

void ToolChoiceDialog::done(int result)
{
    // Every ending, whether accepted or rejected, empties CfgFile. The result of the write is
    // ignored.
    m_app.settings.writeCfgFile(QString());
    QDialog::done(result);
}

void ToolChoiceDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QDialog::changeEvent(event);
}

void ToolChoiceDialog::relabel()
{
    const bool chinese = m_app.chinese();
    setWindowTitle(appText(text::toolChoiceTitle));
    m_productionButton->setText(appText(text::productionTool));
    m_siteButton->setText(appText(text::siteTool));
    m_chineseButton->setText(appText(text::chineseButton));
    m_englishButton->setText(QStringLiteral("English"));
    // Only the button for the other language is clickable, so clicking the current language again
    // is impossible.
    m_chineseButton->setEnabled(!chinese);
    m_englishButton->setEnabled(chinese);
    const ButtonKey keys[] = {{m_siteButton, 'S'}, {m_productionButton, 'P'}, {m_chineseButton, 'C'}, {m_englishButton, 'E'}};
    markMnemonics(keys);
}

} // namespace bw::app
