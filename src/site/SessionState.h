#pragma once
// What a session leaves for the other workflows of the process: whether it is up, the STB's
// type text and whether configuration reads and writes are allowed. The application owns one
// per tool; tests make their own.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <mutex>

namespace bw::site {

class SessionState {
public:
    // Set when the type text has been received; cleared at the start of each connect, by a
    // restart and by the disconnect. Pages show "Busy, Keep Connect." or "Empty, No Connect."
    // from it when they relabel.
    std::atomic<int> sessionUp {0};
    // The flags that let the configuration pages read and write.
    std::atomic<bool> configAllowed {false};
    // A configuration stands in the store (after a read or an import); the pages test it.
    std::atomic<bool> configLoaded {false};
    // The user changed the configuration on a page since the last read.
    std::atomic<bool> configModified {false};
    // StbTvStandard: the STB's TVStandard as read just before a write (1-11, else 99).
    std::atomic<int> stbTvStandard {99};
    // The address text of the connected STB (the read compares it with "192.168.1.12").
    void setAddress(const QString& address);
    QString address() const;
    // StbTypeString: the hardware model and software version text, GBK bytes (at most 127).
    void setStbTypeString(const QByteArray& text);
    QByteArray stbTypeString() const;

    // RewrittenParameterList: "  key\r\n" per field the STB rewrote at the last write.
    void setRewrittenParameterList(const QByteArray& list);
    QByteArray RewrittenParameterList() const;

private:
    mutable std::mutex m_mutex;
    QByteArray m_rewritten;
    QString m_address;
    QByteArray m_stbType;
};

} // namespace bw::site
