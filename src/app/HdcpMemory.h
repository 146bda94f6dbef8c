#pragma once
// The HDCP key table's connection across runs: the engine and server fields of the last
// successful "Connect DB" are remembered per user; the password never is (the dialog asks for
// it again in each run).
namespace bw::app {

struct AppContext;

// Before the dialog opens: the remembered fields, unless a connection of this run is open.
void recallHdcpConnection(AppContext& app);
// After the dialog closed: the fields of the last successful connect, without the password.
void rememberHdcpConnection(AppContext& app);

} // namespace bw::app
