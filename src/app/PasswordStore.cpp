/*
 * Reads and writes the login password and the test configuration through one QSettings, either the
 * user's own store or an ini file. Every read syncs first, so a value written by another instance
 * or process is seen; every write syncs and reports the resulting status.
 */
#include "app/PasswordStore.h"

#include "app/UserMemory.h"
#include "common/Gbk.h"

#include <QSettings>

namespace bw::app {
namespace {

const QString kValue = QStringLiteral("password");

} // namespace

PasswordStore::PasswordStore()
    : m_settings(openUserSettings())
{
}

PasswordStore::PasswordStore(const QString& iniPath)
    : m_settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

PasswordStore::~PasswordStore() = default;

bool PasswordStore::fits(const QString& password)
{
    // The limit counts GBK bytes plus the terminating zero: 11 ASCII characters give 11 + 1 = 12
    // and fit, while 6 Chinese characters give 12 + 1 = 13 and do not.
    return toGbk(password).size() + 1 <= kPasswordBytes;
}

QString PasswordStore::read()
{
    m_settings->sync();
    if (m_settings->status() == QSettings::AccessError)
        return QString(); // the store cannot be opened: nothing to compare with
    const QVariant value = m_settings->value(kValue);
    if (value.isValid() && fits(value.toString()))
        return value.toString();
    // The default is written back, so the next read finds a valid value.
    const QString fallback = QString::fromLatin1(kDefaultLoginPassword);
    m_settings->setValue(kValue, fallback);
    m_settings->sync();
    return fallback;
}

bool PasswordStore::write(const QString& password)
{
    if (!fits(password))
        return false;
    m_settings->setValue(kValue, password);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

QByteArray PasswordStore::readTestId()
{
    m_settings->sync();
    // A missing value gives an empty byte array.
    return m_settings->value(QStringLiteral("testId")).toByteArray();
}

bool PasswordStore::writeTestId(const QByteArray& bytes)
{
    m_settings->setValue(QStringLiteral("testId"), bytes);
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

} // namespace bw::app
