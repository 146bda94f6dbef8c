/*
 * Runs the production HDCP step: runHdcpStep reserves a key for the MAC in the KeyStore,
 * writeAndVerifyKey sends it and reads it back over the StbLink, and the write outcome decides the
 * row's fate: released on NotSent, marked uncertain on Unverified, left reserved on Verified. Each
 * exchange checks that the reply code is the command code plus one and reads the reply's length
 * field as a status or a size.
 */
#include "hdcp/HdcpStep.h"

#include "hdcp/HdcpTexts.h"
#include "link/CommandCatalogue.h"

#include <cstring>
#include <vector>

namespace bw::hdcp {

namespace {

void failed(MessageSink& sink, const char* text, QStringList args = {})
{
    sink.show(Message {"Hdcp", text, Icon::Error, std::move(args)});
}

// Closing first drops the out-of-step exchange; the outcome is passed through so callers can
// return it in one line.
KeyWrite lostLink(link::StbLink& link, MessageSink& sink, const char* text, KeyWrite outcome)
{
    link.Close();
    failed(sink, text);
    return outcome;
}

} // namespace

KeyWrite writeAndVerifyKey(link::StbLink& link, const QByteArray& key, MessageSink& sink)
{
    using namespace link;
    // Longer keys are cut and shorter ones zero-padded to kKeySize, and these same padded bytes
    // are later compared with the read-back.
    QByteArray record = key.left(kKeySize);
    record.resize(kKeySize, '\0');
    if (link.SendCommand(cmd::WriteHdcpKey, kKeySize, record.constData()) != 0)
        return lostLink(link, sink, texts::kSendWriteFailed, KeyWrite::NotSent);
    // From here on the box may hold the key, whatever it answers.
    const CommandHeader* h = link.ReceiveHeader(headerWaitSeconds(cmd::WriteHdcpKey));
    if (!h || h->code != cmd::WriteHdcpKey + 1)
        return lostLink(link, sink, texts::kRecvFailed, KeyWrite::Unverified);
    // The reply length doubles as a status: 1 means refused, 3 unsupported; neither case reads a
    // body, and the link stays open.
    if (h->length == 1)
        return failed(sink, texts::kWriteRefused), KeyWrite::Unverified;
    if (h->length == 3)
        return failed(sink, texts::kUnsupported), KeyWrite::Unverified;

    if (link.SendCommand(cmd::ReadHdcpKey, 0, nullptr) != 0)
        return lostLink(link, sink, texts::kSendReadFailed, KeyWrite::Unverified);
    h = link.ReceiveHeader(headerWaitSeconds(cmd::ReadHdcpKey));
    if (!h || h->code != cmd::ReadHdcpKey + 1)
        return lostLink(link, sink, texts::kRecvFailed, KeyWrite::Unverified);
    if (h->length == 0) {
        // "No key": the 20-byte empty body follows; take it so the next exchange stays in step.
        std::vector<uint8_t> empty(kEmptyAnswerBody);
        // If this drain fails the link is closed, but the length message is shown either way.
        if (link.Receive(empty.data(), empty.size()) != 0)
            link.Close();
        failed(sink, texts::kLengthWrong);
        return KeyWrite::Unverified;
    }
    QByteArray readBack(kKeySize, '\0');
    if (link.Receive(readBack.data(), size_t(kKeySize)) != 0)
        return lostLink(link, sink, texts::kReadFailed, KeyWrite::Unverified);
    // QByteArray comparison covers every byte, embedded zeros included.
    if (readBack != record)
        return failed(sink, texts::kVerifyFailed), KeyWrite::Unverified;
    return KeyWrite::Verified;
}

int runHdcpStep(link::StbLink& link, KeyStore& store, bool hdcpEnabled, const QString& mac, MessageSink& sink)
{
    if (!hdcpEnabled)
        return 1;
    const Reservation r = store.reserve(mac);
    switch (r.status) {
    case ReserveStatus::Failed: sink.show(store.failure()); return 0;
    case ReserveStatus::AlreadyHeld: sink.show(Message {"Hdcp", texts::kAlreadyHeld, Icon::Warning, {}}); return 0;
    case ReserveStatus::HeldForReview:
        sink.show(Message {"Hdcp", texts::kAlreadyHeld, Icon::Warning, {}});
        sink.show(Message {"Hdcp", texts::kHeldForReview, Icon::Warning, {mac.trimmed()}});
        return 0;
    case ReserveStatus::NoFreeKey: sink.show(Message {"Hdcp", texts::kNoFreeKey, Icon::Warning, {}}); return 0;
    case ReserveStatus::Reserved: break;
    }
    switch (writeAndVerifyKey(link, r.key, sink)) {
    case KeyWrite::Verified: return 1;
    case KeyWrite::NotSent:
        // A failed release is reported with the store's own failure, then the MAC-specific text.
        if (!store.releaseReservation(r, mac)) {
            sink.show(store.failure());
            failed(sink, texts::kReleaseFailed, {mac.trimmed()});
        }
        return 0;
    case KeyWrite::Unverified:
        // Should the mark fail, the row stays held by the MAC itself: still taken, never reused.
        if (!store.markUncertain(r, mac))
            sink.show(store.failure());
        sink.show(Message {"Hdcp", texts::kHeldForReview, Icon::Warning, {mac.trimmed()}});
        return 0;
    }
    // Reached only for a KeyWrite value outside the three enumerators.
    return 0;
}

} // namespace bw::hdcp
