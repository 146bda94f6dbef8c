/*
 * Runs importKeyFile on a QThread of its own, building the KeyStore from the copied settings
 * there, and relays per-batch progress and the final outcome as signals emitted from that thread.
 */
#include "hdcp/KeyImportWorker.h"

namespace bw::hdcp {

KeyImportWorker::KeyImportWorker(KeyStoreSettings settings, ImportRequest request)
    : m_settings(std::move(settings))
    , m_request(std::move(request))
{
    qRegisterMetaType<bw::hdcp::ImportOutcome>();
}

KeyImportWorker::~KeyImportWorker()
{
    wait();
}

void KeyImportWorker::start()
{
    // A second start is ignored.
    if (m_thread)
        return;
    m_thread.reset(QThread::create([this] {
        ImportOutcome outcome;
        {
            KeyStore store(m_settings); // opened and closed on the import thread
            outcome = importKeyFile(store, m_request, [this](qint64 done, qint64 total) { emit progress(done, total); });
        }
        emit finished(outcome);
    }));
    m_thread->start();
}

} // namespace bw::hdcp
