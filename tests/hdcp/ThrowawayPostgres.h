#pragma once
// A PostgreSQL server of our own for one test or benchmark run: scripts/pg-throwaway creates
// it in a temporary folder and starts it on a free loopback port; stop() (or the destructor)
// shuts it down. Header-only so the benchmark can use it as well.
#include "hdcp/KeyStoreSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace bwtest {

class ThrowawayPostgres {
public:
    ~ThrowawayPostgres() { stop(); }

    // Returns false with the script's output in `error` when the server cannot start.
    bool start(QString& error)
    {
        if (!m_tmp.isValid()) {
            error = QStringLiteral("no temporary folder");
            return false;
        }
        for (int attempt = 0; attempt < 3 && !m_running; ++attempt) {
            m_port = freeLoopbackPort();
            m_running = run({QStringLiteral("start"), dataDir(), QString::number(m_port), user(), password()}, error);
        }
        return m_running;
    }

    void stop()
    {
        if (!m_running)
            return;
        QString ignored;
        run({QStringLiteral("stop"), dataDir()}, ignored);
        m_running = false;
    }

    bool running() const { return m_running; }

    bw::hdcp::KeyStoreSettings settings() const
    {
        bw::hdcp::KeyStoreSettings s;
        s.engine = bw::hdcp::Engine::Postgres;
        s.host = QStringLiteral("127.0.0.1");
        s.port = m_port;
        s.database = QStringLiteral("postgres");
        s.user = user();
        s.password = password();
        return s;
    }

    // The script of this source tree. A compiler cache may turn __FILE__ into a path relative
    // to the build folder, which means nothing from the test's own folder: then the folders
    // above the running program are searched.
    static QString script()
    {
        namespace fs = std::filesystem;
        const fs::path relative = fs::path("scripts") / "pg-throwaway";
        const fs::path fromSource = fs::path(__FILE__).parent_path().parent_path().parent_path() / relative;
        std::error_code ec;
        if (fromSource.is_absolute() && fs::exists(fromSource, ec))
            return QString::fromStdString(fromSource.string());
        for (fs::path dir = fs::read_symlink("/proc/self/exe", ec).parent_path(); !ec && !dir.empty(); dir = dir.parent_path()) {
            if (fs::exists(dir / relative, ec))
                return QString::fromStdString((dir / relative).string());
            if (dir == dir.parent_path())
                break;
        }
        return QString::fromStdString(fs::absolute(fromSource, ec).string());
    }

private:
    static QString user() { return QStringLiteral("bwtest"); }
    static QString password() { return QStringLiteral("bw-Secret-1"); }
    QString dataDir() const { return QDir(m_tmp.path()).filePath(QStringLiteral("pg")); }

    static int freeLoopbackPort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a {};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        int port = 0;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        if (fd >= 0)
            ::close(fd);
        return port;
    }

    static bool run(const QStringList& args, QString& error)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(script(), args);
        if (!p.waitForFinished(90000)) {
            p.kill();
            p.waitForFinished();
            error = QStringLiteral("pg-throwaway did not finish: ") + p.errorString();
            return false;
        }
        error = QString::fromLocal8Bit(p.readAll());
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir m_tmp;
    int m_port = 0;
    bool m_running = false;
};

} // namespace bwtest
