/*
 * Serves one client socket of the simulated STB. run reads an 8-byte command header and any body,
 * either plain or inside a DES envelope, and records both in the shared trace. handle then builds
 * the answer from the shared profile, run applies the profile's faults, and header and body go out
 * in one write. handle edits the profile under SimState::mutex, so a write on one connection shows
 * up in reads on another. afterAnswer runs only once an answer has been sent, and it may switch
 * the connection to enciphered mode.
 */
#include "SimConnection.h"

#include "SimRecords.h"

#include "link/ByteOrder.h"
#include "link/CommandCatalogue.h"
#include "link/Socket.h"

#include <openssl/rand.h>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace stbsim {

using namespace bw::link;
using bw::loadBe16;
using bw::loadBe32;
using bw::storeBe16;
using bw::storeBe32;

namespace {

// These kind values go into the first two bytes of each envelope this side sends: one for the
// answer header and one for its body.
constexpr uint16_t kHeaderKind = 4097;
constexpr uint16_t kBodyKind = 4112;

// The read command whose record a write command replaces.
uint16_t readCodeFor(uint16_t writeCode)
{
    // Write commands not listed here map to 0.
    switch (writeCode) {
    case cmd::WriteBasicConfig: return cmd::ReadBasicConfig;
    case cmd::WriteVideoPhone: return cmd::ReadVideoPhone;
    case cmd::WriteHdcpKey: return cmd::ReadHdcpKey;
    case cmd::WriteSip: return cmd::ReadSip;
    case cmd::WriteVlan: return cmd::ReadVlan;
    case cmd::WriteIpv6: return cmd::ReadIpv6;
    case cmd::WriteAcs: return cmd::ReadAcs;
    case cmd::WriteUnicom: return cmd::ReadUnicom;
    default: return 0;
    }
}

std::vector<uint8_t> textBytes(const std::string& s) { return {s.begin(), s.end()}; }

// Telnet and RPCAP answers: 0 started, 2 already on, 3 stopped, 5 already off (param 0 is
// start, 1 stop); the state follows.
uint32_t toggleAnswer(bool& on, uint32_t param)
{
    // Any nonzero param counts as stop. For example, when off, param 0 returns 0 and turns the
    // state on; param 0 again returns 2; param 1 then returns 3 and turns it off.
    const bool start = param == 0;
    const uint32_t answer = start ? (on ? 2 : 0) : (on ? 3 : 5);
    on = start;
    return answer;
}

} // namespace

SimConnection::SimConnection(SimState& state, int fd, int id)
    : m_state(state)
    , m_fd(fd)
    , m_id(id)
{
    // This random block keys this side's non-V3 envelopes, and it is carried in each envelope head
    // so the client can decipher them.
    RAND_bytes(m_ownBlock.data(), int(m_ownBlock.size()));
}

