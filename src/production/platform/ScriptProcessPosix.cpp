/*
 * The POSIX side: scripts run under "python3", each child leads its own process group, and killAll
 * sends SIGKILL to that whole group.
 */
#include "production/platform/ScriptProcess.h"

#include <csignal>
#include <unistd.h>

namespace bw::platform {

std::string pythonInterpreter()
{
    return "python3";
}

void prepareScriptChild()
{
    setpgid(0, 0);
}

ScriptTree::ScriptTree() = default;
ScriptTree::~ScriptTree() = default;

void ScriptTree::adopt(long long pid)
{
    m_pid = pid;
}

void ScriptTree::killAll()
{
    if (m_pid > 0)
        kill(-pid_t(m_pid), SIGKILL);
}

} // namespace bw::platform
