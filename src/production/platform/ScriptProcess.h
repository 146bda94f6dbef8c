#pragma once
// How a line script is started and stopped on this platform.
#include <string>

namespace bw::platform {

// The interpreter that runs a ".py" file: on Windows the program associated with ".py" (what
// opening the file would run; the "py" launcher when nothing is registered), elsewhere "python3".
std::string pythonInterpreter();

// Runs in the started child before the script (POSIX only): it leads a process group of its own,
// so that stopping it reaches the programs it started (telnet and ftp clients).
void prepareScriptChild();

// The script process and whatever it started: on POSIX its process group, on Windows a job
// object the script is placed in right after it started.
class ScriptTree {
public:
    ScriptTree();
    ~ScriptTree();
    ScriptTree(const ScriptTree&) = delete;
    ScriptTree& operator=(const ScriptTree&) = delete;

    // Takes in the started script (its process ID).
    void adopt(long long pid);
    // Ends what the script started (and on POSIX the script); nothing when nothing was
    // adopted. The caller ends the script process itself as well.
    void killAll();

private:
    long long m_pid = 0;
    void* m_job = nullptr; // the Windows job object
};

} // namespace bw::platform
