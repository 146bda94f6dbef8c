/*
 * Recalls and remembers the HDCP key-store connection fields through user memory, under keys with
 * the "hdcp/" prefix.
 */
#include "app/HdcpMemory.h"

#include "app/AppContext.h"

namespace bw::app {
namespace {

const QString kGroup = QStringLiteral("hdcp/");

QString key(const char* name)
{
    return kGroup + QLatin1String(name);
}

} // namespace

void recallHdcpConnection(AppContext& app)
{
    hdcp::HdcpState& state = app.hdcp;
    const QVariant engine = app.memory.value(key("engine"));
    // Nothing happens while a connection of this run is open, or when no engine has ever been
    // stored.
    if (state.connected || !engine.isValid())
        return;
    hdcp::KeyStoreSettings& s = state.settings;
    const int e = engine.toInt();
    // A stored engine outside the Sqlite to SqlServer range leaves every field untouched.
    if (e < int(hdcp::Engine::Sqlite) || e > int(hdcp::Engine::SqlServer))
        return;
    // The fields are copied before being overwritten, so the password check below can compare
    // against them.
    const hdcp::KeyStoreSettings remembered = s;
    s.engine = hdcp::Engine(e);
    s.sqlitePath = app.memory.value(key("sqlitePath"), s.sqlitePath).toString();
    s.host = app.memory.value(key("host"), s.host).toString();
    // A stored port out of range is clamped, for example 70000 becomes 65535 and -1 becomes 0.
    s.port = qBound(0, app.memory.value(key("port"), s.port).toInt(), 65535);
    s.database = app.memory.value(key("database"), s.database).toString();
    s.user = app.memory.value(key("user"), s.user).toString();
    s.odbcDriver = app.memory.value(key("odbcDriver"), s.odbcDriver).toString();
    // The password typed in this run belongs to this server only.
    if (s.host != remembered.host || s.user != remembered.user || s.engine != remembered.engine)
        s.password.clear();
}

void rememberHdcpConnection(AppContext& app)
{
    const hdcp::KeyStoreSettings& s = app.hdcp.settings;
    // The engine is stored as an int; recall accepts it only inside the enum's range.
    app.memory.setValue(key("engine"), int(s.engine));
    app.memory.setValue(key("sqlitePath"), s.sqlitePath);
    app.memory.setValue(key("host"), s.host);
    app.memory.setValue(key("port"), s.port);
    app.memory.setValue(key("database"), s.database);
    app.memory.setValue(key("user"), s.user);
    app.memory.setValue(key("odbcDriver"), s.odbcDriver);
}

} // namespace bw::app
