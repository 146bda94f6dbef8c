/*
 * Checks the SN and MAC fields of the configuration page before each configuration. The three
 * single checks return only a code and a field to focus. CheckConfigSerial chains them by SN mode,
 * adds the messages, asks the operator through AskYesNo when the SN is empty, and rewrites the MAC
 * fields on success.
 */
#include "production/SnRules.h"

#include "production/MacText.h"

namespace bw::production {
namespace {

CheckResult accepted(int code = 1) { return CheckResult{code}; }

CheckResult refused(Field focus, std::optional<Message> message = std::nullopt, bool clear = false)
{
    // No caller here passes `clear`, so these refusals leave the fields as typed.
    return CheckResult{-1, std::move(message), focus, clear};
}

const QString kTwelveZeros = QStringLiteral("000000000000");

} // namespace

CheckResult CheckSnBarcode(const QString& sn, const HardwareTypeTable& types, const QByteArray& stbTypeString)
{
    // An empty SN passes here; CheckConfigSerial asks the operator about it.
    if (sn.isEmpty())
        return accepted();
    const qsizetype n = sn.size();
    if ((n != 12 && n != 18 && n != 32) || !isHexText(sn))
        return refused(Field::Sn);
    if (n == 12)
        return accepted();
    // The upper-cased copy lets the table codes match the SN whatever case of hex was scanned.
    const QByteArray upper = sn.toLatin1().toUpper();
    if (n == 32) {
        const HardwareType* row = types.find(stbTypeString, Column::Config);
        if (!row)
            return upper.contains("0010") ? accepted() : refused(Field::Sn);
        return containsPrefixedCode(upper, "0010", row->configCodes) ? accepted() : refused(Field::Sn);
    }
    const HardwareType* row = types.find(stbTypeString, Column::StbId18Config);
    // An 18-character SN of a type with no 18-character config code is accepted on its form alone.
    return !row || upper.contains(row->stbId18) ? accepted() : refused(Field::Sn);
}

CheckResult CheckFixedOrOrderSn(const QString& sn, SnMode mode)
{
    if (sn.isEmpty())
        return accepted();
    if (sn.size() != 12)
        return refused(Field::Sn);
    if (mode == SnMode::Fixed)
        return sn.trimmed() == kTwelveZeros ? accepted() : refused(Field::Sn);
    if (mode == SnMode::Order)
        return sn.at(0) == QLatin1Char('5') && allOf(sn, 1, 11, isDigitChar) ? accepted() : refused(Field::Sn);
    return refused(Field::Sn);
}

CheckResult CheckConfigMac(const QString& mac)
{
    if (mac.isEmpty() || (mac.size() == 12 && isHexText(mac)))
        return accepted();
    return refused(Field::Mac);
}

CheckResult CheckConfigSerial(ConfigFields& fields, const ConfigSerialSettings& settings,
                              const HardwareTypeTable& types, const QByteArray& stbTypeString,
                              const AskYesNo& ask)
{
    const Message continueWithoutSn{texts::kContext, texts::kSnEmptyContinue, Icon::Question, {}};
    switch (settings.mode) {
    case SnMode::General: {
        if (CheckSnBarcode(fields.sn, types, stbTypeString).code != 1)
            return refused(Field::Sn, warning(texts::kSnBroken));
        // An empty SN goes on only when the operator answers Yes; No refuses without a message.
        if (fields.sn.isEmpty() && !ask(continueWithoutSn))
            return refused(Field::Sn);
        return accepted(0);
    }
    case SnMode::Fixed:
    case SnMode::Order:
        if (fields.sn.isEmpty() && !ask(continueWithoutSn))
            return refused(Field::Sn);
        // This runs after the empty-SN question, so an empty SN the operator accepted is still
        // refused here while nextSn is set.
        if (settings.mode == SnMode::Order && settings.checkContinuity && !fields.nextSn.isEmpty()
            && fields.sn != fields.nextSn)
            return refused(Field::Sn, warning(texts::kSnDiscontinuous));
        if (CheckFixedOrOrderSn(fields.sn, settings.mode).code != 1)
            return refused(Field::Sn, warning(texts::kSnBroken));
        break;
    default: // not a mode of the combo: the SN steps are skipped
        break;
    }
    if (CheckConfigMac(fields.mac).code != 1) {
        fields.mac2.clear();
        return refused(Field::Mac, warning(texts::kMacBroken));
    }
    // CheckConfigMac lets an empty MAC through, but a configuration needs one.
    if (fields.mac.isEmpty())
        return refused(Field::Mac, warning(texts::kMacEmpty));
    fields.mac = FormatMacColons(fields.mac);
    // MAC2 is reformatted only with double MAC enabled and is not checked for form.
    if (settings.doubleMac)
        fields.mac2 = FormatMacColons(fields.mac2);
    return accepted(0);
}

} // namespace bw::production
