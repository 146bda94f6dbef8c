#include "app/GuiThreadCalls.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace bw::app {

GuiThreadCalls& GuiThreadCalls::instance()
{
    // Kept for the life of the process: a worker may still be waiting on it at shutdown.
    static GuiThreadCalls* const calls = [] {
        auto* made = new GuiThreadCalls;
        QThread* gui = QCoreApplication::instance()->thread();
        if (made->thread() != gui)
            made->moveToThread(gui);
        return made;
    }();
    return *calls;
}

void GuiThreadCalls::runAndWait(QObject* context, const std::function<void()>& f)
{
    // Shared with the queue: whichever side lets go last frees it.
    const auto call = std::make_shared<Call>();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        call->context = context;
        call->f = &f;
        m_calls.push_back(call);
    }
    QMetaObject::invokeMethod(this, "drain", Qt::QueuedConnection);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_finished.wait(lock, [&] { return call->done; });
}

void GuiThreadCalls::drain()
{
    for (;;) {
        std::shared_ptr<Call> call;
        QObject* context = nullptr;
        const std::function<void()>* f = nullptr;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (m_calls.empty())
                return;
            call = m_calls.front();
            m_calls.pop_front();
            context = call->context;
            f = call->f;
        }
        // `f` stays valid: its worker waits until `done`.
        if (context)
            (*f)();
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            call->done = true;
        }
        m_finished.notify_all();
    }
}

} // namespace bw::app
