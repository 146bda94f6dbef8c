#pragma once
// A simulated STB management service on one or more TCP addresses (IPv4 and IPv6).
// Tests start it in-process on a free loopback port; the stbsim program serves demos.
#include "SimConnection.h"

#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <vector>

namespace stbsim {

class StbSimulator {
public:
    explicit StbSimulator(SimProfile profile = {});
    ~StbSimulator();
    StbSimulator(const StbSimulator&) = delete;
    StbSimulator& operator=(const StbSimulator&) = delete;

    // Listens on each "host:port" / "[v6]:port" (port 0: any free port). False and a reason
    // in `error` when an address cannot be bound.
    bool start(const std::vector<std::string>& listen, std::string& error);
    void stop();

    // Port actually bound for the i-th listen address.
    uint16_t port(size_t index = 0) const { return index < m_ports.size() ? m_ports[index] : 0; }

    WireTrace& trace() { return m_state.trace; }

    // Profile access; edits apply to the next command each connection handles.
    SimProfile profile();
    void editProfile(const std::function<void(SimProfile&)>& edit);

    // The box leaves the station: it stops listening and drops its connections, so connects
    // are refused. arrive() listens again on the same ports. Both return once done.
    void leave();
    void arrive();
    bool present() const { return m_present.load(); }

    int connectionsAccepted() const { return m_accepted.load(); }
    // Requests that arrived while the STB still owed an answer (see SimState::outOfTurn).
    int outOfTurn() const { return m_state.outOfTurn.load(); }

private:
    void acceptLoop();
    void reapFinished();
    // Runs on the accept thread: makes the listeners match m_wantPresent.
    void applyPresence();
    void setPresence(bool present);
    bool listenAgain();

    SimState m_state;
    std::vector<int> m_listenFds;
    std::vector<uint16_t> m_ports;
    std::vector<sockaddr_storage> m_bound; // the listeners' addresses, to listen again after a leave
    std::atomic<bool> m_wantPresent {true};
    std::atomic<bool> m_present {true};
    std::mutex m_presenceMutex;
    std::condition_variable m_presenceCv;
    uint64_t m_presenceRounds = 0; // presence changes applied (under m_presenceMutex)
    int m_wakePipe[2] = {-1, -1};
    std::thread m_acceptThread;
    std::mutex m_connMutex;
    struct ConnThread {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::list<ConnThread> m_connThreads; // touched by the accept thread, then by stop()
    std::vector<int> m_connFds;
    std::atomic<int> m_accepted{0};
};

} // namespace stbsim
