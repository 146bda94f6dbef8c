#include "site/RecordStep.h"

#include "link/CommandCatalogue.h"
#include "site/Exchange.h"
#include "site/SiteTexts.h"

#include <algorithm>

namespace bw::site {

using namespace bw::link;

RecordSteps::RecordSteps(StbLink& link, SessionState& state, Reporter& reporter)
    : m_link(link)
    , m_state(state)
    , m_reporter(reporter)
{
}

void RecordSteps::show(const char* text, Icon icon)
{
    if (text)
        m_reporter.show(Message {site_text::kContext, text, icon, {}});
}

void RecordSteps::lost(const char* text, bool basic)
{
    m_link.Close();
    m_state.sessionUp = 0;
    m_state.configAllowed = false;
    m_reporter.refresh(Refresh::DisconnectedLook);
    if (basic)
        m_reporter.enable(Control::ConfigControls, false);
    show(text);
}

StepStatus RecordSteps::readRecord(uint16_t code, uint32_t size, const RecordTexts& texts, std::vector<uint8_t>& body)
{
    return run(code, size, false, texts, body, nullptr, false);
}

StepStatus RecordSteps::readBasic(const RecordTexts& texts, std::vector<uint8_t>& body, int& drmSupplier, bool emptyEnds)
{
    return run(cmd::ReadBasicConfig, 0, true, texts, body, &drmSupplier, emptyEnds);
}

StepStatus RecordSteps::run(uint16_t code, uint32_t fixedSize, bool basic, const RecordTexts& texts, std::vector<uint8_t>& body,
    int* drmSupplier, bool emptyEnds)
{
    const ExchangeOutcome ex = exchange(m_link, code, 0);
    if (ex.failure != StepFailure::None) {
        // A failed basic step also locks the basic page's controls (only the send and the
        // header: a body failure leaves them as they are).
        lost(ex.failure == StepFailure::Send ? texts.send : texts.header, basic);
        return StepStatus::Failed;
    }
    uint32_t size = fixedSize;
    if (basic) {
        const BasicLayout layout = basicLayoutForLength(ex.length);
        *drmSupplier = layout.drmSupplier;
        size = layout.bytesRead;
    }
    if (ex.length == 0) {
        if (!discardEmptyAnswer(m_link)) {
            lost(texts.receive, false);
            return StepStatus::Failed;
        }
        if (emptyEnds)
            return StepStatus::Ended;
        if (m_state.address() == QLatin1String(kFactoryStbAddress)) {
            show(texts.nullAtFactory);
            return StepStatus::Ended;
        }
        // Any other address: the STB is taken at its word that a record follows.
        show(texts.notExist);
    }
    body.assign(size, 0);
    if (m_link.Receive(body.data(), size, 0) != 0) {
        lost(texts.receive, false);
        return StepStatus::Failed;
    }
    // The record is what the STB announced: bytes received past that length (a 4032-byte
    // Vmdrm record is received as 4160) are not the STB's values.
    if (basic && ex.length != 0 && ex.length < size)
        std::fill(body.begin() + ex.length, body.end(), uint8_t(0));
    return StepStatus::Received;
}

} // namespace bw::site
