#pragma once
// How the simulated box's board-test service (TCP 10044, UDP 10045) answers: the STB ID and
// its session byte, the start reply, and a script of replies per test code.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class QJsonObject;

namespace stbsim {

// One scripted reply to a test request.
enum class BoardReply {
    Pass, // status 0x55
    Fail, // status 0xAA (for the LED test: the LED device could not be opened)
    Wrong, // status 0xFF
    Drop, // close the test link instead of answering
    BadChecksum, // a 0x55 reply whose checksum is off by one
    Silent, // no answer (the tool's reply wait runs out)
};

enum class StartReply {
    Answer, // code 23, byte 3 = 1, from the service's own address
    Never, // datagrams are read and never answered
    WrongCode, // the reply carries code 22
    OtherAddress, // the right reply, sent from another loopback address
};

struct SimBoardTest {
    std::string stbId = "SIMSTB0000000001";
    uint8_t session = 0x5A; // the session byte sent after the ID
    StartReply startReply = StartReply::Answer;
    int startAfter = 1; // answer the Nth start datagram (and every one after it)
    int dropAfterFrames = 0; // close the test link after the Nth frame received (0: never)
    // Replies by test code: one entry per reply frame; the panel key test's key-by-key run
    // sends every entry in turn. Codes without a script pass.
    std::map<uint8_t, std::vector<BoardReply>> items;
    // The results that code 20 reports (item 1 first): 3 passed, 0 failed, 1/2 not tested.
    // Replies and operator verdicts update them.
    std::array<int, 12> stored {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// The "boardTest" object of a profile; false and `error` when it is malformed.
bool parseBoardTestProfile(const QJsonObject& o, SimBoardTest& out, std::string& error);

} // namespace stbsim
