#pragma once
// What the HDCP dialog keeps for the rest of the run and the production flow reads: the key
// table's connection, whether it is connected, the "Config HDCP" flag and the import fields.
// The application owns one and hands it to the dialog and to the production page.
#include "hdcp/KeyStoreSettings.h"

#include <QString>

namespace bw::hdcp {

struct HdcpState {
    KeyStoreSettings settings; // remembered after a successful connect
    bool connected = false;
    bool hdcpEnabled = false; // only ever true while connected
    QString keyFilePath;
    QString position;
    QString remarks;
};

// The state at start-up: the SQLite key file beside the settings file, not connected, HDCP off.
inline HdcpState initialHdcpState(const QString& settingsFile)
{
    HdcpState state;
    state.settings.sqlitePath = defaultSqlitePath(settingsFile);
    return state;
}

} // namespace bw::hdcp
