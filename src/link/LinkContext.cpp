/*
 * Implements the single-holder transaction lock and the key storage that the links share. The
 * semaphore passes one slot between threads through a flag guarded by a mutex and a condition
 * variable. The key blocks are copied in and out under their own mutex, so a reader never sees a
 * half-written block.
 */
#include "link/LinkContext.h"

#include <algorithm>
#include <cstring>

namespace bw::link {

void TransactionSemaphore::acquire()
{
    std::unique_lock lock(m_mutex);
    // The predicate form checks m_free again after every wake-up, so a spurious wake, or losing
    // the slot to another acquirer, goes back to waiting.
    m_cv.wait(lock, [this] { return m_free; });
    m_free = false;
}

bool TransactionSemaphore::tryAcquireFor(std::chrono::milliseconds wait)
{
    std::unique_lock lock(m_mutex);
    if (!m_cv.wait_for(lock, wait, [this] { return m_free; }))
        return false;
    m_free = false;
    return true;
}

bool TransactionSemaphore::release()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_free)
            return false;
        m_free = true;
    }
    // Notifies after the lock is dropped, so the woken thread can take the mutex at once; one
    // waiter is enough because only one can hold the slot.
    m_cv.notify_one();
    return true;
}

bool TransactionSemaphore::isFree() const
{
    std::lock_guard lock(m_mutex);
    return m_free;
}

LinkContext::LinkContext()
    : conversions(BodyConversions::standard())
{
    setKeyV3Secret(kDefaultKeyV3Secret);
}

KeyBlock LinkContext::keyBlock() const
{
    std::lock_guard lock(m_keyMutex);
    return m_keyBlock;
}

void LinkContext::setKeyBlock(const KeyBlock& block)
{
    std::lock_guard lock(m_keyMutex);
    m_keyBlock = block;
}

void LinkContext::setKeyV3Secret(const std::string& secret)
{
    KeyBlock block{};
    // A longer secret is cut to 16 bytes and a shorter one is zero-filled: a 10-byte secret gives
    // 10 secret bytes followed by 6 zeros.
    std::memcpy(block.data(), secret.data(), std::min(secret.size(), block.size()));
    std::lock_guard lock(m_keyMutex);
    m_v3Block = block;
}

KeyBlock LinkContext::keyV3Block() const
{
    std::lock_guard lock(m_keyMutex);
    return m_v3Block;
}

CipherKey LinkContext::cipherKeyForSend() const
{
    CipherKey key{};
    // keyVersion is read once, and each getter copies its block under the key mutex, so the key
    // never mixes two blocks.
    const KeyBlock block = keyVersion.load() == 3 ? keyV3Block() : keyBlock();
    std::copy(block.begin(), block.end(), key.begin());
    return key;
}

} // namespace bw::link