bool SimConnection::readExact(uint8_t* out, size_t n)
{
    size_t got = 0;
    while (got < n) {
        if (m_state.stopping)
            return false;
        // Non-blocking reads let the loop check `stopping` between waits instead of sitting in
        // recv until the client sends.
        const ssize_t r = ::recv(m_fd, out + got, n - got, MSG_DONTWAIT);
        if (r > 0) {
            got += size_t(r);
            continue;
        }
        // A result of zero bytes means the peer closed the connection.
        if (r == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return false;
        // Wake up now and then to notice that the simulator is stopping.
        const auto w = bw::net::waitReadable(m_fd, std::chrono::milliseconds(200));
        // A timeout is not an error: the loop rechecks stopping and calls recv again.
        if (w == bw::net::WaitResult::Error)
            return false;
    }
    return true;
}

SimKeyBlock SimConnection::decipherKey(const uint8_t* head) const
{
    SimKeyBlock block{};
    // Version 3 uses the profile's secret, cut to 16 bytes or zero-filled when shorter. Other
    // versions take the 16 bytes the sender placed at head offsets 6 to 21.
    if (m_keyVersion == 3) {
        std::lock_guard lock(m_state.mutex);
        const std::string& s = m_state.profile.keyV3Secret;
        std::memcpy(block.data(), s.data(), std::min(s.size(), block.size()));
    } else {
        std::memcpy(block.data(), head + 6, 16);
    }
    return block;
}

SimConnection::Piece SimConnection::receivePiece(size_t plainSize)
{
    Piece piece;
    // In plain mode exactly plainSize bytes are read, and a size of 0 succeeds without touching
    // the socket.
    if (!m_encrypted) {
        piece.bytes.resize(plainSize);
        piece.ok = plainSize == 0 || readExact(piece.bytes.data(), plainSize);
        return piece;
    }
    // Enciphered mode ignores plainSize. Every piece is a 24-byte head whose bytes 2 and 3 give
    // the cipher length (1 to 5000), followed by that many bytes. Any failure returns ok == false.
    uint8_t head[24];
    if (!readExact(head, sizeof head))
        return piece;
    const uint16_t n = loadBe16(head + 2);
    if (n == 0 || n > 5000)
        return piece;
    std::vector<uint8_t> cipher(n);
    if (!readExact(cipher.data(), n))
        return piece;
    auto plain = simDecipher(decipherKey(head), cipher.data(), n);
    if (!plain)
        return piece;
    piece.bytes = std::move(*plain);
    piece.ok = true;
    return piece;
}

void SimConnection::appendPiece(std::vector<uint8_t>& wire, uint16_t kind, const std::vector<uint8_t>& plain,
                                EnvelopeFault fault, size_t limit)
{
    if (!m_encrypted) {
        wire.insert(wire.end(), plain.begin(), plain.begin() + std::ptrdiff_t(std::min(limit, plain.size())));
        return;
    }

    // Version 3 enciphers with the profile secret, yet the head below still carries m_ownBlock.
    SimKeyBlock block = m_ownBlock;
    if (m_keyVersion == 3) {
        std::lock_guard lock(m_state.mutex);
        block = {};
        const std::string& s = m_state.profile.keyV3Secret;
        std::memcpy(block.data(), s.data(), std::min(s.size(), block.size()));
    }
    std::vector<uint8_t> cipher;
    if (fault == EnvelopeFault::BadPadding) {
        std::vector<uint8_t> blocks = plain;
        // Eight plain bytes become 16: the data plus one whole extra block of 0x3F.
        blocks.resize(((plain.size() + 7) / 8) * 8 + 8, 0x3F); // pad count 63: not 1..8
        cipher = simEncipherRaw(block, blocks);
    } else {
        cipher = simEncipher(block, plain);
    }
    // The envelope layout is: kind at 0, length at 2, the value 1 at 4, the key block at 6, two
    // zero bytes at 22, and the cipher text from 24.
    std::vector<uint8_t> envelope(24 + cipher.size());
    storeBe16(envelope.data(), fault == EnvelopeFault::UnknownKind ? 0x2222 : kind);
    uint16_t n = uint16_t(cipher.size());
    // Length faults change only the announced length, and the full cipher text is still appended.
    // The value 5008 is above the 5000 cap that receivePiece applies.
    if (fault == EnvelopeFault::ZeroLength)
        n = 0;
    if (fault == EnvelopeFault::OversizeLength)
        n = 5008;
    storeBe16(envelope.data() + 2, n);
    storeBe16(envelope.data() + 4, 1);
    std::memcpy(envelope.data() + 6, m_ownBlock.data(), 16);
    std::copy(cipher.begin(), cipher.end(), envelope.begin() + 24);
    // The limit counts envelope bytes, so a small limit can cut into the 24-byte head itself.
    wire.insert(wire.end(), envelope.begin(), envelope.begin() + std::ptrdiff_t(std::min(limit, envelope.size())));
}

bool SimConnection::pause(int ms)
{
    std::unique_lock lock(m_state.stopMutex);
    // Returns true when the whole delay passed, and false as soon as stopping is set and stopCv is
    // notified.
    return !m_state.stopCv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_state.stopping.load(); });
}

