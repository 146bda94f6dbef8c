#pragma once
// Running boxwright-cli from the CLI tests: the real program (exit codes, output) or one of
// its command functions in-process (a fast clock for the fixed pauses).
#include "CliContext.h"
#include "common/Clock.h"

#include <QProcess>
#include <QTextStream>

#include <gtest/gtest.h>

namespace bwtest {

struct CliRun {
    int exitCode = -1;
    QString out;
};

inline CliRun runCliProgram(const QString& workDir, const QStringList& args)
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral(BW_CLI_PATH), args);
    EXPECT_TRUE(p.waitForFinished(30000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

inline CliRun runCliCommand(int (*command)(bw::cli::CliContext&), const QStringList& args, bw::Clock& clock)
{
    QString out, err;
    QTextStream o(&out), e(&err);
    bw::cli::CliContext ctx {args, o, e, {}, {}, QStringLiteral("selfinfo.ini")};
    ctx.clock = &clock;
    const int code = command(ctx);
    o.flush();
    e.flush();
    return {code, out + err};
}

// The simulated STB's address options for a command.
inline QStringList stbOptions(uint16_t port)
{
    return {QStringLiteral("--ip"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"), QString::number(port),
        QStringLiteral("--password"), QStringLiteral("123456"), QStringLiteral("--timeout"), QStringLiteral("2")};
}

} // namespace bwtest
