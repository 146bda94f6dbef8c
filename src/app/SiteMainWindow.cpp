/*
 * Builds the site tool's window: a menu bar with about and language entries, the site sheet as the
 * body, and a bottom row holding a busy bar, a status line and an exit button. The sheet's
 * statusChanged signal feeds the status line, and its controller's runner drives setBusy. Every
 * non-spontaneous show clears the stored records, rereads the settings file and resets the sheet.
 * Closing or exiting asks first and disconnects the STB. Texts come from relabel, which runs at
 * construction, at each opening and on each language change.
 */
#include "app/SiteMainWindow.h"

#include "app/AppContext.h"
#include "app/AppTexts.h"
#include "app/KeyboardRules.h"
#include "app/Mnemonic.h"
#include "app/OperationRunner.h"
#include "app/WindowPlacement.h"
#include "site/ui/ConnectPage.h"
#include "site/ui/SiteController.h"
#include "site/ui/SiteSheet.h"

#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace bw::app {

SiteMainWindow::SiteMainWindow(AppContext& app, QWidget* parent)
    : QDialog(parent)
    , m_app(app)
    , m_sheet(new site::ui::SiteSheet(app, this))
    , m_exit(new QPushButton(this))
    , m_busy(new QProgressBar(this))
    , m_statusLine(new QLabel(this))
{
    setObjectName(QStringLiteral("SiteMainWindow"));
    setWindowIcon(QIcon(QStringLiteral(":/app/boxwright.png")));
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
    auto* menuBar = new QMenuBar(this);
    // Menus and actions start with empty text; relabel fills them in the current language.
    m_aboutMenu = menuBar->addMenu(QString());
    m_about = m_aboutMenu->addAction(QString(), this, &SiteMainWindow::showAbout);
    m_languageMenu = menuBar->addMenu(QString());
    // The action group makes the two language entries exclusive, so only one is checked at a time.
    auto* group = new QActionGroup(this);
    m_chinese = m_languageMenu->addAction(QString(), this, [this] { m_app.language.set(Language::Chinese); });
    m_english = m_languageMenu->addAction(QString(), this, [this] { m_app.language.set(Language::English); });
    for (QAction* a : {m_chinese, m_english}) {
        a->setCheckable(true);
        group->addAction(a);
    }

    m_exit->setObjectName(QStringLiteral("exitButton"));
    // With auto-default off, the exit button does not become the dialog's default button when it
    // takes focus.
    m_exit->setAutoDefault(false);
    connect(m_exit, &QPushButton::clicked, this, &SiteMainWindow::exitTool);
    m_busy->setObjectName(QStringLiteral("busyBar"));
    // A range of 0 to 0 turns the bar into an indeterminate, moving indicator.
    m_busy->setRange(0, 0);
    m_busy->setMaximumWidth(160);
    m_busy->setTextVisible(false);
    m_busy->hide();
    connect(&m_sheet->controller()->runner(), &OperationRunner::busyChanged, this, &SiteMainWindow::setBusy);
    m_statusLine->setObjectName(QStringLiteral("statusLine"));
    m_statusLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_statusLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // long texts never widen the window
    connect(m_sheet, &site::ui::SiteSheet::statusChanged, m_statusLine, &QLabel::setText);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_busy);
    bottom->addWidget(m_statusLine, 1);
    bottom->addWidget(m_exit);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->setContentsMargins(10, 3, 10, 8);
    layout->addWidget(m_sheet, 1);
    layout->addLayout(bottom);
    relabel();
    installKeyboardRules(*this);
    rememberPlacement(*this, m_app.memory, objectName());
}

void SiteMainWindow::showEvent(QShowEvent* event)
{
    // Only shows requested by the program reset the state. A show coming from the window system,
    // such as restoring a minimized window, keeps the records and the pages as they are.
    if (!event->spontaneous()) {
        // Every opening starts from empty records and the current settings file.
        m_app.store.live.clear();
        m_app.store.readBack.clear();
        m_app.settings.read();
        m_sheet->connectPage()->applySettings();
        m_sheet->showAll();
        // After each reset the configuration controls start disabled.
        m_sheet->controller()->reporter().enable(Control::ConfigControls, false);
        relabel();
    }
    QDialog::showEvent(event);
}

void SiteMainWindow::setBusy(bool busy)
{
    m_sheet->setEnabled(!busy);
    m_exit->setEnabled(!busy);
    m_busy->setVisible(busy);
    // Each busy=true pushes one override cursor and each false pops one. The calls must therefore
    // alternate, or the application cursor stays busy.
    if (busy)
        QApplication::setOverrideCursor(Qt::BusyCursor);
    else
        QApplication::restoreOverrideCursor();
}

void SiteMainWindow::reject()
{
    if (m_sheet->controller()->busy())
        return; // the exchange finishes first
    // Only an answer of 1 counts as yes; any other value keeps the window open.
    if (m_app.dialogs.show(message(msg::quitSite, Icon::Question)) != 1)
        return;
    m_sheet->controller()->disconnectStb(); // closes the link; the page shows it
    QDialog::reject();
}

void SiteMainWindow::exitTool()
{
    if (m_app.dialogs.show(message(msg::exitSite, Icon::Question)) != 1)
        return;
    m_sheet->controller()->disconnectStb();
    // Rejecting first emits finished, which the tool choice dialog uses to show itself, before
    // exitProgram is emitted.
    QDialog::reject();
    emit exitProgram();
}

void SiteMainWindow::showAbout()
{
    m_app.dialogs.show(message(msg::aboutSite, Icon::Information));
}

void SiteMainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QDialog::changeEvent(event);
}

void SiteMainWindow::relabel()
{
    const bool chinese = m_app.chinese();
    setWindowTitle(appText(text::siteTitle));
    m_aboutMenu->setTitle(appText(text::aboutMenu));
    m_about->setText(appText(text::aboutItem));
    m_languageMenu->setTitle(appText(text::languageMenu));
    m_chinese->setText(appText(text::chineseItem, text::menuDisambiguation));
    // The English entry reads "English" in both languages; only the Chinese entry goes through the
    // texts.
    m_english->setText(QStringLiteral("English"));
    m_chinese->setChecked(chinese);
    m_english->setChecked(!chinese);
    m_exit->setText(appText(text::exitButton));
    // Mnemonics are marked again on every relabel because the texts above have just been replaced.
    const ButtonKey buttons[] = {{m_exit, 'X'}};
    markMnemonics(buttons);
    const ActionKey menus[] = {{m_aboutMenu->menuAction(), 'A'}, {m_about, 'A'}, {m_languageMenu->menuAction(), 'G'},
        {m_chinese, 'C'}, {m_english, 'E'}};
    markMnemonics(menus);
}

} // namespace bw::app
