#pragma once
// The HDCP dialog of the production tool: connect to the key table ("DataBase Config"),
// import key files ("Input Key->DB") and switch the HDCP step on or off ("Config HDCP").
// What it edits lives in the application's HdcpState, so reopening shows it again.
#include "common/Message.h"
#include "hdcp/HdcpState.h"
#include "hdcp/KeyImportWorker.h"
#include "hdcp/KeyStore.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;

namespace Ui {
class HdcpDialog;
}

namespace bw::hdcp {

class HdcpDialog : public QDialog {
    Q_OBJECT
public:
    HdcpDialog(HdcpState& state, MessageSink& sink, QWidget* parent = nullptr);
    ~HdcpDialog() override;

    // How "Browse" asks for a file (a file-open dialog without a filter unless replaced).
    using FileChooser = std::function<QString(QWidget* parent)>;
    void setFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    // The running import, if any (tests wait for it).
    KeyImportWorker* importWorker() const { return m_import.get(); }

protected:
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    void connectDb();
    void disconnectDb();
    void browse();
    void clearKeyFile();
    void submit();
    void importFinished(const ImportOutcome& outcome);

    void showState();
    KeyStoreSettings collectSettings() const;
    void focusField(SettingsField field);
    void updateEnabling();
    void reportKeysToCheck(KeyStore& store); // MACs holding two keys, keys held in doubt
    void showUncertainKeys();
    void markMnemonics(); // Alt keys of the buttons, after every relabel

    std::unique_ptr<Ui::HdcpDialog> m_ui;
    HdcpState& m_state;
    MessageSink& m_sink;
    FileChooser m_chooseFile;
    std::unique_ptr<KeyImportWorker> m_import;
    QLabel* m_reviewLabel = nullptr;
    qint64 m_uncertainKeys = 0;
};

} // namespace bw::hdcp
