#pragma once
// The sessions of the production tool: the connect worker of the configuration page, and the
// unattended variants of the board-test page and the upgrade workers. All run on worker
// threads and report through a Reporter (or, for the upgrade workers, a log).
#include "common/Clock.h"
#include "common/Reporter.h"
#include "link/CommandCatalogue.h"
#include "link/StbLink.h"
#include "site/SessionState.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace bw::site {

struct ProductionConnectInput {
    QString address;
    QString password;
    bool hardwareTypeImported = false;
    uint16_t port = link::kManagementPort;
};

enum class ProductionConnectResult {
    Up, // session established and the STB type matches the imported type
    ConnectFailed, // no TCP connection (no message; the page shows its failure picture)
    LoginFailed, // password not sent, not answered, or wrong: the link is closed
    EncryptionRefused, // the STB asked for a mode the production tool does not support
    TypeUnknown, // no type text: the link is closed
    TypeMismatch, // the STB is not of the imported hardware type
};

// The button handler's checks before the worker starts; false after showing the message.
bool validateProductionConnect(const ProductionConnectInput& input, Reporter& reporter);

// Clears the PC's address-resolution cache, since every box on a line answers at the same
// address. Runs the system's own command (program and arguments, no shell).
void clearArpCache();

// The worker: connect, password, type query, type check. `typeMatches` decides whether the
// type text fits the hardware type imported on the page. StbTypeString is stored in `state`.
ProductionConnectResult runProductionConnect(link::StbLink& link, SessionState& state, Reporter& reporter,
    const ProductionConnectInput& input, const std::function<bool(const QByteArray&)>& typeMatches);

struct LineConnectInput {
    QString address; // the line's fixed STB address
    QString password;
    uint16_t port = link::kManagementPort;
};

// The board-test page's connect: with a reboot check pending it tries up to 4 times, each
// attempt after a 3000 ms pause; otherwise once. Returns true when the type text arrived.
bool runBoardTestConnect(link::StbLink& link, SessionState& state, Reporter& reporter, const LineConnectInput& input,
    bool rebootCheckPending, Clock& clock = systemClock());

// The upgrade workers' connect, with the production password "482913"; each failed step is
// written to `log` in the line's English wording. Returns the type text, or nothing.
inline constexpr const char* kProductionPassword = "482913";
std::optional<QByteArray> runUpgradeConnect(
    link::StbLink& link, const LineConnectInput& input, const std::function<void(const QString&)>& log);

} // namespace bw::site
