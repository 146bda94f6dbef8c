#pragma once
// A station's working folder (its path holds a blank) with the fake line scripts, their
// control file and their call records, the sample line data pointed at a simulated STB, a
// recording reporter and a fast clock.
#include "LineFixture.h"
#include "common/Clock.h"
#include "common/Reporter.h"
#include "common/SimFixture.h"
#include "common/TempDir.h"
#include "production/LineScripts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace bwtest {

struct ScriptCall {
    QString script;
    QStringList args;
};

class ScriptFixture : public SimFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(workDir));
        const QDir fakes(QStringLiteral(BW_PRODUCTION_FIXTURES "/scripts"));
        for (const QString& name : fakes.entryList({QStringLiteral("*.py")}, QDir::Files))
            ASSERT_TRUE(QFile::copy(fakes.filePath(name), QDir(workDir).filePath(name))) << name.toStdString();
        line.boxAddress = "127.0.0.1";
        line.ftpRoot = QStringLiteral("FTP");
        setControl({});
    }

    // Writes the fakes' control file; the ftp root is always the station's.
    void setControl(QJsonObject control)
    {
        control.insert(QStringLiteral("ftpRoot"), ftpRoot());
        QFile f(work(QStringLiteral("fake-scripts.json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QJsonDocument(control).toJson());
    }
    static QJsonObject script(const char* name, QJsonObject behaviour)
    {
        return QJsonObject {{QString::fromLatin1(name), behaviour}};
    }

    // Every script call so far, in order.
    QList<ScriptCall> calls() const
    {
        QList<ScriptCall> out;
        QFile f(work(QStringLiteral("script-calls.jsonl")));
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray& l : f.readAll().split('\n')) {
            if (l.isEmpty())
                continue;
            const QJsonObject o = QJsonDocument::fromJson(l).object();
            QStringList args;
            for (const QJsonValue& v : o.value(QStringLiteral("args")).toArray())
                args << v.toString();
            out.append({o.value(QStringLiteral("script")).toString(), args});
        }
        return out;
    }
    // The calls as "script words..." lines, words joined by one blank.
    QStringList callLines() const
    {
        QStringList out;
        for (const ScriptCall& c : calls())
            out << c.script + QLatin1Char(' ') + c.args.join(QLatin1Char(' '));
        return out;
    }

    QString work(const QString& name) const { return QDir(workDir).filePath(name); }
    QString ftpRoot() const { return QDir(workDir).filePath(QStringLiteral("FTP")); }
    QString ftp(const QString& name) const { return QDir(ftpRoot()).filePath(name); }

    bw::production::LineScriptContext context(std::chrono::milliseconds limit = std::chrono::seconds(20))
    {
        return {line, bw::production::ScriptRunner(workDir, limit, &cancel), reporter, clock};
    }

    TempDir dir;
    QString workDir = dir.path(QStringLiteral("station work"));
    bw::production::LineData line = sampleLine();
    bw::RecordingReporter reporter;
    bw::FastClock clock;
    bw::PauseInterrupt cancel;
};

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace bwtest
