#pragma once
// What the station shows of the box in front of it: the status picture's states.
namespace bw::production {

enum class StationState {
    Idle,
    Connecting,
    Connected,
    ConnectionFailed,
    Configuring,
    ConfigPassed,
    ConfigFailed,
    SelfCheckRunning,
    SelfCheckPassed,
    SelfCheckFailed,
};

} // namespace bw::production
