#include "hdcp/HdcpStep.h"

#include "hdcp/HdcpTexts.h"
#include "link/CommandCatalogue.h"

#include <cstring>
#include <vector>

namespace bw::hdcp {

namespace {

int failed(MessageSink& sink, const char* text, QStringList args = {})
{
    sink.show(Message {"Hdcp", text, Icon::Error, std::move(args)});
    return -1;
}

int lostLink(link::StbLink& link, MessageSink& sink, const char* text)
{
    link.Close();
    return failed(sink, text);
}

// The part of a key record up to its first zero byte, as the STB compares texts.
QByteArray asText(const QByteArray& bytes)
{
    return bytes.left(int(qstrnlen(bytes.constData(), size_t(bytes.size()))));
}

} // namespace

int writeAndVerifyKey(link::StbLink& link, const QByteArray& key, MessageSink& sink)
{
    using namespace link;
    QByteArray record = key.left(kKeySize);
    record.resize(kKeySize, '\0');
    if (link.SendCommand(cmd::WriteHdcpKey, kKeySize, record.constData()) != 0)
        return lostLink(link, sink, texts::kSendWriteFailed);
    const CommandHeader* h = link.ReceiveHeader(headerWaitSeconds(cmd::WriteHdcpKey));
    if (!h || h->code != cmd::WriteHdcpKey + 1)
        return lostLink(link, sink, texts::kRecvFailed);
    if (h->length == 1)
        return failed(sink, texts::kWriteRefused);
    if (h->length == 3)
        return failed(sink, texts::kUnsupported);

    if (link.SendCommand(cmd::ReadHdcpKey, 0, nullptr) != 0)
        return lostLink(link, sink, texts::kSendReadFailed);
    h = link.ReceiveHeader(headerWaitSeconds(cmd::ReadHdcpKey));
    if (!h || h->code != cmd::ReadHdcpKey + 1)
        return lostLink(link, sink, texts::kRecvFailed);
    if (h->length == 0) {
        // "No key": the 20-byte empty body follows; take it so the next exchange stays in step.
        std::vector<uint8_t> empty(kEmptyAnswerBody);
        if (link.Receive(empty.data(), empty.size()) != 0)
            link.Close();
        return failed(sink, texts::kLengthWrong);
    }
    QByteArray readBack(kKeySize, '\0');
    if (link.Receive(readBack.data(), size_t(kKeySize)) != 0)
        return lostLink(link, sink, texts::kReadFailed);
    if (asText(readBack) != asText(record))
        return failed(sink, texts::kVerifyFailed);
    return 1;
}

int runHdcpStep(link::StbLink& link, KeyStore& store, bool hdcpEnabled, const QString& mac, MessageSink& sink)
{
    if (!hdcpEnabled)
        return 1;
    const Reservation r = store.reserve(mac);
    switch (r.status) {
    case ReserveStatus::Failed: sink.show(store.failure()); return 0;
    case ReserveStatus::AlreadyHeld: sink.show(Message {"Hdcp", texts::kAlreadyHeld, Icon::Warning, {}}); return 0;
    case ReserveStatus::NoFreeKey: sink.show(Message {"Hdcp", texts::kNoFreeKey, Icon::Warning, {}}); return 0;
    case ReserveStatus::Reserved: break;
    }
    if (writeAndVerifyKey(link, r.key, sink) == 1)
        return 1;
    if (store.release(mac) < 0) {
        sink.show(store.failure());
        failed(sink, texts::kReleaseFailed, {mac.trimmed()});
    }
    return 0;
}

} // namespace bw::hdcp
