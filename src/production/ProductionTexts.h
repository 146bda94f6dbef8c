/*
 * Declares every user-facing text of the production rules as a translatable constant under one
 * context and lists them all in kAll. Each constant is the English source string marked with
 * QT_TRANSLATE_NOOP, so the Qt translation tools extract it while the program keeps a plain
 * pointer. Callers pair it with kContext in a Message and fill its %1 and %2 markers from the
 * message's arguments.
 */
#pragma once
// Every text of the line rules, the process configuration and the production logs, in one
// table so that the translation test can walk them. The English text is the source; the
// Chinese lives in translations/production_zh_CN.ts.
#include <QtGlobal>
#include <array>

namespace bw::production::texts {

// Messages built from these texts carry this context, as ProcessConfig does; it must stay equal to
// the literal in the macro below, or the lookups miss the translations.
inline constexpr const char* kContext = "Production";

// The context is written as a literal because lupdate reads QT_TRANSLATE_NOOP arguments as they
// stand in the source. Each use defines an inline constexpr pointer, so every translation unit
// that includes this header shares one definition.
#define BW_PT(name, text) inline constexpr const char* name = QT_TRANSLATE_NOOP("Production", text)

// SN mode from the imported GSN value
BW_PT(kGsnNotStandard, "Ini file import GSN parameter values are not standard, please import ini file again");

// Configuration page: SN and MAC
BW_PT(kSnBroken, "SN does not meet the rules, Please check");
// The \r\n pairs are part of the source text and must match the translation file's entry exactly
// for the lookup to succeed.
BW_PT(kSnEmptyContinue, "SN is empty! \r\n\r\n Contiue to config?");
BW_PT(kSnDiscontinuous, "SN entered is discontinuous with the previous one");
BW_PT(kMacBroken, "MAC does not meet the rules, Please check");
BW_PT(kMacEmpty, "MAC can't be empty");

// Board-test page: scanned barcode, MAC and product SN
BW_PT(kBarcodeEmpty, "Error: Scan Barcode can't is empty");
BW_PT(kBarcodeLength, "Error: Scan Barcode Length is error");
BW_PT(kBarcode12Mac, "12 length Scan barcodes and MAC must the same");
BW_PT(kBarcode18Mac, "The 12 last of 18 length Scan barcodes and scanning MAC must the same");
BW_PT(kBarcode32Mac, "The 12 last of 32 length Scan barcodes and scanning MAC must the same");
BW_PT(kProductSnEmpty, "Error: Product SN can't is empty");
BW_PT(kProductSnLengthGsn0, "Error: when GSN value is 0, Product SN Length must is 12");
BW_PT(kProductSnLengthGsn1, "Error: when GSN value is 1, Product SN Length must is 12");
BW_PT(kProductSnLengthGsn2, "Error: when GSN value is 2, Product SN Length must is 12");
BW_PT(kFixedSnZeros, "Error: When GSN value is 1, SN must be 000000000000");
BW_PT(kId18Digits, "Error: When Scan Barcode length is 18, top 6 must is a number");
BW_PT(kId18Hex, "Error: When Scan Barcode length is 18, after 12 must is hexadecimal characters");
BW_PT(kId18Types, "Error: Only the Scan Barcode of %1 can be 18 length");
BW_PT(kId18Code, "Error: When STB ID length is 18, type of terminal, manufacturers OUI, terminal type is not correct");
BW_PT(kId32Digits, "Error: When Scan Barcode length is 32, top 20 must is a number");
BW_PT(kId32Hex, "Error: When Scan Barcode length is 32, after 12 must is hexadecimal characters");
BW_PT(kId32CodeNamed, "Error: When STB ID length is 32, %1 corresponding STB ID type of terminal, manufacturers OUI, terminal type is not correct");
BW_PT(kId32Code, "Error: When STB ID length is 32, type of terminal, manufacturers OUI, terminal type is not correct");
BW_PT(kBarcodeMacLengthGsn0, "When GSN value is 0, Scan Barcode MAC length must is 12");
BW_PT(kBarcodeMacLengthGsn1, "When GSN value is 1, Scan Barcode MAC length must is 12");
BW_PT(kBarcodeMacLengthGsn2, "When GSN value is 2, Scan Barcode MAC length must is 12");
BW_PT(kBarcodeMacHex, "When scan Barcode is MAC, it must Hexadecimal number");
BW_PT(kScannedMacEmpty, "MAC can't is empty");
BW_PT(kScannedMacHex, "Error: MAC must be hexadecimal characters");
BW_PT(kScannedMacLength, "MAC length must is twelve");
BW_PT(kProductSnLength, "Error: Product SN Length must is 12");
BW_PT(kProductSnDigits, "Error: When Product SN length is 12, everyone must is a number");
BW_PT(kProductSnFirst, "Error: When Product SN length is 12, The first must be 4 or 5 or 6 or 7 or8");
BW_PT(kProductSnSecond, "Error: When Product SN length is 12, The second must be a Number between 0 to 9 ");
// %2 receives the allowed codes joined by kModelCodeJoiner, so translating the joiner also changes
// the word between those codes.
BW_PT(kProductSnModel, "Error: %1 product SN product model must is %2");
// A translatable separator rather than a message, listed in kAll like the others.
BW_PT(kModelCodeJoiner, " or "); // between the codes of that message
BW_PT(kProductSnThird, "Error: When Product SN length is 12, The three must be a Number between 0 to 9 ");
BW_PT(kProductSnDay, "Error: When Product SN length is 12, The four、five、six must be a Number between 0 to 366 ");
BW_PT(kStbMacLength, "Error: Read STB MAC is error");
BW_PT(kStbMacCase, "Error: STB MAC config by serial port, MAC format is wrong");
BW_PT(kStbMacHex, "Error: STB MAC config by serial port, MAC is not hexadecimal characters");

// Process configuration
BW_PT(kProcessCfgFormat, "The select process configuration ini file format is incorrect !");
BW_PT(kProcessNumZero, "Process configuration ini file Process Num can't be 0");
// ProcessConfig passes one argument, ProcessNum, for both %1 markers, e.g. 3 fills both; the
// spacing around the number comes from the text itself.
BW_PT(kProcessNameEmpty, "Total%1process, please confirm %1Process configuration is not empty");
// With ProcessNum=5 this reads "Process Num between 1 - 5"; it is the hint returned on a
// successful load.
BW_PT(kProcessNumHint, "Process Num between 1 - %1");
BW_PT(kProcessCfgFirst, "Please first set process configuration, then enter process number");
BW_PT(kProcessNumWrong, "Please fill in the correct procedure number");
// %1 is the accepted process number and %2 its configured name; the full-width colon and the two
// blanks belong to the source text.
BW_PT(kProcessTitle, "Process%1：  %2");

// Station order
BW_PT(kNoBoardTest, "Board functional test is not performed, this process can not do");
BW_PT(kNoAging, "Board aging implementation, this process can not do");
BW_PT(kNoSelfLoop, "Self-loop test is not enabled, this process can not do");
BW_PT(kGoBackFirst, "STB abnormal, please go back to the first process");

// Logs
BW_PT(kCompareMissing, "ftp fuction failure, Back compare ProcessLog2.txt file does not exist");
BW_PT(kCompareDiffer, "ftp fuction failure, file back compare content not the same");
BW_PT(kOpenLogFailed, "Open log file failed!");
BW_PT(kOpeningLogFailed, "Opening Log file failed!");
BW_PT(kImportLineIniFirst, "Please guide into the production line configuration of ini file");
BW_PT(kBoardTestLogFailed, "STB test log file open or create failure!");
BW_PT(kProcessLogWriteFailed, "Process log file ProcessLog.txt can not be written!");
BW_PT(kProcessLogReadFailed, "Process log file ProcessLog.txt can not be read!");

// Line data
BW_PT(kLineDataInvalid, "Line data file %1 is not valid: %2");

#undef BW_PT

// std::array deduces its size from the list, so the table grows with each entry. A text left out
// of this list is skipped by the translation test, so each new BW_PT belongs here too.
inline constexpr std::array kAll = {
    kGsnNotStandard, kSnBroken, kSnEmptyContinue, kSnDiscontinuous, kMacBroken, kMacEmpty,
    kBarcodeEmpty, kBarcodeLength, kBarcode12Mac, kBarcode18Mac, kBarcode32Mac, kProductSnEmpty,
    kProductSnLengthGsn0, kProductSnLengthGsn1, kProductSnLengthGsn2, kFixedSnZeros, kId18Digits,
    kId18Hex, kId18Types, kId18Code, kId32Digits, kId32Hex, kId32CodeNamed, kId32Code,
    kBarcodeMacLengthGsn0, kBarcodeMacLengthGsn1, kBarcodeMacLengthGsn2, kBarcodeMacHex,
    kScannedMacEmpty, kScannedMacHex, kScannedMacLength, kProductSnLength, kProductSnDigits,
    kProductSnFirst, kProductSnSecond, kProductSnModel, kModelCodeJoiner, kProductSnThird, kProductSnDay,
    kStbMacLength, kStbMacCase, kStbMacHex, kProcessCfgFormat, kProcessNumZero, kProcessNameEmpty,
    kProcessNumHint, kProcessCfgFirst, kProcessNumWrong, kProcessTitle, kNoBoardTest, kNoAging,
    kNoSelfLoop, kGoBackFirst, kCompareMissing, kCompareDiffer, kOpenLogFailed, kOpeningLogFailed,
    kImportLineIniFirst, kBoardTestLogFailed, kProcessLogWriteFailed, kProcessLogReadFailed, kLineDataInvalid,
};

} // namespace bw::production::texts
