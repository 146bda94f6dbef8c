#include "app/OperationRunner.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace bw::app {

OperationRunner::~OperationRunner()
{
    waitForIdle();
}

bool OperationRunner::start(std::function<void()> work, std::function<void()> done)
{
    if (m_worker)
        return false;
    QThread* worker = QThread::create(std::move(work));
    // Owned by the runner as well: when the runner goes before the finished signal is handled
    // (teardown right after waitForIdle), the thread object goes with it instead of leaking.
    worker->setParent(this);
    m_worker = worker;
    connect(worker, &QThread::finished, this, [this, worker, done = std::move(done)] {
        worker->deleteLater();
        if (m_worker != worker)
            return; // already collected by waitForIdle
        m_worker = nullptr;
        emit busyChanged(false);
        if (done)
            done();
    });
    emit busyChanged(true);
    m_worker->start();
    return true;
}

void OperationRunner::waitForIdle()
{
    // The worker may be waiting for the GUI thread (a message box, a page update): let it.
    while (m_worker && !m_worker->wait(10))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_worker = nullptr;
}

void runOnThreadOf(QObject* context, const std::function<void()>& f)
{
    if (QThread::currentThread() == context->thread())
        f();
    else
        QMetaObject::invokeMethod(context, f, Qt::BlockingQueuedConnection);
}

} // namespace bw::app
