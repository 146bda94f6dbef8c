// The ARP flush before a production connect: it reports why it failed and never waits past its
// limit. Stand-in `ip` programs on PATH play the system's command.
#include "site/platform/ArpCache.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace std::chrono_literals;

// Each test gets a fresh temporary directory as its entire PATH, so flushArpCache can only find
// the `ip` script the test installed. TearDown puts the saved PATH back.
class ArpCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bin.isValid());
        const char* path = std::getenv("PATH");
        savedPath = path ? path : "";
        // Until installIp runs, no `ip` exists anywhere on PATH. The missing-command test depends
        // on this.
        ASSERT_EQ(setenv("PATH", bin.path().toLocal8Bit().constData(), 1), 0);
    }
    void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }

    // Writes a shell script named ip with the given body and makes it owner-executable. Each call
    // overwrites the previous script.
    void installIp(const QByteArray& body)
    {
        QFile f(QDir(bin.path()).filePath(QStringLiteral("ip")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }

    QTemporaryDir bin;
    std::string savedPath;
};

TEST_F(ArpCacheTest, ReportsTheCommandsOutcome)
{
    const struct {
        const char* script;
        std::string reason;
    } cases[] = {
        {"[ \"$*\" = \"neigh flush all\" ] || exit 9; echo flushed", ""},
        {"exit 2", "ip neigh flush all: exit status 2"},
        {"kill -TERM $$", "ip neigh flush all: ended by signal 15"},
    };
    for (const auto& c : cases) {
        installIp(c.script);
        EXPECT_EQ(bw::platform::flushArpCache(5s), c.reason) << c.script;
    }
}

TEST_F(ArpCacheTest, AMissingCommandGivesTheSystemsReason)
{
    // With no script installed, starting the command fails with ENOENT, and that error's text
    // becomes the reason.
    EXPECT_EQ(bw::platform::flushArpCache(5s), std::strerror(ENOENT));
}

TEST_F(ArpCacheTest, AHangingCommandIsStoppedAtTheLimit)
{
    // exec replaces the shell with sleep, so the process being timed is the sleeper itself. The
    // 10-second bound shows the 200 ms limit stopped it well before its 60 seconds.
    installIp("exec /bin/sleep 60");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(bw::platform::flushArpCache(200ms), std::strerror(ETIMEDOUT));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

} // namespace
