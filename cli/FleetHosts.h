#pragma once
// The hosts file of a fleet run: one box a line, "ADDRESS[:PORT] [PASSWORD]"; IPv6 addresses
// bare or in brackets ("[fe80::1]"; a port only on IPv4). Blank lines and text after "#" are
// passed over.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace bw::cli {

struct FleetBox {
    QString address; // as written, without brackets
    bool ipv6 = false;
    std::optional<uint16_t> port;
    QString password; // empty: the fleet's --password
    int line = 0;

    // "10.0.0.5", "10.0.0.5:10043", "fe80::1"
    QString name() const;
    // The same box however its address is written: two lines with one key never run at once.
    QString key() const;
};

struct FleetHosts {
    std::vector<FleetBox> boxes;
    QStringList errors; // "line N: ..." for every line that is not a box
};

// Without `defaultPassword` a line without a password is an error too.
FleetHosts parseFleetHosts(const QByteArray& text, bool defaultPassword = true);

} // namespace bw::cli
