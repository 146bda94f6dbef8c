#pragma once
// What a board-test station does with each box: the steps of its sequence and the test items,
// kept as the 20-byte "testId" value (one byte per option, 1 chosen) in the user's settings.
#include "common/Message.h"

#include <QByteArray>
#include <array>
#include <optional>

namespace bw::production {

struct FunctionConfig {
    bool config = false; // write the line configuration
    bool rebootCheck = false; // "Check" in the dialog
    bool switchWifi = false;
    bool openWifi = true; // the Switch WIFI choice: open (true) or close WiFi
    bool webAudioVideo = false;
    bool stbTest = false;
    std::array<bool, 12> items {}; // item 1 first
    bool keyByKey = false; // "New": the panel key test reports key by key
    bool shutDown = false; // hidden in the dialog; kept so a stored value survives

    // Byte layout of "testId".
    static constexpr int kSize = 20;
    QByteArray toTestId() const;
    // Shorter or missing values leave the rest unchosen.
    static FunctionConfig fromTestId(const QByteArray& bytes);

    bool anyStep() const { return config || rebootCheck || switchWifi || webAudioVideo || stbTest; }
    bool anyItem() const;
    bool item(int n) const { return n >= 1 && n <= 12 && items[size_t(n - 1)]; }
};

// The dialog's checks on OK: the WiFi switch and the WiFi function test exclude each other, and
// "New" needs the panel key test. Nothing when the selection may be kept.
std::optional<Message> checkFunctionConfig(const FunctionConfig& config);

} // namespace bw::production
