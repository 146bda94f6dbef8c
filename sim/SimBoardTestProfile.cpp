/*
 * Reads a profile's board-test object into a SimBoardTest in place. Each key that is present
 * overrides its field, and each absent key leaves what `out` already held. Reply and start words
 * go through fixed lookup tables. An unknown word, a bad code or a wrong-sized array stops parsing
 * with a message in `error`, and fields parsed before that failure stay written to `out`.
 */
#include "SimBoardTest.h"

#include <QJsonArray>
#include <QJsonObject>

namespace stbsim {
namespace {

bool replyOf(const QString& word, BoardReply& out)
{
    // Keys match case-sensitively, so "Pass" or "badchecksum" are rejected.
    static const std::map<QString, BoardReply> kWords {{QStringLiteral("pass"), BoardReply::Pass},
        {QStringLiteral("fail"), BoardReply::Fail}, {QStringLiteral("wrong"), BoardReply::Wrong},
        {QStringLiteral("drop"), BoardReply::Drop}, {QStringLiteral("badChecksum"), BoardReply::BadChecksum},
        {QStringLiteral("silent"), BoardReply::Silent}};
    const auto it = kWords.find(word);
    if (it == kWords.end())
        return false;
    out = it->second;
    return true;
}

} // namespace

// {"stbId": "...", "session": 90, "start": "answer|never|wrongCode|otherAddress", "startAfter": 2,
//  "dropAfter": 5, "items": {"8": "fail", "7": ["pass", "pass", "fail"]}, "stored": [3, 0, 1, ...]}
bool parseBoardTestProfile(const QJsonObject& o, SimBoardTest& out, std::string& error)
{
    if (o.contains(QStringLiteral("stbId")))
        out.stbId = o.value(QStringLiteral("stbId")).toString().toStdString();
    // This check runs even when the key is absent, so the default or earlier ID must also be 1 to
    // 40 bytes long after conversion with toStdString.
    if (out.stbId.empty() || out.stbId.size() > 40) {
        error = "boardTest.stbId takes 1 to 40 characters";
        return false;
    }
    if (o.contains(QStringLiteral("session")))
        out.session = uint8_t(o.value(QStringLiteral("session")).toInt());
    if (o.contains(QStringLiteral("start"))) {
        const QString start = o.value(QStringLiteral("start")).toString();
        static const std::map<QString, StartReply> kStarts {{QStringLiteral("answer"), StartReply::Answer},
            {QStringLiteral("never"), StartReply::Never}, {QStringLiteral("wrongCode"), StartReply::WrongCode},
            {QStringLiteral("otherAddress"), StartReply::OtherAddress}};
        const auto it = kStarts.find(start);
        if (it == kStarts.end()) {
            error = "boardTest.start is answer, never, wrongCode or otherAddress";
            return false;
        }
        out.startReply = it->second;
    }
    // A missing key keeps the current value through toInt's default. A value of 0 or below becomes
    // 1, so the first datagram is the earliest one that can be answered.
    out.startAfter = std::max(1, o.value(QStringLiteral("startAfter")).toInt(out.startAfter));
    out.dropAfterFrames = o.value(QStringLiteral("dropAfter")).toInt(out.dropAfterFrames);
    const QJsonObject items = o.value(QStringLiteral("items")).toObject();
    for (auto it = items.begin(); it != items.end(); ++it) {
        bool ok = false;
        const int code = it.key().toInt(&ok);
        std::vector<BoardReply> replies;
        // A single word becomes a one-entry script. A non-string entry reads as an empty string
        // and fails the lookup.
        const QJsonArray words = it.value().isArray() ? it.value().toArray() : QJsonArray {it.value()};
        for (const QJsonValue& w : words) {
            BoardReply r {};
            if (!replyOf(w.toString(), r)) {
                ok = false;
                break;
            }
            replies.push_back(r);
        }
        // Keys parse as decimal only, so "0x08" or "8a" fail, and so does an empty list.
        if (!ok || code < 0 || code > 255 || replies.empty()) {
            error = "boardTest.items maps test codes to pass, fail, wrong, drop, badChecksum or silent (or a list)";
            return false;
        }
        // This replaces any earlier script for the same code.
        out.items[uint8_t(code)] = std::move(replies);
    }
    const QJsonArray stored = o.value(QStringLiteral("stored")).toArray();
    // An absent or empty array keeps the stored results as they were.
    if (!stored.isEmpty() && stored.size() != 12) {
        error = "boardTest.stored holds twelve results";
        return false;
    }
    for (qsizetype i = 0; i < stored.size(); ++i)
        out.stored[size_t(i)] = stored[i].toInt() & 3;
    return true;
}

} // namespace stbsim
