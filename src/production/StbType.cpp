/*
 * Cuts a hardware-type reply after its first ")" and maps a GSN value to an SN mode. Values
 * outside 0..2 are refused with a warning. For example, "ABC(1) 2.0" gives "ABC(1)".
 */
#include "production/StbType.h"

namespace bw::production {

QByteArray StbTypeName(const QByteArray& stbTypeString)
{
    const qsizetype close = stbTypeString.indexOf(')');
    return close < 0 ? QByteArray(")") : stbTypeString.left(close + 1);
}

SnModeResult SnModeFromGsn(int gsn)
{
    if (gsn >= 0 && gsn <= 2)
        return {SnMode(gsn), std::nullopt};
    return {std::nullopt, warning(texts::kGsnNotStandard)};
}

} // namespace bw::production
