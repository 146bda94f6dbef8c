/*
 * Holds every HDCP text as a QT_TRANSLATE_NOOP literal with context "Hdcp": each stays a plain
 * const char* usable in constant expressions, while the translation tools can still find it; the
 * Message values built in the HDCP code carry the same context, so the text is translated when
 * shown. kAll gathers all 32 in declaration order.
 */
#pragma once
// Every text the HDCP key subsystem shows, in one table (context "Hdcp").
#include <QtGlobal>

#include <array>

namespace bw::hdcp::texts {

// Database connection (the HDCP dialog's "Connect DB" / "Disconnect DB").
inline constexpr const char* kIpEmpty = QT_TRANSLATE_NOOP("Hdcp", "IP address of Database can't be empty");
inline constexpr const char* kUserEmpty = QT_TRANSLATE_NOOP("Hdcp", "Usename of Database can't be empty");
inline constexpr const char* kPasswordEmpty = QT_TRANSLATE_NOOP("Hdcp", "Password of Database can't be empty");
inline constexpr const char* kFileEmpty = QT_TRANSLATE_NOOP("Hdcp", "Database file can't be empty");
inline constexpr const char* kForbiddenCharacter
    = QT_TRANSLATE_NOOP("Hdcp", "Database settings can't contain the character \"%1\"");
inline constexpr const char* kConnectOk = QT_TRANSLATE_NOOP("Hdcp", "Connect Database successful");
inline constexpr const char* kConnectFailed = QT_TRANSLATE_NOOP("Hdcp", "Connect Database failed, please try again");
inline constexpr const char* kDisconnectOk = QT_TRANSLATE_NOOP("Hdcp", "Disconnect Database successful!");

// Table access.
inline constexpr const char* kCreateInstanceFailed = QT_TRANSLATE_NOOP("Hdcp", "Create Instance failed!");
inline constexpr const char* kOpenTableFailed = QT_TRANSLATE_NOOP("Hdcp", "Open table failed!");
inline constexpr const char* kMissingColumn = QT_TRANSLATE_NOOP("Hdcp", "KeyTable has no column %1");

// Key-file import ("Submit").
inline constexpr const char* kChooseFile = QT_TRANSLATE_NOOP("Hdcp", "Please first choose key file");
// importKeyFile shows this both when the file won't open and when a batch reads short, with the
// file's error string as detail.
inline constexpr const char* kOpenFileFailed = QT_TRANSLATE_NOOP("Hdcp", "Opening Binary file failed");
// Shown when the bytes after the header are not a whole number of key records.
inline constexpr const char* kBrokenFile = QT_TRANSLATE_NOOP("Hdcp", "Entry failure, key file doesn't to meet with the rules!");
// Shown when KeyStore::insertKeys reports a duplicate; the whole import is rolled back.
inline constexpr const char* kAlreadyImported = QT_TRANSLATE_NOOP("Hdcp", "Entry fail, The key file has been input already");
inline constexpr const char* kImportDone = QT_TRANSLATE_NOOP("Hdcp", "Input complete");

// Reservation and release.
inline constexpr const char* kNoFreeKey
    = QT_TRANSLATE_NOOP("Hdcp", "Warning: Available Key isn't exist in database, Please check");
// runHdcpStep shows this for AlreadyHeld and, followed by kHeldForReview, for HeldForReview.
inline constexpr const char* kAlreadyHeld = QT_TRANSLATE_NOOP("Hdcp", "Notice: STB has configed Hdcp Key already!");
inline constexpr const char* kMacEmpty = QT_TRANSLATE_NOOP("Hdcp", "The MAC address is empty");
// Shown after a failed release, with the trimmed MAC as %1.
inline constexpr const char* kReleaseFailed = QT_TRANSLATE_NOOP("Hdcp", "Releasing the HDCP key of %1 failed");
inline constexpr const char* kMacInvalid = QT_TRANSLATE_NOOP("Hdcp", "The MAC address %1 is not valid");
// %1 appears twice; QString::arg fills both with the trimmed MAC that runHdcpStep passes.
inline constexpr const char* kHeldForReview = QT_TRANSLATE_NOOP("Hdcp",
    "The HDCP key of %1 is held for review: the STB may hold it. Check the STB, then release the key with "
    "\"boxwright-cli keys release --mac %1\"");
inline constexpr const char* kDuplicateMacs = QT_TRANSLATE_NOOP(
    "Hdcp", "These MAC addresses hold more than one HDCP key: %1. KeyTable was left as it is; check these STBs");
inline constexpr const char* kUncertainCount = QT_TRANSLATE_NOOP("Hdcp", "HDCP keys held for review: %1");

// The HDCP step over the link.
inline constexpr const char* kSendWriteFailed = QT_TRANSLATE_NOOP("Hdcp", "Sending HDCP KEY writing cmd Failed");
// Used for both reply headers of the write-and-verify exchange, after which the link is closed.
inline constexpr const char* kRecvFailed = QT_TRANSLATE_NOOP("Hdcp", "Recv the system cmd is Failed !");
// Shown when the write reply's length is 1.
inline constexpr const char* kWriteRefused = QT_TRANSLATE_NOOP("Hdcp", "Sending HDCP KEY Failed");
// Shown when the write reply's length is 3.
inline constexpr const char* kUnsupported = QT_TRANSLATE_NOOP("Hdcp", "The STB can't be supported HDCP KEY! ");
inline constexpr const char* kSendReadFailed = QT_TRANSLATE_NOOP("Hdcp", "Sending HDCP KEY reading cmd Failed");
// Shown when the read reply's length is 0, the no-key answer.
inline constexpr const char* kLengthWrong = QT_TRANSLATE_NOOP("Hdcp", "The length of HDCP KEY is wrong ");
// Shown when the key-sized read-back cannot be received.
inline constexpr const char* kReadFailed = QT_TRANSLATE_NOOP("Hdcp", "Reading HDCP KEY failed");
// Shown when the read-back differs from the bytes written; the link stays open.
inline constexpr const char* kVerifyFailed = QT_TRANSLATE_NOOP("Hdcp", "Writing HDCP KEY failed");

// The element type and count are deduced from the initialisers; a text added above appears here
// only if it is also listed.
inline constexpr std::array kAll = {
    kIpEmpty,
    kUserEmpty,
    kPasswordEmpty,
    kFileEmpty,
    kForbiddenCharacter,
    kConnectOk,
    kConnectFailed,
    kDisconnectOk,
    kCreateInstanceFailed,
    kOpenTableFailed,
    kMissingColumn,
    kChooseFile,
    kOpenFileFailed,
    kBrokenFile,
    kAlreadyImported,
    kImportDone,
    kNoFreeKey,
    kAlreadyHeld,
    kMacEmpty,
    kReleaseFailed,
    kMacInvalid,
    kHeldForReview,
    kDuplicateMacs,
    kUncertainCount,
    kSendWriteFailed,
    kRecvFailed,
    kWriteRefused,
    kUnsupported,
    kSendReadFailed,
    kLengthWrong,
    kReadFailed,
    kVerifyFailed,
};

} // namespace bw::hdcp::texts
