#pragma once
// Runs one STB operation at a time on a worker thread: the window keeps painting, shows its
// busy state, and refuses a second operation until the first has finished. No nested event
// loop: the result comes back as a queued call on the GUI thread.
#include <QObject>
#include <QThread>
#include <functional>
#include <mutex>

namespace bw::app {

class OperationRunner : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~OperationRunner() override;

    bool busy() const { return m_worker != nullptr; }
    // Starts `work` unless an operation is running (then returns false and does nothing);
    // `done` runs on the GUI thread afterwards.
    bool start(std::function<void()> work, std::function<void()> done = {});
    // Waits for the running operation (window teardown only).
    void waitForIdle();

signals:
    void busyChanged(bool busy);

private:
    QThread* m_worker = nullptr;
    std::mutex m_handoff;
};

// Runs `f` on the thread of `context` and waits for it (a direct call when already there).
void runOnThreadOf(QObject* context, const std::function<void()>& f);

} // namespace bw::app
