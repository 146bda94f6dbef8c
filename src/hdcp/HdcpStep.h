#pragma once
// The HDCP step of the production flow: reserve a free key for the box's MAC, write it with
// WriteHdcpKey (8196), read it back with ReadHdcpKey (4100). A key that never reached the box
// goes back to the pool; one that the box may hold after a failure is held in doubt for a
// person to check, never handed to another box. With HDCP off the step does nothing and never
// touches the database.
#include "common/Message.h"
#include "hdcp/KeyStore.h"
#include "link/StbLink.h"

#include <QByteArray>
#include <QString>

namespace bw::hdcp {

// How a key write ended: verified, failed before the key was sent (the box cannot hold it),
// or failed after it was sent (the box may hold it).
enum class KeyWrite { Verified, NotSent, Unverified };

// Writes `key` (308 bytes) and compares all 308 bytes of the read-back (key records are binary:
// a zero byte ends nothing). Every failure has been shown on `sink`. A failed send or receive
// closes the link (the exchange is out of step); a refusal or a differing read-back leaves it open.
KeyWrite writeAndVerifyKey(link::StbLink& link, const QByteArray& key, MessageSink& sink);

// Returns 1 when the flow may go on (HDCP off, or the key written and verified), 0 when it
// must stop; every reason has been shown on `sink`.
int runHdcpStep(link::StbLink& link, KeyStore& store, bool hdcpEnabled, const QString& mac, MessageSink& sink);

} // namespace bw::hdcp
