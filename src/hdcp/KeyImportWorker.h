#pragma once
// Runs a key-file import on a thread of its own (large files take a while) with its own
// connection to the key table, and reports progress and the outcome by signals.
#include "hdcp/KeyFileImport.h"
#include "hdcp/KeyStoreSettings.h"

#include <QObject>
#include <QThread>
#include <memory>

namespace bw::hdcp {

class KeyImportWorker : public QObject {
    Q_OBJECT
public:
    KeyImportWorker(KeyStoreSettings settings, ImportRequest request);
    ~KeyImportWorker() override;

    // Starts the import; `finished` follows exactly once.
    void start();
    bool isRunning() const { return m_thread && m_thread->isRunning(); }
    // Waits for the import to end (tests, and closing the dialog while it runs).
    bool wait(unsigned long ms = ULONG_MAX) { return !m_thread || m_thread->wait(ms); }

signals:
    void progress(qint64 done, qint64 total);
    void finished(const bw::hdcp::ImportOutcome& outcome);

private:
    KeyStoreSettings m_settings;
    ImportRequest m_request;
    std::unique_ptr<QThread> m_thread;
};

} // namespace bw::hdcp
