// Feeds arbitrary bytes from the STB side into ReceiveHeader/Receive, on a plain link and on an
// enciphered one (key versions 2 and 3). The first input byte picks the mode and the sizes.
#include "link/StbLink.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

using namespace bw::link;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > 64 * 1024)
        return 0;
    const uint8_t mode = data[0];
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        return 0;
    // The peer writes everything, then closes: the link must fail, never hang.
    std::thread peer([&] {
        size_t off = 1;
        while (off < size) {
            const ssize_t n = ::send(fds[1], data + off, size - off, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            off += size_t(n);
        }
        ::close(fds[1]);
    });

    LinkContext ctx;
    ctx.defaultWait = std::chrono::milliseconds(200);
    StbLink link(ctx);
    link.adoptSocket(fds[0]);
    const int version = 1 + (mode & 3) % 3; // 1, 2 or 3
    ctx.keyVersion = version;
    link.setEncrypted(version != 1);

    static const size_t kSizes[] = {8, 20, 64, 128, 388, 660, 3992, 4380};
    std::vector<uint8_t> buffer(5000);
    for (int round = 0; round < 4; ++round) {
        ctx.transactionSemaphore.acquire(); // as SendCommand would have
        const CommandHeader* h = link.ReceiveHeader(std::chrono::milliseconds(200));
        if (!h)
            break;
        size_t want = kSizes[(mode >> 2) % 8];
        if (h->length > 0 && h->length <= 5000 && (mode & 0x80))
            want = h->length;
        if (link.Receive(buffer.data(), want, std::chrono::milliseconds(200)) != 0)
            break;
    }
    link.Close();
    peer.join();
    return 0;
}
