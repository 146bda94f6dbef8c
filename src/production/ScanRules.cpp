/*
 * Checks what the operator scans on the board-test page: the barcode (a bare 12-character MAC or
 * an 18- or 32-character STB ID), the MAC field, the product SN and the MAC the STB reports. Each
 * check returns a CheckResult whose code, message, focus field and clear flag tell the page what
 * to do. The single checks only describe the clearing. CheckScanBarcode chains them by scan phase
 * and applies the clearing and rewrites to ScanFields itself through applied. The SN mode decides
 * which barcode form is expected and whether the MAC must equal the barcode or end it.
 */
#include "production/ScanRules.h"

#include "common/Gbk.h"
#include "production/MacText.h"

namespace bw::production {
namespace {

// Fixed SN mode expects exactly this product SN; CheckScanBarcode writes it into a field that
// holds anything else.
const QString kTwelveZeros = QStringLiteral("000000000000");

CheckResult ok(int code = 1) { return CheckResult{code}; }

// A refusal that empties and focuses `field`.
CheckResult refuseClearing(Field field, Message message, int code = -1, bool untitled = false)
{
    // The fourth member is the clear flag, so applied empties `field`; `untitled` is passed
    // through unchanged.
    return CheckResult{code, std::move(message), field, true, untitled};
}

void clearField(ScanFields& fields, Field field)
{
    switch (field) {
    case Field::Barcode: fields.barcode.clear(); break;
    case Field::Mac: fields.mac.clear(); break;
    case Field::Mac2: fields.mac2.clear(); break;
    case Field::ProductSn: fields.productSn.clear(); break;
    // Fields with no slot in ScanFields are left as they are, so a result focusing one of them
    // clears nothing.
    default: break;
    }
}

// Applies a check's clearing to the fields and passes the result on.
CheckResult applied(ScanFields& fields, CheckResult result)
{
    if (result.clear)
        clearField(fields, result.focus);
    return result;
}

const char* byGsn(SnMode mode, const char* gsn0, const char* gsn1, const char* gsn2)
{
    // General and any other mode take the first text; for example, Order picks gsn2.
    return mode == SnMode::Fixed ? gsn1 : mode == SnMode::Order ? gsn2 : gsn0;
}

QString joinedNames(const QList<const HardwareType*>& rows)
{
    QStringList names;
    for (const HardwareType* row : rows)
        names << row->displayName();
    return names.join(QStringLiteral(", "));
}

} // namespace

CheckResult CheckStbId(const QString& barcode, const BoxIdentity& box)
{
    const qsizetype n = barcode.size();
    // A 12-character barcode is a bare MAC; in General mode CheckBarcodeMac checks only its
    // length, not that it is hex.
    if (n == 12)
        return CheckBarcodeMac(barcode, SnMode::General);
    const QByteArray bytes = barcode.toLatin1();
    if (n == 18) {
        // An 18-character ID is six digits, then twelve hex characters, and must contain the
        // type's own code somewhere.
        if (!allOf(barcode, 0, 6, isDigitChar))
            return refuseClearing(Field::Barcode, warning(texts::kId18Digits));
        if (!allOf(barcode, 6, 12, isHexChar))
            return refuseClearing(Field::Barcode, warning(texts::kId18Hex));
        const HardwareType* row = box.types.find(box.stbTypeString, Column::StbId18);
        // The refusal lists every type whose table row has an 18-character ID code.
        if (!row)
            return refuseClearing(Field::Barcode,
                                  warning(texts::kId18Types, {joinedNames(box.types.rowsWith(Column::StbId18))}));
        if (!bytes.contains(row->stbId18))
            return refuseClearing(Field::Barcode, warning(texts::kId18Code));
        return ok();
    }
    if (n == 32) {
        // A 32-character ID: the first two characters are not checked for form, and the type's
        // board code must follow a "10" in it.
        if (!allOf(barcode, 2, 18, isDigitChar))
            return refuseClearing(Field::Barcode, warning(texts::kId32Digits));
        if (!allOf(barcode, 20, 12, isHexChar))
            return refuseClearing(Field::Barcode, warning(texts::kId32Hex));
        const HardwareType* row = box.types.find(box.stbTypeString, Column::Board);
        if (!row) // a type the table does not know: only the code prefix can be checked
            return bytes.contains("10") ? ok() : refuseClearing(Field::Barcode, warning(texts::kId32Code));
        if (containsPrefixedCode(bytes, "10", row->boardCodes))
            return ok();
        // Some rows ask for a message that names the type matched from the box's reply.
        return refuseClearing(Field::Barcode, row->namedStbIdMessage
                                                  ? warning(texts::kId32CodeNamed, {fromGbk(row->matchedName(box.stbTypeString))})
                                                  : warning(texts::kId32Code));
    }
    // Reached only for lengths other than 12, 18 and 32.
    return refuseClearing(Field::Barcode, warning(texts::kBarcodeLength));
}

CheckResult CheckBarcodeMac(const QString& barcode, SnMode mode)
{
    if (barcode.size() != 12)
        return refuseClearing(Field::Barcode,
                              warning(byGsn(mode, texts::kBarcodeMacLengthGsn0, texts::kBarcodeMacLengthGsn1,
                                            texts::kBarcodeMacLengthGsn2)),
                              -1, true);
    // In General mode a 12-character barcode passes on its length alone.
    if (mode != SnMode::General && !isHexText(barcode))
        return refuseClearing(Field::Barcode, warning(texts::kBarcodeMacHex), -1, true);
    return ok();
}

CheckResult CheckScannedMac(const QString& mac, bool rebootCheckPending)
{
    if (mac.isEmpty())
        return refuseClearing(Field::Mac, warning(texts::kScannedMacEmpty));
    QString twelve;
    // A 12-character MAC is taken as scanned; the 17-character colon form is joined into its pairs
    // first.
    if (mac.size() == 12)
        twelve = mac;
    else if (mac.size() == 17 && rebootCheckPending)
        twelve = joinColonPairs(mac);
    else
        return refuseClearing(Field::Mac, warning(texts::kScannedMacLength));
    if (!isHexText(twelve))
        return refuseClearing(Field::Mac, warning(texts::kScannedMacHex));
    return ok();
}

CheckResult CheckProductSn(const QString& sn, const BoxIdentity& box)
{
    // Refusals here carry code 0 and never clear; CheckScanBarcode does the clearing and re-codes
    // them to -1.
    auto refuse = [](const char* text, QStringList args = {}) {
        return CheckResult{0, warning(text, std::move(args)), Field::ProductSn};
    };
    if (sn.isEmpty())
        return refuse(texts::kProductSnEmpty);
    if (sn.size() != 12)
        return refuse(texts::kProductSnLength);
    if (!isDigitText(sn))
        return refuse(texts::kProductSnDigits);
    const char16_t first = sn.at(0).unicode();
    // For example, "412345678901" passes this step and "312345678901" does not.
    if (first < '4' || first > '8')
        return refuse(texts::kProductSnFirst);
    if (!isDigitChar(sn.at(1)))
        return refuse(texts::kProductSnSecond);
    // Only a box type with a model row restricts the first two digits; an unknown type skips this
    // step.
    if (const HardwareType* row = box.types.findModel(box.stbTypeName)) {
        const QByteArray model = sn.left(2).toLatin1();
        if (!row->modelCodes.contains(model)) {
            QStringList codes;
            for (const QByteArray& c : row->modelCodes)
                codes << QString::fromLatin1(c);
            return refuse(texts::kProductSnModel, {fromGbk(box.stbTypeName), codes.join(QCoreApplication::translate(texts::kContext, texts::kModelCodeJoiner))});
        }
    }
    if (!isDigitChar(sn.at(2)))
        return refuse(texts::kProductSnThird);
    // Digits at indexes 3 to 5 are read as a number of at most 366: "366" passes, "367" is
    // refused, and "000" passes.
    if (QStringView(sn).mid(3, 3).toInt() > 366)
        return refuse(texts::kProductSnDay);
    return ok();
}

CheckResult CheckStbMacFromSerial(const QString& stbMac, const QString& macField)
{
    // Refusals here carry code 0 and name no field to focus.
    if (stbMac.size() != 17)
        return CheckResult{0, warning(texts::kStbMacLength)};
    const QString twelve = joinColonPairs(stbMac);
    for (QChar c : twelve) {
        const char16_t u = c.unicode();
        // Lower-case hex has a message of its own, so "aa" is refused even though it is hex.
        if (u >= 'a' && u <= 'f')
            return CheckResult{0, warning(texts::kStbMacCase)};
        if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F')))
            return CheckResult{0, warning(texts::kStbMacHex)};
    }
    // The field is compared with the colon form as reported, so it must hold that same colon form;
    // a mismatch gives 0 with no message.
    return CheckResult{macField == stbMac ? 1 : 0};
}

CheckResult CheckScanBarcode(ScanFields& fields, int phase, const ScanSettings& settings, const BoxIdentity& box)
{
    const QString& barcode = fields.barcode;
    if (barcode.isEmpty())
        return applied(fields, refuseClearing(Field::Barcode, warning(texts::kBarcodeEmpty)));
    const qsizetype n = barcode.size();
    // A length that no rule knows is refused without clearing, so the field keeps its text.
    if (n != 12 && n != 18 && n != 32)
        return CheckResult{-1, warning(texts::kBarcodeLength), Field::Barcode};
    const bool general = settings.mode == SnMode::General;
    // General mode expects an STB ID or a bare MAC, and the other modes expect a 12-character hex
    // MAC.
    CheckResult form = general ? CheckStbId(barcode, box) : CheckBarcodeMac(barcode, settings.mode);
    if (form.code != 1)
        return applied(fields, CheckResult{-1, form.message, form.focus, form.clear, form.untitled});

    if (phase == int(ScanPhase::Barcode)) {
        if (CheckResult mac = CheckScannedMac(fields.mac, settings.rebootCheckPending); mac.code != 1)
            return applied(fields, CheckResult{-1, mac.message, mac.focus, mac.clear});
        const QString mac12 = fields.mac.size() == 17 ? joinColonPairs(fields.mac) : fields.mac;
        const char* disagreement = nullptr;
        // For example, in General mode the 18-character barcode "123456A1B2C3D4E5F6" agrees with
        // MAC "A1:B2:C3:D4:E5:F6" because its joined twelve characters end it; a 12-character
        // barcode must equal them exactly.
        if (!general || n == 12)
            disagreement = barcode == mac12 ? nullptr : texts::kBarcode12Mac;
        else if (!barcode.endsWith(mac12))
            disagreement = n == 18 ? texts::kBarcode18Mac : texts::kBarcode32Mac;
        if (disagreement)
            return applied(fields, refuseClearing(Field::Barcode, warning(disagreement), -1, true));
        // The accepted MAC is written back in colon form; with dmac 1 outside General mode, MAC2
        // gets the NextMac of it.
        fields.mac = FormatMacColons(mac12);
        if (settings.dmac == 1 && !general && mac12.size() == 12)
            fields.mac2 = FormatMacColons(NextMac(mac12));
        return ok(0);
    }
    if (phase != int(ScanPhase::ProductSn))
        return ok(0);

    const QString& productSn = fields.productSn;
    // General mode checks a product SN only behind a 12-character barcode; an STB ID barcode is
    // accepted at once.
    if (general && n != 12)
        return ok(0);
    if (productSn.isEmpty())
        return applied(fields, refuseClearing(Field::ProductSn, warning(texts::kProductSnEmpty)));
    if (productSn.size() != 12)
        return applied(fields, refuseClearing(Field::ProductSn,
                                              warning(byGsn(settings.mode, texts::kProductSnLengthGsn0,
                                                            texts::kProductSnLengthGsn1,
                                                            texts::kProductSnLengthGsn2))));
    if (settings.mode == SnMode::Fixed) {
        // Any other value is replaced by the zeros and the field is disabled, while the barcode is
        // cleared and focused for a new scan.
        if (productSn.trimmed() == kTwelveZeros)
            return ok(0);
        fields.productSnEnabled = false;
        fields.productSn = kTwelveZeros;
        return applied(fields, refuseClearing(Field::Barcode, warning(texts::kFixedSnZeros)));
    }
    // Order mode, and General mode with a 12-character barcode, apply the full product SN rules; a
    // refusal re-enables, empties and focuses the field.
    if (CheckResult sn = CheckProductSn(productSn, box); sn.code != 1) {
        fields.productSnEnabled = true;
        fields.productSn.clear();
        return CheckResult{-1, sn.message, Field::ProductSn, true};
    }
    return ok(0);
}

} // namespace bw::production