SimConnection::Answer SimConnection::handle(uint16_t code, uint32_t length, const std::vector<uint8_t>& body)
{
    // The whole answer is built under the state mutex, so its profile reads and record writes
    // cannot interleave with those of other connections.
    std::lock_guard lock(m_state.mutex);
    SimProfile& p = m_state.profile;
    Answer a;
    const auto expected = expectedResponse(code);
    // Codes without an expected response get code 0, and several cases below override the code or
    // the length.
    a.code = expected.value_or(0);
    auto result = [&](uint32_t fallback) {
        auto it = p.results.find(code);
        return it == p.results.end() ? fallback : it->second;
    };
    auto empty = [&] {
        a.length = 0;
        // An empty answer announces length 0 but still carries kEmptyAnswerBody zero bytes.
        a.body.assign(kEmptyAnswerBody, 0);
    };

    switch (code) {
    case cmd::SystemPassword:
        // The answer's length field carries the verdict: passwordAnswer on a match, otherwise 1.
        // afterAnswer turns a value of 2 or 3 into enciphered mode.
        a.length = std::string(body.begin(), body.end()) == p.password ? p.passwordAnswer : 1;
        break;
    case cmd::QueryKeyVersion:
        // An empty version text makes the box refuse the query with kKeyVersionRefused.
        if (p.keyVersionText.empty()) {
            a.code = kKeyVersionRefused;
            a.length = 0;
        } else {
            a.length = uint32_t(p.keyVersionText.size());
            a.body = textBytes(p.keyVersionText);
        }
        break;
    case cmd::KeepAlive:
        a.send = false;
        break;
    case cmd::QueryStbType:
        if (p.typeText.empty())
            empty();
        else {
            a.length = uint32_t(p.typeText.size());
            a.body = textBytes(p.typeText);
        }
        break;
    case cmd::ReadBasicConfig: // also the self checks, told apart by the parameter
        // Here `length` is the request parameter, not a body size: 1 asks for the self check and 2
        // for the production block.
        if (length == 1) {
            if (p.selfCheck.empty())
                empty();
            else {
                a.length = uint32_t(p.selfCheck.size());
                a.body = p.selfCheck;
            }
        } else if (length == 2) {
            std::vector<uint8_t> out = p.records.count(cmd::ReadBasicConfig) ? p.records[cmd::ReadBasicConfig] : std::vector<uint8_t>{};
            // The record is cut or zero-padded to 3992 bytes, and the self check follows, padded
            // to at least 388 plus productionCheckExtra bytes. With no self check and an extra of
            // 0, the body is 4380 bytes.
            out.resize(3992, 0);
            std::vector<uint8_t> check = p.selfCheck;
            check.resize(std::max<size_t>(check.size(), 388 + p.productionCheckExtra), 0);
            out.insert(out.end(), check.begin(), check.end());
            a.length = uint32_t(out.size());
            a.body = std::move(out);
        } else if (auto it = p.records.find(cmd::ReadBasicConfig); it != p.records.end() && !it->second.empty()) {
            // basicAnnouncedLength lets the header announce a length that differs from the body
            // actually sent.
            a.length = p.basicAnnouncedLength.value_or(uint32_t(it->second.size()));
            a.body = it->second;
        } else {
            empty();
        }
        break;
    case cmd::Restart:
    case cmd::Shutdown:
    case cmd::ClearConfig:
        a.length = result(0);
        // Shutdown and ClearConfig always close after answering, while Restart closes only when
        // its result is 0.
        a.closeAfter = code != cmd::Restart || a.length == 0;
        break;
    case cmd::Telnet:
        // A scripted result takes precedence and leaves the toggle state untouched.
        a.length = p.results.count(code) ? result(0) : toggleAnswer(p.telnetOn, length);
        break;
    case cmd::Rpcap:
        a.length = p.results.count(code) ? result(0) : toggleAnswer(p.rpcapOn, length);
        break;
    case cmd::FormatDisk:
    case cmd::UpgradeMtd:
        a.length = result(0);
        break;
    case cmd::WriteHdcpKey: // 0 kept; 1 write failed, 3 HDCP not supported, others: not kept either
        a.length = result(0);
        // Only a 0 result keeps the key. It is stored under the read code, so a later ReadHdcpKey
        // returns it.
        if (a.length == 0)
            p.records[cmd::ReadHdcpKey] = body;
        break;
    case cmd::QueryUpgradeInfo:
        a.length = uint32_t(p.upgradeInfo.size());
        a.body = textBytes(p.upgradeInfo);
        break;
    default: {
        const CommandInfo* info = findCommand(code);
        if (!info) {
            a.send = false; // an STB ignores what it does not know
            break;
        }
        if (info->isWrite) {
            a.length = result(0);
            if (a.length == 0) {
                // A successful write replaces the record that the matching read returns, and a
                // basic-config write then runs the profile's rewrite rules on it.
                p.records[readCodeFor(code)] = body;
                if (code == cmd::WriteBasicConfig)
                    applyRewriteRules(p);
            }
        } else if (info->answer == bw::link::Answer::Record) {
            auto it = p.records.find(code);
            if (it == p.records.end() || it->second.empty())
                empty();
            else {
                // The record is cut or zero-padded to the catalogue's answerBody size, which is
                // also the announced length.
                a.length = info->answerBody;
                a.body = it->second;
                a.body.resize(info->answerBody, 0);
            }
        } else {
            a.length = result(0);
        }
    }
    }
    // The flip hits only the copy in this answer, so the stored record stays intact and every read
    // shows the same bad byte. Answers with length 0 are left alone.
    if (code == cmd::ReadHdcpKey && p.hdcpCorruptByte && *p.hdcpCorruptByte < a.body.size() && a.length != 0)
        a.body[*p.hdcpCorruptByte] ^= 0xFF; // a flash that does not keep what was written
    return a;
}

