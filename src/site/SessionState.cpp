/*
 * Keeps the session's text values behind one mutex: each setter and getter holds it while copying,
 * so threads exchange whole values, and a getter's copy is unaffected by a later set.
 */
#include "site/SessionState.h"

namespace bw::site {

void SessionState::setAddress(const QString& address)
{
    std::lock_guard lock(m_mutex);
    m_address = address;
}

QString SessionState::address() const
{
    std::lock_guard lock(m_mutex);
    return m_address;
}

void SessionState::setStbTypeString(const QByteArray& text)
{
    std::lock_guard lock(m_mutex);
    m_stbType = text;
}

QByteArray SessionState::stbTypeString() const
{
    std::lock_guard lock(m_mutex);
    return m_stbType;
}

void SessionState::setRewrittenParameterList(const QByteArray& list)
{
    std::lock_guard lock(m_mutex);
    m_rewritten = list;
}

QByteArray SessionState::RewrittenParameterList() const
{
    std::lock_guard lock(m_mutex);
    return m_rewritten;
}

} // namespace bw::site
