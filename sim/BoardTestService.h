#pragma once
// The simulated box's board-test service: start datagrams on UDP (10045 on a box) and 48-byte
// test frames on TCP (10044), answered as the SimBoardTest script says. Tests start it on
// loopback ports of their choosing (0: any free port).
#include "SimBoardTest.h"
#include "production/TestFrame.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace stbsim {

class BoardTestService {
public:
    explicit BoardTestService(SimBoardTest config = {});
    ~BoardTestService();
    BoardTestService(const BoardTestService&) = delete;
    BoardTestService& operator=(const BoardTestService&) = delete;

    // "host:port" for the TCP frames and for the UDP datagrams (IPv4).
    bool start(const std::string& tcpListen, const std::string& udpListen, std::string& error);
    void stop();
    uint16_t tcpPort() const { return m_tcpPort; }
    uint16_t udpPort() const { return m_udpPort; }

    SimBoardTest config();
    void edit(const std::function<void(SimBoardTest&)>& change);

    // Every TCP frame received, in order, and the start datagrams seen.
    std::vector<bw::production::TestFrame> framesReceived();
    int startDatagrams() const { return m_datagrams.load(); }
    int connectionsAccepted() const { return m_accepted.load(); }

private:
    struct Connection {
        int fd = -1;
        std::vector<uint8_t> pending;
        uint8_t session = bw::production::kInitialSession;
        int frames = 0;
        std::map<uint8_t, size_t> cursor; // next script entry per code
    };
    void loop();
    void onDatagram();
    // False when the connection is to be closed.
    bool onFrame(Connection& conn, const bw::production::TestFrame& frame);
    bool reply(Connection& conn, uint8_t code, uint8_t status, BoardReply kind = BoardReply::Pass);

    std::mutex m_mutex;
    SimBoardTest m_config;
    std::vector<bw::production::TestFrame> m_received;
    int m_listenFd = -1;
    int m_udpFd = -1;
    uint32_t m_udpAddress = 0; // network order
    uint16_t m_tcpPort = 0;
    uint16_t m_udpPort = 0;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    std::vector<Connection> m_conns;
    std::atomic<int> m_datagrams {0};
    std::atomic<int> m_accepted {0};
};

} // namespace stbsim
