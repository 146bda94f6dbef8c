#pragma once
// The board-test service of a box: the start datagram to UDP 10045, then 48-byte frames over a
// second StbLink on TCP 10044. Every wait is bounded: the start waits go through the clock, each
// reply has its own limit. Plain C++ (no Qt) so the fuzzer builds it alone.
#include "common/Clock.h"
#include "link/LinkContext.h"
#include "link/StbLink.h"
#include "production/TestFrame.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace bw::production {

inline constexpr uint16_t kBoardTestPort = 10044;
inline constexpr uint16_t kBoardStartPort = 10045;

struct TestLinkTimings {
    // Before each start datagram; the run is refused after the last one goes unanswered.
    std::vector<std::chrono::milliseconds> startDelays {std::chrono::milliseconds(500), std::chrono::milliseconds(1000),
        std::chrono::milliseconds(1500), std::chrono::milliseconds(2000), std::chrono::milliseconds(2500),
        std::chrono::milliseconds(3000), std::chrono::milliseconds(3500), std::chrono::milliseconds(4000),
        std::chrono::milliseconds(4500)};
    // After each datagram the station listens this long (real time) before the next wait.
    std::chrono::milliseconds startListen {50};
    std::chrono::milliseconds connectWait {std::chrono::seconds(5)};
    std::chrono::milliseconds replyWait {std::chrono::seconds(20)}; // one reply of an item
    std::chrono::milliseconds diskWait {std::chrono::minutes(5)}; // the hard disk test may repair the disk
    std::chrono::milliseconds keyWait {std::chrono::seconds(60)}; // the operator presses the next key
};

enum class ReplyResult {
    Ok,
    LinkLost, // send failed, short read, link dropped or no reply in time
    BadReply, // wrong flags, checksum, code or session byte
};

// What the key-by-key panel test reported.
struct KeyRun {
    ReplyResult result = ReplyResult::Ok;
    int passedKeys = 0; // keys recognised before the sequence ended
    bool wrongCommand = false; // a 0xFF reply
};

class BoardTestLink {
public:
    explicit BoardTestLink(TestLinkTimings timings = {});
    ~BoardTestLink();
    BoardTestLink(const BoardTestLink&) = delete;
    BoardTestLink& operator=(const BoardTestLink&) = delete;

    const TestLinkTimings& timings() const { return m_timings; }

    // Sends the start datagram after each delay of the timings and listens for the start reply
    // from `address`; datagrams from anyone else, or of another kind, are ignored.
    bool Start(const std::string& address, uint16_t udpPort, Clock& clock);
    // How many start datagrams the last Start sent.
    int startDatagramsSent() const { return m_startSent; }

    // 0 or -1. The session byte starts at 0x03.
    int Connect(const std::string& address, uint16_t tcpPort);
    void Close();
    bool isOpen() const { return m_link.isOpen(); }
    void adoptSocket(int fd); // an already connected peer (fuzzing)

    uint8_t session() const { return m_session; }
    FrameFault lastFault() const { return m_lastFault; }

    // A request of `code` with `parameter` in the current session.
    TestFrame request(uint8_t code, uint8_t parameter = kUnused) const { return buildRequest(m_session, code, parameter); }
    bool Send(const TestFrame& frame);
    // One reply to a request of `code`, checked.
    ReplyResult ReadReply(uint8_t code, TestFrame& reply, std::chrono::milliseconds wait);
    ReplyResult Exchange(const TestFrame& request, TestFrame& reply, std::chrono::milliseconds wait);

    // Code 22: the STB ID; its session byte becomes the link's.
    std::optional<StbIdReply> ReadStbId(ReplyResult* why = nullptr);
    // Code 20: the twelve stored results.
    std::optional<std::array<int, kItemCount>> ReadStoredResults(ReplyResult* why = nullptr);
    // Key-by-key panel test after its request: one reply per key until `keys` keys passed,
    // a 0xAA (sequence ended) or a 0xFF.
    KeyRun ReadKeys(int keys);

private:
    bool listenForStartReply(int fd, const std::string& address);

    TestLinkTimings m_timings;
    link::LinkContext m_ctx;
    link::StbLink m_link;
    uint8_t m_session = kInitialSession;
    FrameFault m_lastFault = FrameFault::None;
    int m_startSent = 0;
};

} // namespace bw::production
