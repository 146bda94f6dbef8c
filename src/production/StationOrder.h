#pragma once
// The gate of a station: may this station work on the box, judging by the box's process log?
#include "production/CheckResult.h"

#include <QByteArray>
#include <QString>

namespace bw::production {

struct StationOrderInput {
    QByteArray processLog; // the process log fetched from the box; empty when there is none
    int station = 0; // this station's process number
    int processNum = 0; // processes of the line
    bool controlFtAging = false; // "管控FT功能测试和单板老化": check the earlier test equipment's files
    QString workDir; // where "boardtestlog.txt" and "testresult.txt" lie
};

// 0: the station may work on the box; 1: refused (the message says why).
CheckResult CheckStationOrder(const StationOrderInput& input);

// The last line of a process log that holds anything but blanks (without its line break).
QByteArray lastLogLine(const QByteArray& processLog);

// `line` holds the result text of process `n` ("n:PASS" or "n:FAIL") with `n` a whole number:
// "12:PASS" is process 12's result, not process 2's.
bool hasResult(const QByteArray& line, int n, const char* result);

} // namespace bw::production
