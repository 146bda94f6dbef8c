// Feeds arbitrary bytes from the box's side of the board-test link into the tool's receive path:
// the STB ID read, an item reply, the key-by-key panel test and the stored results. The first
// input byte picks the order and the number of keys; the link must fail cleanly, never hang.
#include "production/BoardTestLink.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <thread>

using namespace bw::production;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 16 * 1024)
        return 0;
    const uint8_t mode = data[0];
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        return 0;
    std::thread peer([&] {
        // Drain what the tool sends so its writes never block, while the script is written.
        size_t off = 1;
        while (off < size) {
            const ssize_t n = ::send(fds[1], data + off, size - off, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            off += size_t(n);
        }
        ::shutdown(fds[1], SHUT_WR);
        uint8_t sink[256];
        while (::recv(fds[1], sink, sizeof sink, 0) > 0) { }
        ::close(fds[1]);
    });

    TestLinkTimings timings;
    timings.replyWait = timings.keyWait = timings.diskWait = std::chrono::milliseconds(200);
    BoardTestLink link(timings);
    link.adoptSocket(fds[0]);
    ReplyResult why {};
    if (mode & 1)
        link.ReadStbId(&why);
    TestFrame reply {};
    const int item = 1 + (mode >> 1) % kItemCount;
    if (link.Exchange(link.request(kItemCodes[size_t(item - 1)]), reply, timings.replyWait) == ReplyResult::Ok)
        link.Send(verdictFrame(link.request(kItemCodes[size_t(item - 1)]), reply[3] == kStatusPassed));
    if (link.Send(link.request(kCodePanelKeys)))
        link.ReadKeys((mode & 0x20) ? 8 : 7);
    link.ReadStoredResults(&why);
    link.Close();
    peer.join();
    return 0;
}
