/*
 * Simulates a box's board-test service. A UDP socket answers start requests, and a TCP listener
 * accepts connections that exchange fixed-size test frames; one poll thread, started by start and
 * ended by stop, serves both. TCP bytes are buffered per connection and cut into frames. onFrame
 * records each frame, checks it and answers from a SimBoardTest configuration that can script each
 * item's replies, hold back the start answer or drop the connection. The configuration and the
 * received frames are guarded by m_mutex so other threads can read and edit them while the loop
 * runs, while m_conns is touched only by the loop thread and by stop after the join.
 */
#include "BoardTestService.h"

#include "link/Socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

using bw::production::TestFrame;
namespace frame = bw::production;

namespace stbsim {
namespace {

bool bindIpv4(int fd, const std::string& text, uint32_t* address, uint16_t& port, std::string& error)
{
    std::string host;
    uint16_t wanted = 0;
    sockaddr_in sa {};
    sa.sin_family = AF_INET;
    if (!bw::net::splitHostPort(text, host, wanted) || ::inet_pton(AF_INET, host.c_str(), &sa.sin_addr) != 1) {
        error = "not an IPv4 address:port: " + text;
        return false;
    }
    sa.sin_port = htons(wanted);
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0) {
        error = "cannot bind " + text + ": " + std::strerror(errno);
        return false;
    }
    socklen_t len = sizeof sa;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    port = ntohs(sa.sin_port);
    if (address)
        *address = sa.sin_addr.s_addr;
    return true;
}

// Builds a reply with the flag at both ends and session, code and status in bytes 1 to 3, then
// seals it; callers that write a payload afterwards call sealFrame again.
TestFrame replyFrame(uint8_t session, uint8_t code, uint8_t status)
{
    TestFrame f {};
    f[0] = frame::kFrameFlag;
    f[1] = session;
    f[2] = code;
    f[3] = status;
    f[47] = frame::kFrameFlag;
    frame::sealFrame(f);
    return f;
}

} // namespace

BoardTestService::BoardTestService(SimBoardTest config)
    : m_config(std::move(config))
{
}

BoardTestService::~BoardTestService()
{
    stop();
}

SimBoardTest BoardTestService::config()
{
    std::lock_guard lock(m_mutex);
    return m_config;
}

void BoardTestService::edit(const std::function<void(SimBoardTest&)>& change)
{
    std::lock_guard lock(m_mutex);
    change(m_config);
}

std::vector<TestFrame> BoardTestService::framesReceived()
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

// On any failure stop closes whatever was already opened; bindIpv4's message is kept, and the
// generic message covers only a failed listen.
bool BoardTestService::start(const std::string& tcpListen, const std::string& udpListen, std::string& error)
{
    m_listenFd = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    m_udpFd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (m_listenFd < 0 || m_udpFd < 0 || ::pipe(m_wake) != 0) {
        error = "cannot create the board-test sockets";
        stop();
        return false;
    }
    if (!bindIpv4(m_listenFd, tcpListen, nullptr, m_tcpPort, error)
        || !bindIpv4(m_udpFd, udpListen, &m_udpAddress, m_udpPort, error) || ::listen(m_listenFd, 8) != 0) {
        if (error.empty())
            error = "cannot listen on " + tcpListen;
        stop();
        return false;
    }
    m_thread = std::thread([this] { loop(); });
    return true;
}

