#include "production/BoardTestLink.h"

#include "link/Socket.h"

namespace bw::production {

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
    net::Endpoint box;
    if (!net::resolve(address, udpPort, net::Family::V4, net::Lookup::NumericOnly, box))
        return false;
    const net::SocketHandle socket = net::openDatagram(net::Family::V4);
    if (socket == net::kNoSocket)
        return false;
    const TestFrame datagram = buildRequest(kInitialSession, kCodeStart);
    bool started = false;
    for (const auto delay : m_timings.startDelays) {
        clock.pause(delay);
        if (!net::sendDatagram(socket, box, datagram.data(), datagram.size()))
            continue; // a send that fails now may pass after the next wait
        ++m_startSent;
        if (listenForStartReply(socket, box)) {
            started = true;
            break;
        }
    }
    net::closeSocket(socket);
    return started;
}

bool BoardTestLink::listenForStartReply(net::SocketHandle socket, const net::Endpoint& box)
{
    const net::Deadline deadline = net::deadlineAfter(m_timings.startListen);
    for (;;) {
        TestFrame reply {};
        net::Endpoint from;
        const net::Received r = net::receiveDatagram(socket, reply.data(), reply.size(), deadline, &from);
        if (r.status != net::ReceiveStatus::Data)
            return false;
        if (r.bytes == kTestFrameSize && net::sameHost(from, box) && isStartReply(reply))
            return true;
        // A stream of other datagrams cannot keep the listening going.
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
    }
}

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

void BoardTestLink::adoptSocket(net::SocketHandle socket)
{
    m_session = kInitialSession;
    m_link.adoptSocket(socket);
}

bool BoardTestLink::Send(const TestFrame& frame)
{
    if (!m_link.isOpen())
        return false;
    if (m_link.SendFrame(0, frame.data(), uint32_t(frame.size())) != 0) {
        m_link.Close();
        return false;
    }
    return true;
}

ReplyResult BoardTestLink::ReadReply(uint8_t code, TestFrame& reply, std::chrono::milliseconds wait)
{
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
    return ReadReply(request[2], reply, wait);
}

std::optional<StbIdReply> BoardTestLink::ReadStbId(ReplyResult* why)
{
    TestFrame reply {};
    ReplyResult result = Exchange(request(kCodeStbId), reply, m_timings.replyWait);
    std::optional<StbIdReply> id;
    if (result == ReplyResult::Ok) {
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
