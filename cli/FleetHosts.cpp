#include "FleetHosts.h"

#include "link/CommandCatalogue.h"

#include <arpa/inet.h>

namespace bw::cli {
namespace {

// The address in its canonical text, or nothing when it is not one of the family.
std::optional<QString> canonical(const QString& text, bool ipv6)
{
    unsigned char bytes[16];
    const QByteArray latin = text.toLatin1();
    const int family = ipv6 ? AF_INET6 : AF_INET;
    if (::inet_pton(family, latin.constData(), bytes) != 1)
        return std::nullopt;
    char out[INET6_ADDRSTRLEN];
    ::inet_ntop(family, bytes, out, sizeof out);
    return QString::fromLatin1(out);
}

std::optional<FleetBox> parseLine(const QString& line, QString& error)
{
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() > 2) {
        error = QStringLiteral("expected ADDRESS[:PORT] [PASSWORD]");
        return std::nullopt;
    }
    FleetBox box;
    QString host = words[0];
    if (words.size() == 2)
        box.password = words[1];
    if (host.startsWith(QLatin1Char('['))) {
        const qsizetype close = host.indexOf(QLatin1Char(']'));
        if (close < 0 || close != host.size() - 1) {
            error = QStringLiteral("a port goes with IPv4 addresses only");
            return std::nullopt;
        }
        host = host.mid(1, close - 1);
        box.ipv6 = true;
    } else if (host.count(QLatin1Char(':')) > 1) {
        box.ipv6 = true;
    } else if (const qsizetype colon = host.indexOf(QLatin1Char(':')); colon >= 0) {
        bool ok = false;
        const uint port = host.mid(colon + 1).toUInt(&ok);
        if (!ok || port == 0 || port > 65535) {
            error = QStringLiteral("bad port \"%1\"").arg(host.mid(colon + 1));
            return std::nullopt;
        }
        box.port = uint16_t(port);
        host.truncate(colon);
    }
    if (!canonical(host, box.ipv6)) {
        error = QStringLiteral("not an %1 address: \"%2\"").arg(box.ipv6 ? QStringLiteral("IPv6") : QStringLiteral("IPv4"), host);
        return std::nullopt;
    }
    box.address = host;
    return box;
}

} // namespace

QString FleetBox::name() const
{
    return port ? QStringLiteral("%1:%2").arg(address).arg(*port) : address;
}

QString FleetBox::key() const
{
    return QStringLiteral("%1 %2").arg(canonical(address, ipv6).value_or(address)).arg(port.value_or(link::kManagementPort));
}

FleetHosts parseFleetHosts(const QByteArray& text, bool defaultPassword)
{
    FleetHosts hosts;
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = QString::fromUtf8(lines[i]);
        if (const qsizetype hash = line.indexOf(QLatin1Char('#')); hash >= 0)
            line.truncate(hash);
        line = line.simplified();
        if (line.isEmpty())
            continue;
        QString error;
        auto box = parseLine(line, error);
        if (box && box->password.isEmpty() && !defaultPassword) {
            box.reset();
            error = QStringLiteral("no password (give one on the line or --password)");
        }
        if (box) {
            box->line = int(i + 1);
            hosts.boxes.push_back(*box);
        } else {
            hosts.errors << QStringLiteral("line %1: %2").arg(i + 1).arg(error);
        }
    }
    return hosts;
}

} // namespace bw::cli
