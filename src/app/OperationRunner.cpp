#include "app/OperationRunner.h"

#include "app/GuiThreadCalls.h"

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
    // What the work leaves behind reaches `done` through m_handoff: the worker passes the mutex
    // on its way out, the GUI thread before `done`. (Qt's finished signal orders the two as
    // well, but through futexes that the thread sanitizer cannot see.)
    QThread* worker = QThread::create([this, work = std::move(work)] {
        work();
        const std::lock_guard<std::mutex> passed(m_handoff);
    });
    // Owned by the runner as well: when the runner goes before the finished signal is handled
    // (teardown right after waitForIdle), the thread object goes with it instead of leaking.
    worker->setParent(this);
    m_worker = worker;
    connect(worker, &QThread::finished, this, [this, worker, done = std::move(done)] {
        worker->deleteLater();
        if (m_worker != worker)
            return; // already collected by waitForIdle
        m_worker = nullptr;
        { const std::lock_guard<std::mutex> passed(m_handoff); }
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
    const std::lock_guard<std::mutex> passed(m_handoff);
}

void runOnThreadOf(QObject* context, const std::function<void()>& f)
{
    if (QThread::currentThread() == context->thread())
        f();
    else if (context->thread() == QCoreApplication::instance()->thread())
        GuiThreadCalls::instance().runAndWait(context, f);
    else
        QMetaObject::invokeMethod(context, f, Qt::BlockingQueuedConnection);
}

} // namespace bw::app
