#pragma once
// The record step every configuration read is built from: send the read command without a
// body, check the response header, handle the empty answer (with the "192.168.1.12" rule)
// and receive the body. The texts of a step come from its caller; a null text is not shown
// (the read-back is silent).
#include "common/Reporter.h"
#include "link/StbLink.h"
#include "site/SessionState.h"

#include <cstdint>
#include <vector>

namespace bw::site {

// The address at which an empty record ends a read instead of being waited for.
inline constexpr const char* kFactoryStbAddress = "192.168.1.12";

struct RecordTexts {
    const char* send = nullptr; // the command could not be sent
    const char* header = nullptr; // no response header, or a wrong code
    const char* receive = nullptr; // the body did not arrive
    const char* notExist = nullptr; // empty record, any other address
    const char* nullAtFactory = nullptr; // empty record at 192.168.1.12
};

enum class StepStatus {
    Received, // the body is in the buffer (wire order)
    Failed, // the link was closed and the step's message shown
    Ended, // the read ends with the link open (empty record at the factory address)
};

class RecordSteps {
public:
    RecordSteps(link::StbLink& link, SessionState& state, Reporter& reporter);

    // A supplementary record of fixed size.
    StepStatus readRecord(uint16_t code, uint32_t size, const RecordTexts& texts, std::vector<uint8_t>& body);
    // The basic record: the response length chooses the layout (`drmSupplier`) and the size.
    // With `emptyEnds` an empty answer ends the read without a message (read-back, field reads).
    StepStatus readBasic(const RecordTexts& texts, std::vector<uint8_t>& body, int& drmSupplier, bool emptyEnds = false);

private:
    StepStatus run(uint16_t code, uint32_t fixedSize, bool basic, const RecordTexts& texts, std::vector<uint8_t>& body,
        int* drmSupplier, bool emptyEnds);
    void lost(const char* text, bool basic);
    void show(const char* text, Icon icon = Icon::Error);

    link::StbLink& m_link;
    SessionState& m_state;
    Reporter& m_reporter;
};

} // namespace bw::site