void SimConnection::afterAnswer(uint16_t code, const Answer& answer, const std::vector<uint8_t>& body)
{
    // This runs after the answer went out, so the password answer itself is sent in the old mode
    // and the next command is expected to be enciphered.
    if (code == cmd::SystemPassword && (answer.length == 2 || answer.length == 3)) {
        m_encrypted = true;
        m_keyVersion = int(answer.length);
    }
    if (code == cmd::QueryKeyVersion && answer.code == kKeyVersionAnswer) {
        std::lock_guard lock(m_state.mutex);
        // Only the text "V1.0", answered with kKeyVersionAnswer, moves the link to key version 3.
        if (m_state.profile.keyVersionText == "V1.0") {
            m_encrypted = true;
            m_keyVersion = 3;
        }
    }
    (void)body;
}

void SimConnection::run()
{
    for (;;) {
        // This is captured before reading so the trace records the mode the header arrived in.
        const bool headerEnciphered = m_encrypted;
        Piece header = receivePiece(8);
        if (!header.ok || header.bytes.size() < 8)
            break;
        const uint16_t code = loadBe16(header.bytes.data());
        const uint32_t length = loadBe32(header.bytes.data() + 4);
        const CommandInfo* info = findCommand(code);
        std::vector<uint8_t> body;
        // Bodies are read only for known commands whose request is not Param. For Param requests
        // and unknown codes, nothing more is read after the header.
        if (info && info->request != Request::Param) {
            if (length > kMaxBody)
                break;
            Piece b = receivePiece(length);
            if (!b.ok)
                break;
            body = std::move(b.bytes);
            // A deciphered body can differ from the announced length, so it is zero-padded or cut
            // to match.
            body.resize(length, 0);
        }
        m_state.trace.add({TraceEntry::Direction::In, m_id, code, length, body, headerEnciphered});
        ++m_commands;

        SimFaults faults;
        int latencyMs = 0;
        {
            std::lock_guard lock(m_state.mutex);
            faults = m_state.profile.faults;
            latencyMs = m_state.profile.latencyMs;
        }
        // The count is checked after tracing, so with closeAfterCommands set to 3 the third
        // command is traced but never answered.
        if (faults.closeAfterCommands > 0 && m_commands >= faults.closeAfterCommands)
            break;
        Answer answer = handle(code, length, body);
        // Silent codes and unanswered commands get no reply, but the connection stays open.
        if (!answer.send || std::find(faults.silent.begin(), faults.silent.end(), code) != faults.silent.end())
            continue;
        // A stop during either delay ends the connection without answering.
        if (latencyMs > 0 && !pause(latencyMs))
            break;
        if (auto it = faults.delayMs.find(code); it != faults.delayMs.end() && !pause(it->second))
            break;
        if (auto it = faults.wrongCode.find(code); it != faults.wrongCode.end())
            answer.code = it->second;

        // Anything already waiting on the socket was sent before this answer went out.
        if (bw::net::waitReadable(m_fd, std::chrono::milliseconds(0)) == bw::net::WaitResult::Ready)
            ++m_state.outOfTurn;
        std::vector<uint8_t> head(8, 0);
        storeBe16(head.data(), answer.code);
        storeBe32(head.data() + 4, answer.length);
        // Envelope faults apply only to the header piece. The body is always a well-formed
        // envelope, cut only by truncateBody.
        const auto envFault = faults.envelope.count(code) ? faults.envelope.at(code) : EnvelopeFault::None;
        const bool enciphered = m_encrypted;
        std::vector<uint8_t> wire; // header and body leave in one send
        appendPiece(wire, kHeaderKind, head, envFault);
        size_t limit = SIZE_MAX;
        bool truncated = false;
        if (auto it = faults.truncateBody.find(code); it != faults.truncateBody.end()) {
            limit = it->second;
            truncated = true;
        }
        // The trace gets the full body even when truncateBody cuts what is sent.
        m_state.trace.add({TraceEntry::Direction::Out, m_id, answer.code, answer.length, answer.body, enciphered});
        if (!answer.body.empty())
            appendPiece(wire, kBodyKind, answer.body, EnvelopeFault::None, limit);
        if (!bw::net::sendAll(m_fd, wire.data(), wire.size()))
            break;
        // A truncated or closing answer ends the connection before afterAnswer runs, so it never
        // changes the mode.
        if (truncated || answer.closeAfter)
            break;
        afterAnswer(code, answer, body);
    }
    ::shutdown(m_fd, SHUT_RDWR);
}

} // namespace stbsim
