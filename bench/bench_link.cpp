// Link exchanges against the in-process simulator over loopback, each next to a raw TCP
// ping-pong of the same byte counts measured in the same run; prints the ratios at the end.
#include "StbSimulator.h"
#include "link/CommandCatalogue.h"
#include "link/LinkCipher.h"
#include "link/Socket.h"
#include "link/StbLink.h"

#include "BenchTimes.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <thread>

using namespace bw::link;

namespace {

// A TCP server that answers every `in`-byte request with `out` bytes.
class RawPingPong {
public:
    // Binds a listening socket on loopback with port left at 0, so the system picks a free port,
    // then starts a thread that accepts one client and answers each full `in`-byte request with
    // `out` bytes of 0x5a until the client closes.
    RawPingPong(size_t in, size_t out)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        ::listen(m_listen, 1);
        // getsockname reads back the port the system chose, since bind was given port 0.
        socklen_t len = sizeof sa;
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&sa), &len);
        m_port = ntohs(sa.sin_port);
        m_thread = std::thread([this, in, out] {
            const int fd = ::accept(m_listen, nullptr, nullptr);
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            std::vector<uint8_t> req(in), resp(out, 0x5a);
            for (;;) {
                size_t got = 0;
                // recv may return part of a request, so it loops until all `in` bytes are in
                // before answering.
                while (got < in) {
                    const ssize_t n = ::recv(fd, req.data() + got, in - got, 0);
                    // Zero means the client closed and a negative value is an error; either way
                    // the thread ends, which is what lets the destructor's join return.
                    if (n <= 0) {
                        ::close(fd);
                        return;
                    }
                    got += size_t(n);
                }
                if (!bw::net::sendAll(fd, resp.data(), out))
                    break;
            }
            ::close(fd);
        });
    }
    // join waits for the serving thread, which only returns once its client's socket is closed or
    // fails.
    ~RawPingPong()
    {
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        m_thread.join();
    }
    uint16_t port() const { return m_port; }

private:
    int m_listen = -1;
    uint16_t m_port = 0;
    std::thread m_thread;
};

// `server` is declared before the client socket, so close(fd) runs before the server's destructor;
// the thread then sees recv return 0 and the join does not hang.
void rawExchange(benchmark::State& state, size_t in, size_t out)
{
    RawPingPong server(in, out);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(server.port());
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // The request's content is never read by the server; only its length matters.
    std::vector<uint8_t> req(in, 1), resp(out);
    for (auto _ : state) {
        bw::net::sendAll(fd, req.data(), in);
        size_t got = 0;
        while (got < out) {
            const ssize_t n = ::recv(fd, resp.data() + got, out - got, 0);
            if (n <= 0) {
                state.SkipWithError("raw peer closed");
                break;
            }
            got += size_t(n);
        }
    }
    ::close(fd);
}

// One link exchange: FormatDisk (header only, result answer) or ReadBasicConfig (4380 bytes).
void linkExchange(benchmark::State& state, uint32_t passwordAnswer, bool record)
{
    // passwordAnswer picks the link's mode: 0 keeps it plain, 2 turns on encipherment with key
    // version 2 after the password exchange.
    stbsim::SimProfile profile;
    profile.passwordAnswer = passwordAnswer;
    profile.records[cmd::ReadBasicConfig].assign(4380, 0x5a);
    stbsim::StbSimulator sim(profile);
    sim.trace().setEnabled(false);
    std::string error;
    // Port 0 lets the system choose; sim.port() gives the bound port to Connect.
    sim.start({"127.0.0.1:0"}, error);
    LinkContext ctx;
    StbLink link(ctx);
    link.Connect("127.0.0.1", sim.port());
    link.SendCommand(cmd::SystemPassword, 6, "123456");
    const CommandHeader* h = link.ReceiveHeader();
    // The password answer's header length carries the key version; only 2 or 3 switch the link to
    // encipherment, and a missing header leaves it plain.
    if (h && (h->length == 2 || h->length == 3)) {
        link.setEncrypted(true);
        ctx.keyVersion = int(h->length);
    }
    std::vector<uint8_t> body(4380);
    const uint16_t code = record ? cmd::ReadBasicConfig : cmd::FormatDisk;
    for (auto _ : state) {
        // A non-zero SendCommand result or a null header stops the run, since every later exchange
        // would fail the same way.
        if (link.SendCommand(code, 0, nullptr) != 0 || !(h = link.ReceiveHeader())) {
            state.SkipWithError("exchange failed");
            break;
        }
        // The body length comes from the answer header, so a plain answer is read as 4380 bytes.
        if (record && link.Receive(body.data(), h->length) != 0) {
            state.SkipWithError("body failed");
            break;
        }
    }
    link.Close();
    sim.stop();
}

// Wire byte counts: a header is 8 bytes plain, 24 + 16 enciphered; 4380 bytes become 24 + 4384.
constexpr size_t kEncHeader = 24 + 16;
// 4384 is 4380 rounded up to a multiple of 8 (548 × 8).
constexpr size_t kEncRecord = 24 + 4384;

