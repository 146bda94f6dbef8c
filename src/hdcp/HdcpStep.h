#pragma once
// The HDCP step of the production flow: reserve a free key for the box's MAC, write it with
// WriteHdcpKey (8196), read it back with ReadHdcpKey (4100), and free the key again when the
// box did not take it. With HDCP off the step does nothing and never touches the database.
#include "common/Message.h"
#include "hdcp/KeyStore.h"
#include "link/StbLink.h"

#include <QByteArray>
#include <QString>

namespace bw::hdcp {

// Writes `key` (308 bytes) and compares the read-back as NUL-terminated text. Returns 1 when
// the STB holds the key, else -1 after showing why. A failed send or receive closes the link
// (the exchange is out of step); a refusal or a differing read-back leaves it open.
int writeAndVerifyKey(link::StbLink& link, const QByteArray& key, MessageSink& sink);

// Returns 1 when the flow may go on (HDCP off, or the key written and verified), 0 when it
// must stop; every reason has been shown on `sink`.
int runHdcpStep(link::StbLink& link, KeyStore& store, bool hdcpEnabled, const QString& mac, MessageSink& sink);

} // namespace bw::hdcp
