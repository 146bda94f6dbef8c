#include "production/platform/ScriptProcess.h"

#include <windows.h>
#include <shlwapi.h>

namespace bw::platform {

std::string pythonInterpreter()
{
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    if (AssocQueryStringW(ASSOCF_NOTRUNCATE, ASSOCSTR_EXECUTABLE, L".py", L"open", path, &length) != S_OK)
        return "py";
    std::string utf8;
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, path, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 1)
        return "py";
    utf8.resize(size_t(bytes));
    WideCharToMultiByte(CP_UTF8, 0, path, -1, utf8.data(), bytes, nullptr, nullptr);
    utf8.resize(size_t(bytes - 1)); // the terminating zero
    return utf8;
}

void prepareScriptChild() { }

ScriptTree::ScriptTree()
    : m_job(CreateJobObjectW(nullptr, nullptr))
{
}

ScriptTree::~ScriptTree()
{
    if (m_job)
        CloseHandle(m_job);
}

// Processes the script starts after this belong to the job as well. Should the job be
// refused (the script already in a job that does not allow nesting), the caller still ends
// the script itself.
void ScriptTree::adopt(long long pid)
{
    m_pid = pid;
    if (!m_job || pid <= 0)
        return;
    if (HANDLE process = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, DWORD(pid))) {
        AssignProcessToJobObject(m_job, process);
        CloseHandle(process);
    }
}

void ScriptTree::killAll()
{
    // The script process itself is ended through its own handle by the caller (QProcess), which
    // cannot hit a reused process ID.
    if (m_job && m_pid > 0)
        TerminateJobObject(m_job, 1);
}

} // namespace bw::platform
