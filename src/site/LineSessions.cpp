/*
 * Opens a session with an STB for three pages: the production configuration page, the board-test
 * page and the upgrade workers. Each connect runs the same steps in the same order: TCP connect,
 * system password, applying the password answer to the link, then the type query. Only after these
 * does a session count as up. The variants differ in how they report a failing step: messages and
 * button states through the Reporter, or log lines for the upgrade workers. Every failure after
 * the TCP connect closes the link before returning.
 */
#include "site/LineSessions.h"

#include "common/Gbk.h"
#include "site/SessionSteps.h"
#include "site/SessionTexts.h"
#include "site/platform/ArpCache.h"

#include <QThread>

namespace bw::site {

namespace t = session_text;

namespace {

// Session texts are shown as errors. translated takes just the text of such a message for labels,
// which accept a plain string.
Message sessionMessage(const char* text)
{
    return Message {t::kContext, text, Icon::Error, {}};
}
QString translated(const char* text)
{
    return sessionMessage(text).text();
}

} // namespace

// Only the first problem found is reported. For example, a blank address with an empty password
// shows only the address message. An address of all zeros is refused like a blank one.
bool validateProductionConnect(const ProductionConnectInput& input, Reporter& reporter)
{
    const char* problem = nullptr;
    if (input.address.trimmed().isEmpty() || input.address.trimmed() == QLatin1String("0.0.0.0"))
        problem = t::ProBadAddress;
    else if (input.password.isEmpty())
        problem = t::ProNoPassword;
    else if (!isSystemPassword(input.password))
        problem = t::ProBadPassword;
    else if (!input.hardwareTypeImported)
        problem = t::ProNoHardwareType;
    if (problem)
        reporter.show(sessionMessage(problem));
    return !problem;
}

void clearArpCache()
{
    // A failed flush only means the connect may wait for a stale entry to age out.
    (void)platform::flushArpCache(std::chrono::seconds(5));
}

ProductionConnectResult runProductionConnect(link::StbLink& link, SessionState& state, Reporter& reporter,
    const ProductionConnectInput& input, const std::function<bool(const QByteArray&)>& typeMatches)
{
    // Cleared first, so a failed attempt never leaves an earlier session marked up.
    state.sessionUp = 0;
    // A failed TCP connect shows no message; only the button is given back.
    if (link.Connect(input.address.trimmed().toStdString(), input.port) != 0) {
        link.Close();
        reporter.enable(Control::ConnectButton, true);
        return ProductionConnectResult::ConnectFailed;
    }
    // Stored only once the TCP connection exists.
    state.setAddress(input.address.trimmed());
    // Puts the page back in its idle, disconnected look. The password field is cleared only when
    // the STB actually answered, not when the password could not be sent.
    auto loginFailed = [&](bool clearPassword) {
        reporter.caption(Control::ConnectButton, Message {t::kContext, t::ConnectStb, Icon::Information, {}});
        reporter.enable(Control::AddressInput, true);
        reporter.refresh(Refresh::DisconnectedLook);
        reporter.status(plainMessage(QString::fromUtf8(t::ProductionIdle)));
        link.Close();
        if (clearPassword)
            reporter.clearAndFocus(Control::PasswordInput);
        return ProductionConnectResult::LoginFailed;
    };
    const PasswordOutcome pw = sendSystemPassword(link, input.password.toLatin1());
    if (pw.failure == StepFailure::Send)
        return loginFailed(false);
    // An answer of 1 is handled like a wrong password, as is a failed receive or a bad header.
    if (pw.failure != StepFailure::None || pw.answer == 1)
        return loginFailed(true);
    // A false result here means the STB asked for an encryption mode the tool cannot apply, so the
    // session is dropped.
    if (!applyPasswordAnswer(link, pw.answer)) {
        link.Close();
        reporter.show(sessionMessage(t::ProNoEncryption));
        reporter.enable(Control::ConnectButton, true);
        return ProductionConnectResult::EncryptionRefused;
    }

    const TypeOutcome type = queryStbType(link);
    if (type.failure != StepFailure::None || type.empty) {
        link.Close();
        // The receive-failure text is used only when the receive failed and some text was
        // reported. A send failure or an empty type text shows "unknown".
        const bool receive = type.failure == StepFailure::Receive && !type.empty;
        reporter.label(Label::StbType, translated(receive ? t::ProTypeReceiveFailed : t::ProTypeUnknown));
        reporter.enable(Control::ConnectButton, true);
        return ProductionConnectResult::TypeUnknown;
    }
    // Stored and shown before the match check, so a mismatching STB still leaves its type string
    // in the state and on the label.
    state.setStbTypeString(type.text);
    reporter.label(Label::StbType, fromGbk(type.text));
    // With no matcher given, any type is accepted.
    if (typeMatches && !typeMatches(type.text)) {
        link.Close();
        reporter.show(sessionMessage(t::ProTypeMismatch));
        reporter.enable(Control::ConnectButton, true);
        return ProductionConnectResult::TypeMismatch;
    }
    // Only this connect grants configuration; the board-test connect sets sessionUp alone.
    state.sessionUp = 1;
    state.configAllowed = true;
    return ProductionConnectResult::Up;
}

bool runBoardTestConnect(link::StbLink& link, SessionState& state, Reporter& reporter, const LineConnectInput& input,
    bool rebootCheckPending, Clock& clock)
{
    // A pending reboot check gives the rebooting box time: up to 4 attempts, each after a 3000 ms
    // pause, so about 12 s of pauses before giving up. Otherwise there is one attempt with no
    // pause.
    const int attempts = rebootCheckPending ? 4 : 1;
    bool connected = false;
    for (int i = 0; i < attempts && !connected; ++i) {
        if (rebootCheckPending)
            clock.pause(std::chrono::milliseconds(3000));
        connected = link.Connect(input.address.toStdString(), input.port) == 0;
    }
    if (!connected) {
        link.Close();
        return false;
    }
    const PasswordOutcome pw = sendSystemPassword(link, input.password.toLatin1());
    // Login failures show no message here; only the connect caption is reset.
    if (pw.failure != StepFailure::None || pw.answer == 1) {
        link.Close();
        reporter.caption(Control::ConnectButton, Message {t::kContext, t::ConnectStb, Icon::Information, {}});
        return false;
    }
    // The result is not checked: the board test goes on to the type query whatever the answer.
    applyPasswordAnswer(link, pw.answer);
    const TypeOutcome type = queryStbType(link);
    if (type.failure != StepFailure::None || type.empty) {
        const bool receive = type.failure == StepFailure::Receive && !type.empty;
        reporter.show(sessionMessage(receive ? t::BoardTypeReceiveFailed : t::BoardTypeUnknown));
        link.Close();
        return false;
    }
    state.setStbTypeString(type.text);
    reporter.label(Label::StbType, fromGbk(type.text));
    state.sessionUp = 1;
    return true;
}

std::optional<QByteArray> runUpgradeConnect(
    link::StbLink& link, const LineConnectInput& input, const std::function<void(const QString&)>& log)
{
    // Closes the link and logs the step's line. The returned nullopt converts to the function's
    // std::optional<QByteArray>.
    auto failed = [&](const char* line) {
        link.Close();
        log(QString::fromLatin1(line));
        return std::nullopt;
    };
    if (link.Connect(input.address.toStdString(), input.port) != 0)
        return failed(t::UpConnectFailed);
    // An empty password falls back to the production password.
    const QByteArray password = input.password.isEmpty() ? QByteArray(kProductionPassword) : input.password.toLatin1();
    const PasswordOutcome pw = sendSystemPassword(link, password);
    if (pw.failure == StepFailure::Send)
        return failed(t::UpPasswordSendFailed);
    if (pw.failure != StepFailure::None)
        return failed(t::UpPasswordAnswerWrong);
    if (pw.answer == 1)
        return failed(t::UpPasswordWrong);
    applyPasswordAnswer(link, pw.answer);
    const TypeOutcome type = queryStbType(link);
    // The checks are ordered. A send or header failure is reported first, then an empty text, then
    // any other failure. So an empty answer whose receive also failed is logged as empty.
    if (type.failure == StepFailure::Send || type.failure == StepFailure::Header)
        return failed(t::UpTypeSendFailed);
    if (type.empty)
        return failed(t::UpTypeEmpty);
    if (type.failure != StepFailure::None)
        return failed(t::UpTypeReceiveFailed);
    return type.text;
}

} // namespace bw::site
