#pragma once
// The checks of configuration values: the syntax scan of a parameter ini file, the range check
// of a basic record shown on the site basic page, the checks before a basic write, the
// transparent-colour rule, and the production tool's application of its line ini file.
// Checks that refuse have shown their message through the sink.
#include "common/Message.h"
#include "config/ConfigStore.h"

#include <QByteArray>
#include <QString>

namespace bw::config {

// Returns 1 when every line is a section line, empty, or "key=..." with a known key; else
// shows the message of the first bad line (or of an unreadable / empty file) and returns 0.
int ScanParameterIni(const QString& path, MessageSink& sink);
int ScanParameterIni(const QByteArray& content, MessageSink& sink);

// What the basic page makes of a record it shows. Never refuses.
struct BasicDisplayCheck {
    QByteArray list; // "Volume   NetType   ..." (key and three spaces each)
    bool error = false;
    bool showNetTypeZero = false; // NetType outside 0, 1, 3, 4
    bool showTimeZoneZero = false; // TimeZone above 78
    bool keepHomePage = false; // HomePage not http:// or https://: leave the field as it was
};
BasicDisplayCheck CheckBasicForDisplay(const Record& basic);

// Before a basic write: NetType outside 0, 1, 3, 4 becomes 0; the colour key rule; MacAddr
// must not be empty. 0, or -1 after a message.
int CheckBeforeBasicWrite(Record& basic, MessageSink& sink);
// DefaultColorKey: empty, or "0x" and six hexadecimal digits. 0, or -1 after a message.
int CheckColourKey(const Record& basic, MessageSink& sink);

// The production tool's merge of its line ini file (store.iniPath) into the live records read
// from the STB, from the reference copy in the read-back set, step by step. 0, or -1 after a
// message.
int ApplyLineIni(ConfigStore& store, Record& other, MessageSink& sink);
int ApplyLineIni(ConfigStore& store, const QByteArray& content, Record& other, MessageSink& sink);

} // namespace bw::config
