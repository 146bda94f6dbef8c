#pragma once
// The process configuration of a line: the ordered processes (stations), read from an ini
// file with the section "ProcessCfg" (key "ProcessNum" and "Process1" .. "ProcessN").
#include "production/CheckResult.h"

#include <QList>
#include <functional>

namespace bw::production {

struct ProcessConfig {
    QString path;
    int processNum = 0;
    QList<QByteArray> names; // GBK bytes, names[0] is process 1

    // The name of process `n` (1-based); empty outside 1..processNum.
    QByteArray name(int n) const { return n >= 1 && n <= names.size() ? names.at(n - 1) : QByteArray(); }
};

struct ProcessConfigResult {
    std::optional<ProcessConfig> config; // set when the file was accepted
    std::optional<Message> message;      // the refusal to show
    std::optional<Message> hint;         // "Process Num between 1 - N" on success
};

// Validates a process configuration file given as read (`bytes`); the values are read with
// the private-profile rules of the shared ini module.
ProcessConfigResult readProcessConfig(const QString& path, const QByteArray& bytes);

// The steps before the file is read: the login password, then the choice of file.
struct ProcessConfigPrompts {
    std::function<bool()> login;          // true when the operator passed the password dialog
    std::function<QString()> chooseFile;  // the chosen "*.ini" file, empty when cancelled
};

// The "工序配置" button: login, file choice, load. Nothing (no message, no config) when the
// operator cancels either prompt.
ProcessConfigResult LoadProcessConfig(const ProcessConfigPrompts& prompts);
// Loads `path` directly (the CLI and the tests).
ProcessConfigResult LoadProcessConfig(const QString& path);

struct ProcessNumberResult {
    int number = 0;                 // the accepted number, 0 after a refusal
    std::optional<Message> message; // the refusal
    std::optional<Message> title;   // "Process" + n + "：  " + name
    bool lastProcess = false;       // the start-next-batch button is shown
};

// The process number field lost its focus. `config` is null when none is loaded.
ProcessNumberResult SetProcessNumber(const ProcessConfig* config, const QString& numberText);

} // namespace bw::production
