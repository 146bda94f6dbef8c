#pragma once
// One client connection of the simulated STB: reads commands (plain or enciphered), answers
// them from the shared state, and applies the profile's faults.
#include "SimCipher.h"
#include "SimProfile.h"
#include "WireTrace.h"

#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <mutex>

namespace stbsim {

// What all connections of one simulator share: the STB's configuration and its trace.
struct SimState {
    std::mutex mutex;
    SimProfile profile;      // records inside it change as the tool writes them
    WireTrace trace;
    std::atomic<bool> stopping{false};
    std::condition_variable stopCv; // wakes delayed answers when the simulator stops
    std::mutex stopMutex;
};

class SimConnection {
public:
    SimConnection(SimState& state, int fd, int id);
    // Serves until the client closes, a fault closes the connection, or the simulator stops.
    void run();

private:
    struct Piece {
        std::vector<uint8_t> bytes;
        bool ok = false;
    };
    struct Answer {
        uint16_t code = 0;
        uint32_t length = 0;
        std::vector<uint8_t> body;
        bool send = true;
        bool closeAfter = false;
    };

    Piece receivePiece(size_t plainSize);
    bool readExact(uint8_t* out, size_t n);
    // Appends a piece as it goes on the wire; `limit` cuts it (plain bytes or envelope bytes).
    void appendPiece(std::vector<uint8_t>& wire, uint16_t kind, const std::vector<uint8_t>& plain,
                     EnvelopeFault fault = EnvelopeFault::None, size_t limit = SIZE_MAX);
    Answer handle(uint16_t code, uint32_t length, const std::vector<uint8_t>& body);
    void afterAnswer(uint16_t code, const Answer& answer, const std::vector<uint8_t>& body);
    bool pause(int ms);
    SimKeyBlock decipherKey(const uint8_t* head) const;

    SimState& m_state;
    int m_fd;
    int m_id;
    bool m_encrypted = false;
    int m_keyVersion = 1;
    SimKeyBlock m_ownBlock{};
    int m_commands = 0;
};

} // namespace stbsim
