#pragma once
// Calls that a worker thread makes on the GUI thread and waits for (a page update, a message
// box). The call and its completion travel through a queue guarded by a std::mutex; Qt only
// wakes the GUI thread. So every hand-over of our data is one the thread sanitizer can follow,
// which Qt's own event queue (futexes in an uninstrumented library) is not.
#include <QObject>
#include <QPointer>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace bw::app {

class GuiThreadCalls : public QObject {
    Q_OBJECT
public:
    // The queue of the application's thread, made on first use (from any thread).
    static GuiThreadCalls& instance();

    // From a worker thread: runs `f` on the application's thread, unless `context` has been
    // deleted by then, and returns once it has run or been skipped.
    void runAndWait(QObject* context, const std::function<void()>& f);

private slots:
    void drain();

private:
    GuiThreadCalls() = default;

    struct Call {
        QPointer<QObject> context;
        const std::function<void()>* f = nullptr;
        bool done = false;
    };
    std::mutex m_mutex;
    std::condition_variable m_finished;
    std::deque<std::shared_ptr<Call>> m_calls;
};

} // namespace bw::app
