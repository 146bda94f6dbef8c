#pragma once
// State that all links of one process share: the transaction lock, the session flag, the key
// version and key block of the enciphered link, and the per-code body conversions.
// The application creates one and hands it to every StbLink; tests create their own.
#include "link/LinkCipher.h"
#include "link/WireConversion.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace bw::link {

// Counting semaphore with an initial and maximum count of 1. A release while the count is
// already 1 is refused (returns false) instead of raising the count.
class TransactionSemaphore {
public:
    void acquire();
    bool tryAcquireFor(std::chrono::milliseconds wait);
    bool release();
    bool isFree() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_free = true;
};

using KeyBlock = std::array<uint8_t, 16>;

inline constexpr const char* kDefaultKeyV3Secret = "Boxwright-KeyV3!";

class LinkContext {
public:
    LinkContext();

    TransactionSemaphore transactionSemaphore;
    std::atomic<int> connectedFlag{0};
    std::atomic<int> keyVersion{1};

    // The key block of the last envelope received (bytes 0-15 of the 24-byte key area).
    KeyBlock keyBlock() const;
    void setKeyBlock(const KeyBlock& block);

    // Key version 3: the installation secret (at most 16 bytes, zero-filled to 16).
    void setKeyV3Secret(const std::string& secret);
    KeyBlock keyV3Block() const;

    // The 24-byte cipher key used for the next piece: version 3 uses the secret, every other
    // version the current key block; the last 8 bytes are zero.
    CipherKey cipherKeyForSend() const;

    // Cipher diagnostics on standard output (off unless asked for: they show deciphered text).
    std::atomic<bool> cipherDiagnostics{false};

    // What a timeout argument of 0 means, and how long a connect may take.
    std::chrono::milliseconds defaultWait{std::chrono::seconds(20)};
    std::chrono::milliseconds connectWait{std::chrono::seconds(20)};

    // Per-code conversion of outgoing bodies to wire order (applied on a private copy).
    BodyConversions conversions;

private:
    mutable std::mutex m_keyMutex;
    KeyBlock m_keyBlock{};
    KeyBlock m_v3Block{};
};

} // namespace bw::link
