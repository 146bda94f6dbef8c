/*
 * Drives a box's board-test service. Start sends a UDP start request after each configured delay
 * and listens briefly for the matching reply, then Connect opens TCP through an StbLink whose
 * context carries the connect and reply waits. Exchange sends one fixed-size frame and reads one,
 * and each reply is checked against the request code and the current session byte. ReadStbId
 * replaces that session byte for later requests, while Connect and adoptSocket reset it. A failed
 * send or receive closes the link.
 */
#include "production/BoardTestLink.h"

#include "link/Socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bw::production {

// m_ctx is declared before m_link, so it already exists when the link takes its reference. Its
// waits must be set before the link's first connect or receive.
BoardTestLink::BoardTestLink(TestLinkTimings timings)
    : m_timings(std::move(timings))
    , m_link(m_ctx)
{
    m_ctx.connectWait = m_timings.connectWait;
    m_ctx.defaultWait = m_timings.replyWait;
}

BoardTestLink::~BoardTestLink()
{
    Close();
}

bool BoardTestLink::Start(const std::string& address, uint16_t udpPort, Clock& clock)
{
    m_startSent = 0;
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(udpPort);
    // An address that is not a dotted IPv4 literal fails here, before any socket is opened.
    if (::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1)
        return false;
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    const TestFrame datagram = buildRequest(kInitialSession, kCodeStart);
    bool started = false;
    // With the default nine delays of 500 ms to 4500 ms, a box that never answers costs 22.5 s of
    // delays plus up to 50 ms of listening after each datagram that was sent.
    for (const auto delay : m_timings.startDelays) {
        clock.pause(delay);
        if (::sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0)
            continue; // a send that fails now may pass after the next wait
        ++m_startSent;
        if (listenForStartReply(fd, address)) {
            started = true;
            break;
        }
    }
    ::close(fd);
    return started;
}

// A datagram from another host, of the wrong size or of another kind is dropped, and the wait
// resumes with the time left. Once the window has passed, one more zero-length wait still lets an
// already queued datagram be read before giving up.
bool BoardTestLink::listenForStartReply(int fd, const std::string& address)
{
    // Start has already parsed this same address successfully, so the result is not checked again.
    in_addr expected {};
    ::inet_pton(AF_INET, address.c_str(), &expected);
    const auto deadline = std::chrono::steady_clock::now() + m_timings.startListen;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (net::waitReadable(fd, std::max(left, std::chrono::milliseconds(0))) != net::WaitResult::Ready)
            return false;
        TestFrame reply {};
        sockaddr_in from {};
        socklen_t fromLen = sizeof from;
        const ssize_t n = ::recvfrom(fd, reply.data(), reply.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n == ssize_t(kTestFrameSize) && from.sin_family == AF_INET && from.sin_addr.s_addr == expected.s_addr
            && isStartReply(reply))
            return true;
        if (left.count() <= 0)
            return false;
    }
}

// Clears the session byte and the last fault left by a previous box.
int BoardTestLink::Connect(const std::string& address, uint16_t tcpPort)
{
    m_session = kInitialSession;
    m_lastFault = FrameFault::None;
    return m_link.Connect(address, tcpPort);
}

void BoardTestLink::Close()
{
    m_link.Close();
}

void BoardTestLink::adoptSocket(int fd)
{
    m_session = kInitialSession;
    m_link.adoptSocket(fd);
}

bool BoardTestLink::Send(const TestFrame& frame)
{
    if (!m_link.isOpen())
        return false;
    // On a plain link SendFrame ignores the kind, so 0 is passed.
    if (m_link.SendFrame(0, frame.data(), uint32_t(frame.size())) != 0) {
        m_link.Close();
        return false;
    }
    return true;
}

ReplyResult BoardTestLink::ReadReply(uint8_t code, TestFrame& reply, std::chrono::milliseconds wait)
{
    // Closing on any receive failure makes later calls fail at once as LinkLost.
    if (!m_link.isOpen() || m_link.Receive(reply.data(), reply.size(), wait) != 0) {
        m_link.Close();
        return ReplyResult::LinkLost;
    }
    m_lastFault = checkReply(reply, code, m_session);
    return m_lastFault == FrameFault::None ? ReplyResult::Ok : ReplyResult::BadReply;
}

ReplyResult BoardTestLink::Exchange(const TestFrame& request, TestFrame& reply, std::chrono::milliseconds wait)
{
    if (!Send(request))
        return ReplyResult::LinkLost;
    // Byte 2 of the request frame is taken as its code when checking the reply.
    return ReadReply(request[2], reply, wait);
}

std::optional<StbIdReply> BoardTestLink::ReadStbId(ReplyResult* why)
{
    TestFrame reply {};
    ReplyResult result = Exchange(request(kCodeStbId), reply, m_timings.replyWait);
    std::optional<StbIdReply> id;
    if (result == ReplyResult::Ok) {
        // A reply that passes the frame checks but does not parse counts as BadReply, and the
        // session byte stays as it was.
        id = parseStbId(reply);
        if (id)
            m_session = id->session;
        else
            result = ReplyResult::BadReply;
    }
    if (why)
        *why = result;
    return id;
}

std::optional<std::array<int, kItemCount>> BoardTestLink::ReadStoredResults(ReplyResult* why)
{
    TestFrame reply {};
    const ReplyResult result = Exchange(request(kCodeCheck), reply, m_timings.replyWait);
    if (why)
        *why = result;
    if (result != ReplyResult::Ok)
        return std::nullopt;
    return parseStoredResults(reply);
}

KeyRun BoardTestLink::ReadKeys(int keys)
{
    KeyRun run;
    // Only reads, so the panel-key request must already have been sent. With keys = 3 and the
    // replies passed, passed, then any other status, the run ends Ok with passedKeys 2. With keys
    // <= 0 it returns at once with no key read.
    while (run.passedKeys < keys) {
        TestFrame reply {};
        run.result = ReadReply(kCodePanelKeys, reply, m_timings.keyWait);
        if (run.result != ReplyResult::Ok)
            return run;
        if (reply[3] == kStatusPassed) {
            ++run.passedKeys;
            continue;
        }
        run.wrongCommand = reply[3] == kStatusWrongCommand;
        return run; // 0xAA ends the sequence; 0xFF and anything else fail what is left
    }
    return run;
}

} // namespace bw::production