void BM_Raw_HeaderOnly(benchmark::State& s) { rawExchange(s, 8, 8); }
void BM_Link_HeaderOnly_Plain(benchmark::State& s) { linkExchange(s, 0, false); }
void BM_Raw_HeaderOnly_EncBytes(benchmark::State& s) { rawExchange(s, kEncHeader, kEncHeader); }
void BM_Link_HeaderOnly_Enciphered(benchmark::State& s) { linkExchange(s, 2, false); }
// The request is an 8-byte header; the answer is an 8-byte header plus the 4380-byte record.
void BM_Raw_Record4380(benchmark::State& s) { rawExchange(s, 8, 8 + 4380); }
void BM_Link_Record4380_Plain(benchmark::State& s) { linkExchange(s, 0, true); }
// The enciphered request is one 40-byte header; the answer is that header plus the 4408-byte
// enciphered record, 4448 bytes in all.
void BM_Raw_Record4380_EncBytes(benchmark::State& s) { rawExchange(s, kEncHeader, kEncHeader + kEncRecord); }
void BM_Link_Record4380_Enciphered(benchmark::State& s) { linkExchange(s, 2, true); }

// The cipher alone: what every enciphered 4380-byte answer costs the STB and the tool.
void BM_Cipher_Encipher4380(benchmark::State& state)
{
    const CipherKey key{1, 2, 3};
    // `out` has 4384 bytes, room for the padded output of 4380 plain bytes.
    std::vector<uint8_t> plain(4380, 0x5a), out(4384);
    for (auto _ : state)
        benchmark::DoNotOptimize(encipherPiece(key, plain, out.data(), false));
}
void BM_Cipher_Decipher4384(benchmark::State& state)
{
    const CipherKey key{1, 2, 3};
    std::vector<uint8_t> plain(4380, 0x5a), cipher(4384), out(4384);
    // Enciphering once before the loop means only decipherPiece is timed.
    encipherPiece(key, plain, cipher.data(), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(decipherPiece(key, cipher, out.data(), false));
}
BENCHMARK(BM_Cipher_Encipher4380);
BENCHMARK(BM_Cipher_Decipher4384);

BENCHMARK(BM_Raw_HeaderOnly);
BENCHMARK(BM_Link_HeaderOnly_Plain);
BENCHMARK(BM_Raw_HeaderOnly_EncBytes);
BENCHMARK(BM_Link_HeaderOnly_Enciphered);
BENCHMARK(BM_Raw_Record4380);
BENCHMARK(BM_Link_Record4380_Plain);
BENCHMARK(BM_Raw_Record4380_EncBytes);
BENCHMARK(BM_Link_Record4380_Enciphered);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    bwbench::TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each row pairs a link benchmark with the raw ping-pong of the same byte counts, and gives
    // the ratio that counts as within goal.
    const struct {
        const char* link;
        const char* raw;
        double goal;
    } pairs[] = {
        {"BM_Link_HeaderOnly_Plain", "BM_Raw_HeaderOnly", 1.5},
        {"BM_Link_HeaderOnly_Enciphered", "BM_Raw_HeaderOnly_EncBytes", 1.5},
        {"BM_Link_Record4380_Plain", "BM_Raw_Record4380", 3.0},
        {"BM_Link_Record4380_Enciphered", "BM_Raw_Record4380_EncBytes", 3.0},
    };
    std::printf("\n%-32s %-28s %8s %6s\n", "exchange", "raw baseline", "ratio", "goal");
    for (const auto& p : pairs) {
        // A pair is left out when either side did not run or failed, so filtered runs print fewer
        // rows.
        if (!reporter.has(p.link) || !reporter.has(p.raw))
            continue;
        // For example, 30 us for the link against 20 us raw gives 1.50x, which is just within a
        // 1.5 goal.
        const double ratio = reporter.nanos(p.link) / reporter.nanos(p.raw);
        std::printf("%-32s %-28s %7.2fx %5.1fx %s\n", p.link, p.raw, ratio, p.goal, ratio <= p.goal ? "ok" : "OVER");
    }
    std::map<std::string, double> t;
    for (const char* name : {"BM_Link_Record4380_Enciphered", "BM_Cipher_Encipher4380", "BM_Cipher_Decipher4384",
                             "BM_Raw_Record4380_EncBytes"})
        if (reporter.has(name))
            t[name] = reporter.nanos(name);
    // The breakdown needs all four timings, so it is printed only when none is missing.
    if (t.size() == 4) {
        // Triple DES runs at a few tens of MB/s: the STB's encipherment and the tool's
        // decipherment of the record dominate. Without them, what is left is the link's framing.
        const double cipher = t["BM_Cipher_Encipher4380"] + t["BM_Cipher_Decipher4384"];
        // For example, a 1000 us exchange with 400 + 400 us of cipher passes leaves 200 us for the
        // link's framing and the socket traffic.
        const double rest = t["BM_Link_Record4380_Enciphered"] - cipher;
        // The last figure subtracts only the encipherment, the work the simulated STB does, so
        // what remains is the tool's decipherment plus the framing.
        std::printf("\n4380-byte enciphered exchange: %.0f us, of which triple DES (STB + tool) %.0f us;\n"
                    "without the cipher passes %.2fx the raw baseline; tool side alone (decipher + framing) %.2fx\n",
                    t["BM_Link_Record4380_Enciphered"] / 1000, cipher / 1000, rest / t["BM_Raw_Record4380_EncBytes"],
                    (t["BM_Link_Record4380_Enciphered"] - t["BM_Cipher_Encipher4380"]) / t["BM_Raw_Record4380_EncBytes"]);
    }
    benchmark::Shutdown();
    return 0;
}
