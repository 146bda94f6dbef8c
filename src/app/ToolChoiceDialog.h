#pragma once
// The first window: the user picks the site or the production tool and the language.
// It owns both main windows; closing it ends the program and empties "CfgFile".
#include <QDialog>
#include <memory>

class QPushButton;

namespace bw::app {

struct AppContext;
class SiteMainWindow;
class ProductionMainWindow;

class ToolChoiceDialog : public QDialog {
    Q_OBJECT
public:
    // Chooses the language from `localeId` (Windows locale identifier) and builds both
    // main windows with their sheets.
    ToolChoiceDialog(AppContext& app, int localeId, QWidget* parent = nullptr);
    ~ToolChoiceDialog() override;

    void chooseSite();
    void chooseProduction();
    void chooseChinese();
    void chooseEnglish();

    SiteMainWindow* siteWindow() const { return m_site.get(); }
    ProductionMainWindow* productionWindow() const { return m_production.get(); }

    void done(int result) override;

signals:
    // The site window's exit button: the program ends at once.
    void exitProgram();

protected:
    void changeEvent(QEvent* event) override;

private:
    void relabel();

    AppContext& m_app;
    QPushButton* m_productionButton;
    QPushButton* m_siteButton;
    QPushButton* m_chineseButton;
    QPushButton* m_englishButton;
    std::unique_ptr<SiteMainWindow> m_site;
    std::unique_ptr<ProductionMainWindow> m_production;
};

} // namespace bw::app
