#pragma once
// Reading one value of an ini file with the semantics of the Windows private-profile functions
// (section and key names match without regard to case, the first matching section and key
// win, values are trimmed of blanks and of one pair of surrounding quotes, bytes stay GBK
// bytes). The process configuration reads through this interface so that the shared ini
// module can take its place.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace bw::production {

class ProfileSource {
public:
    virtual ~ProfileSource() = default;
    // The value of `key` in `section`; nothing when the section or key is missing.
    virtual std::optional<QByteArray> value(const QByteArray& section, const QByteArray& key) const = 0;

    // The value, cut to `maxBytes`, or `fallback` when missing.
    QByteArray string(const QByteArray& section, const QByteArray& key, const QByteArray& fallback,
                      qsizetype maxBytes = 255) const;
    // The leading decimal integer of the value (optional sign, leading blanks), or `fallback`
    // when the key is missing; a value without digits gives 0.
    int integer(const QByteArray& section, const QByteArray& key, int fallback) const;
};

// An ini file read once into memory.
class PrivateProfileFile : public ProfileSource {
public:
    static std::unique_ptr<PrivateProfileFile> open(const QString& path);
    explicit PrivateProfileFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    std::optional<QByteArray> value(const QByteArray& section, const QByteArray& key) const override;

private:
    QByteArray m_bytes;
};

} // namespace bw::production