void BoardTestService::stop()
{
    // The byte on the wake pipe makes poll return with fds[0] set, and loop returns; the join
    // comes before the connections are closed, so the thread is gone before they close.
    if (m_thread.joinable()) {
        const char byte = 0;
        [[maybe_unused]] const ssize_t n = ::write(m_wake[1], &byte, 1);
        m_thread.join();
    }
    for (Connection& c : m_conns)
        bw::net::closeSocket(c.fd);
    m_conns.clear();
    // Each descriptor is set to -1 after closing, so a second stop, such as the destructor's after
    // a failed start, closes nothing twice.
    for (int* fd : {&m_listenFd, &m_udpFd, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void BoardTestService::loop()
{
    for (;;) {
        // The poll set is rebuilt each turn: wake pipe, UDP socket, listener, then one entry per
        // connection in m_conns order.
        std::vector<pollfd> fds {{m_wake[0], POLLIN, 0}, {m_udpFd, POLLIN, 0}, {m_listenFd, POLLIN, 0}};
        for (const Connection& c : m_conns)
            fds.push_back({c.fd, POLLIN, 0});
        // An interrupted poll is retried; any other poll error ends the thread.
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Any event on the wake pipe ends the loop before other ready sockets are served.
        if (fds[0].revents)
            return;
        if (fds[1].revents & POLLIN)
            onDatagram();
        if (fds[2].revents & POLLIN) {
            const int fd = ::accept(m_listenFd, nullptr, nullptr);
            if (fd >= 0) {
                // Key-by-key replies go out one frame at a time; do not hold them back.
                const int one = 1;
                ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
                m_conns.push_back(Connection {fd});
                ++m_accepted;
            }
        }
        // Connections in the poll set are the first ones of m_conns (accepts append).
        std::vector<int> closing;
        // fds[i] maps to m_conns[i - 3] because this turn's accept only appends and closing waits
        // until the end. With two old connections and one new, fds[3] and fds[4] are m_conns[0]
        // and [1], and the new one waits for the next poll.
        for (size_t i = 3; i < fds.size(); ++i) {
            if (!fds[i].revents)
                continue;
            Connection& conn = m_conns[i - 3];
            uint8_t buf[512];
            const ssize_t n = ::recv(conn.fd, buf, sizeof buf, 0);
            if (n <= 0) {
                closing.push_back(conn.fd);
                continue;
            }
            conn.pending.insert(conn.pending.end(), buf, buf + n);
            // Only whole frames are handled; a read holding one and a half frames handles one and
            // keeps the rest in pending for the next read.
            while (conn.pending.size() >= frame::kTestFrameSize) {
                TestFrame f;
                std::copy_n(conn.pending.begin(), f.size(), f.begin());
                conn.pending.erase(conn.pending.begin(), conn.pending.begin() + long(f.size()));
                // A false from onFrame closes the connection and drops any frames still pending on
                // it.
                if (!onFrame(conn, f)) {
                    closing.push_back(conn.fd);
                    break;
                }
            }
        }
        for (int fd : closing) {
            bw::net::closeSocket(fd);
            std::erase_if(m_conns, [fd](const Connection& c) { return c.fd == fd; });
        }
    }
}

void BoardTestService::onDatagram()
{
    TestFrame f {};
    sockaddr_in from {};
    socklen_t len = sizeof from;
    const ssize_t n = ::recvfrom(m_udpFd, f.data(), f.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &len);
    // A datagram of another size, with a bad checksum or another code is not a start request.
    if (n != ssize_t(f.size()) || f[0] != frame::kFrameFlag || f[47] != frame::kFrameFlag || f[46] != frame::frameChecksum(f)
        || f[2] != frame::kCodeStart)
        return;
    // Only valid start requests are counted; with startAfter 3 the first two are ignored and the
    // third is answered.
    const int count = ++m_datagrams;
    const SimBoardTest cfg = config();
    if (cfg.startReply == StartReply::Never || count < cfg.startAfter)
        return;
    const TestFrame answer
        = replyFrame(frame::kInitialSession, cfg.startReply == StartReply::WrongCode ? frame::kCodeStbId : frame::kCodeStart, 1);
    int fd = m_udpFd;
    if (cfg.startReply == StartReply::OtherAddress) {
        // Sent from a second loopback address: the tool must not take it for the box's reply.
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        uint16_t unused = 0;
        std::string error;
        if (fd < 0 || !bindIpv4(fd, "127.0.0.2:0", nullptr, unused, error)) {
            bw::net::closeSocket(fd);
            return;
        }
    }
    ::sendto(fd, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    if (fd != m_udpFd)
        ::close(fd);
}

bool BoardTestService::reply(Connection& conn, uint8_t code, uint8_t status, BoardReply kind)
{
    // Drop closes the connection by returning false; Silent keeps it open without sending
    // anything.
    switch (kind) {
    case BoardReply::Drop: return false;
    case BoardReply::Silent: return true;
    default: break;
    }
    TestFrame f = replyFrame(conn.session, code, status);
    // BadChecksum flips the low bit of the checksum byte after sealing.
    if (kind == BoardReply::BadChecksum)
        f[46] ^= 1;
    return bw::net::sendAll(conn.fd, f.data(), f.size());
}

bool BoardTestService::onFrame(Connection& conn, const TestFrame& f)
{
    SimBoardTest cfg;
    {
        std::lock_guard lock(m_mutex);
        m_received.push_back(f);
        // The configuration is copied under the lock, so the rest of the frame works on one
        // snapshot even if edit runs meanwhile.
        cfg = m_config;
    }
    ++conn.frames;
    // The frame that reaches dropAfterFrames is counted itself: with 3, the third frame closes the
    // connection without a reply.
    if (cfg.dropAfterFrames > 0 && conn.frames >= cfg.dropAfterFrames)
        return false;
    const uint8_t code = f[2];
    // A frame with a bad flag, checksum or session gets a wrong-command reply that echoes its
    // code.
    if (f[0] != frame::kFrameFlag || f[47] != frame::kFrameFlag || f[46] != frame::frameChecksum(f) || f[1] != conn.session)
        return reply(conn, code, frame::kStatusWrongCommand);

    if (code == frame::kCodeStbId) {
        // The status byte holds the ID length, the ID starts at byte 4 and the new session byte
        // follows it; every later frame must carry that session.
        TestFrame r = replyFrame(conn.session, code, uint8_t(cfg.stbId.size()));
        std::copy(cfg.stbId.begin(), cfg.stbId.end(), r.begin() + 4);
        r[4 + cfg.stbId.size()] = cfg.session;
        frame::sealFrame(r);
        conn.session = cfg.session;
        return bw::net::sendAll(conn.fd, r.data(), r.size());
    }
    if (code == frame::kCodeCheck) {
        TestFrame r = replyFrame(conn.session, code, 3);
        frame::storeResults(r, cfg.stored);
        frame::sealFrame(r);
        return bw::net::sendAll(conn.fd, r.data(), r.size());
    }
    const int item = frame::itemOfCode(code);
    if (item == 0)
        return reply(conn, code, frame::kStatusWrongCommand);
    auto store = [&](int value) { edit([&](SimBoardTest& c) { c.stored[size_t(item - 1)] = value; }); };
    // A frame whose status is already passed or failed is the tool's verdict: it is stored as 3 or
    // 0 and gets no reply.
    if (f[3] == frame::kStatusPassed || f[3] == frame::kStatusFailed) {
        store(f[3] == frame::kStatusPassed ? 3 : 0); // the operator's verdict: no reply
        return true;
    }
    const auto it = cfg.items.find(code);
    // An item with no script passes.
    const std::vector<BoardReply> script = it == cfg.items.end() ? std::vector<BoardReply> {BoardReply::Pass} : it->second;
    auto statusOf = [](BoardReply r) {
        return r == BoardReply::Fail ? frame::kStatusFailed
            : r == BoardReply::Wrong ? frame::kStatusWrongCommand
                                     : frame::kStatusPassed;
    };
    // When the panel-key item has more than one entry, a single request sends every reply, and 3
    // is stored only if all entries are Pass.
    if (code == frame::kCodePanelKeys && script.size() > 1) {
        // Key by key: one reply per entry.
        bool allPassed = true;
        for (BoardReply r : script) {
            allPassed = allPassed && r == BoardReply::Pass;
            if (!reply(conn, code, statusOf(r), r))
                return false;
        }
        store(allPassed ? 3 : 0);
        return true;
    }
    // Each connection keeps one cursor per code, and it sticks at the last entry: with {Fail,
    // Pass} the first request fails and every later one passes. Anything but Pass, including
    // Silent or BadChecksum, stores 0.
    size_t& next = conn.cursor[code];
    const BoardReply r = script[std::min(next, script.size() - 1)];
    ++next;
    store(r == BoardReply::Pass ? 3 : 0);
    return reply(conn, code, statusOf(r), r);
}

} // namespace stbsim
