#pragma once
// The exchanges every kind of session is built from: system password, key-version
// negotiation and the STB type query. They neither close the link nor report: each session
// variant maps the outcome to its own texts and decides what to close.
#include "link/StbLink.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace bw::site {

enum class StepFailure {
    None,
    Send, // the request could not be sent
    Header, // no response header, or one with the wrong code
    Receive, // the body did not arrive, or was announced longer than the tool accepts
};

// A system password is digits 1 to 9 only (0 is not allowed), at least one.
bool isSystemPassword(const QString& password);

struct PasswordOutcome {
    StepFailure failure = StepFailure::None;
    uint32_t answer = 0; // the result value of the answer (1: wrong password)
};

// Sends the system password digits and receives the answer; sets KeyVersion to 1 first.
// `sent` runs once the digits are out, before the answer is awaited.
PasswordOutcome sendSystemPassword(link::StbLink& link, const QByteArray& digits, const std::function<void()>& sent = {});

// Switches the link to the enciphered mode for a password answer of 2 or 3.
// Returns true when it did.
bool applyPasswordAnswer(link::StbLink& link, uint32_t answer);

enum class KeyVersionOutcome {
    SendFailed,
    ReceiveFailed, // no or wrong header (4130 included), body missing or announced over 127
    StbNewer, // the STB's version text is newer than ours: refused
    Enciphered, // exactly "V1.0": enciphered link with key version 3
    Plain, // older: the link stays plain
};

// The tool's key-version text.
inline constexpr char kToolKeyVersion[] = "V1.0";

// Compares the tool's text with the STB's over `length` bytes, as signed bytes, as the STB
// protocol defines it. Returns <0 when the tool's text is smaller (STB newer), 0 or >0 else.
int compareKeyVersion(const char* stbText, uint32_t length);

// Sends 4128 with "V1.0", receives the STB's text and applies the result to the link.
KeyVersionOutcome negotiateKeyVersion(link::StbLink& link);

struct TypeOutcome {
    StepFailure failure = StepFailure::None;
    bool empty = false; // length 0: the STB has no type information (20 bytes were read)
    QByteArray text; // the type text, GBK bytes without the terminating zero
};

// Sends QueryStbType (1024) and receives the type text (at most 127 bytes).
TypeOutcome queryStbType(link::StbLink& link);

// Receives a length-announced text of at most 127 bytes into a zeroed 128-byte buffer;
// returns false when it is announced longer or does not arrive.
bool receiveAnnouncedText(link::StbLink& link, uint32_t length, QByteArray& text);

} // namespace bw::site
