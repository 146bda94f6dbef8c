/*
 * Declares each user-visible English text of the board-test station as a constexpr pointer to its
 * literal, marked for translation extraction under the BoardTest context. Each constant holds the
 * untranslated source text. Turning it into the user's language needs a runtime lookup with
 * kContext and that same text. kItemCaptions orders the twelve item captions by item number, and
 * kAll gathers every declared text so the whole set can be walked at once.
 */
#pragma once
// Every text of the board-test station (board tests, WiFi test and switch, Check, the station's
// preparation and sequence, the function configuration), in one table for the translation test.
// The Chinese lives in translations/boardtest_zh_CN.ts.
#include <QtGlobal>
#include <array>

namespace bw::production::boardtexts {

// This must equal the context string written into the macro below, or a lookup with it finds no
// translation.
inline constexpr const char* kContext = "BoardTest";

// QT_TRANSLATE_NOOP only marks the literal for extraction and yields it unchanged. Each constant
// therefore holds the English text, and the translation is looked up later.
#define BW_BT(name, text) inline constexpr const char* name = QT_TRANSLATE_NOOP("BoardTest", text)

// Board tests
BW_BT(kCoexistence, "WiFi function test item not allowed coexistence with other STB veneer detection test items!");
BW_BT(kNoItems, "Please config test items before testing");
BW_BT(kConnecting, "Connecting STB, please wait...");
BW_BT(kStartFailed, "Starting test failed, Please confirm the existence of stbip!");
BW_BT(kTestLinkFailed, "Connecting the STB's test port failed, Test ended!");
BW_BT(kStbIdFailed, "Geting STB ID failed!");
BW_BT(kTesting, "Testing...  Please pay attention to tips");
BW_BT(kNoticeLed, "Note: Led light test will begin, please watch carefully");
BW_BT(kNoticeAudioLr, "Note: Audio(L/R) test will begin, please watch carefully");
BW_BT(kNoticeSpdif, "Note: Audio(SPDIF) test will begin, please watch carefully");
BW_BT(kNoticeCvbs, "Note: Video(CVBS/S-Video) test will begin, please watch carefully");
BW_BT(kNoticeHdmi, "Note: Video(YPbPr/HDMI) test will begin, please watch carefully");
BW_BT(kNoticeWifi, "Note: WiFi fuction test Will begin play the video and audio, please watch carefully");
// Six yes/no questions, one for each watched item from LED to WiFi, in the same order as the six
// notices above.
BW_BT(kAskLed, "Please confirm Led flicking normal or not(Y/N)");
BW_BT(kAskAudioLr, "Please confirm audio(L/R) playing normal or not(Y/N)");
BW_BT(kAskSpdif, "Please confirm audio(SPDIF) playing normal or not(Y/N)");
BW_BT(kAskCvbs, "Please confirm video(CVBS/S-Video) playing normal or not(Y/N)");
BW_BT(kAskHdmi, "Please confirm video(YPbPr/HDMI) playing normal or not(Y/N)");
BW_BT(kAskWifi, "Please confirm WiFi fuction test playing normal or not(Y/N)");
BW_BT(kWrongCommand, "Test cmd is wrong");
BW_BT(kLedFailed, "Opening Led device failed!");
// The %1 placeholder stays inside the source text, so it must be filled in after translation, for
// example with QString::arg; filling it before would change the lookup key.
BW_BT(kDamagedReply, "The STB's test reply is damaged (%1)");
BW_BT(kKeysUnavailable, "The key-by-key panel key test is not available for this STB type");
BW_BT(kDiskRepairing, "Disk is repairing, Please don't turn off power, wait about 4 minutes...");
BW_BT(kTestFailed, "Test failed, Test ended!");
BW_BT(kDisconnected, "Test disconnected, Test ended!");
BW_BT(kCompleted, "The test is completed");

// WiFi function test and WiFi switch
BW_BT(kNotInWifiMode, "STB is not in WiFi mode or PC link STB IP address errors!");
BW_BT(kAskWifiWeb, "Through web page to test WiFi audio and video, please confirm audio and video play is normal?(Y/N)");
BW_BT(kWifiTestFailed, "WiFi test failure, keep wireless configuration continue test or repair STB");
BW_BT(kReadSendFailed, "Read parameters command send fail!");
BW_BT(kReadNull, "Read stb parameters is null, maybe the stb's configuration is not exist!");
BW_BT(kReadBasicFailed, "Read basic configuration parameters fail !");
BW_BT(kWifiWriteSendFailed, "Configuration WiFi parameters write command send fail !");
BW_BT(kWifiWriteRefused, "STB received PC's WiFi configuration parameters, but STB write parameters failure!");
BW_BT(kWifiWriteAnswer, "Configuration WiFi parameters write command response message failure or receive error!");
BW_BT(kWifiReadBackDiffers, "Write configuration to stb sucessfully, but write and read back parameters are not the same!");

// Check
BW_BT(kCheckFailed, "Check failed!");

// Preparing the station
BW_BT(kNoFunction, "None function is selected, please config the function item before test");
BW_BT(kImportIniFirst, "please import Ini file Before connect STB");
BW_BT(kBadAddress, "Please input effective IP address!");
BW_BT(kBrandEmpty, "Brand Number can't be empty!");
BW_BT(kProcessEmpty, "Process Number can't be empty!");
BW_BT(kPasswordEmpty, "Import ini file of System password is empty, Please input password");
BW_BT(kPasswordWrong, "Error password, please input again!");
BW_BT(kNoHardwareType, "Please import STB HardWare Type!");
BW_BT(kProcessRange, "Please fill the correct process number");

// Station sequence
BW_BT(kScanFirst, "Before connected STB, scan the bar code to initiate a connection");
BW_BT(kTypeMismatch, "STB reality hardware type and ini file of presets hardware type not as the same");
BW_BT(kScanLength, "when GSN value is 0, Scan Barcode length is error");
BW_BT(kVersionWrong, "The software version number is not correct, make sure the upgrade process is executed");
BW_BT(kTelnetFailed, "Telnet function failure");
BW_BT(kNetTypeRange, "NetType value extent is wrong");
BW_BT(kUsingWlanRange, "UsingWLAN value extent is wrong");
BW_BT(kReadBeforehandFailed, "Beforehand read STB parameter function return the wrong results");
BW_BT(kAskWebAudioVideo, "Through web page to test audio and video, please confirm audio and video play is normal?(Y/N)");
BW_BT(kConnectFailed, "Connecting STB failed!");
BW_BT(kScriptsMissing, "The line scripts are not available at this station, the step cannot run");

// Function configuration and the page
BW_BT(kWifiBoth, "Can't all chose WiFi radio button and WiFi function test check box");
// The escaped quotes belong to the source text, so the translation entry has to carry them too.
BW_BT(kNewNeedsKeys, "When selected \"new\" checkbox, must checke key test!");
BW_BT(kSaved, "Save successful!");
BW_BT(kSaveFailed, "Save failed!");
BW_BT(kEndRunning, "Test is not over, are you sure to end it?");

// The test items, item 1 first
BW_BT(kItem1, "1.USB Port Test");
// Each caption starts with its own item number, so the number is part of the translated text as
// well.
BW_BT(kItem2, "2.Bluetooth Test");
BW_BT(kItem3, "3.Indicator Light Test");
BW_BT(kItem4, "4.Panel Key Test");
BW_BT(kItem5, "5.Audio Output Function Test(L/R)");
BW_BT(kItem6, "6.Audio Output Function Test(SPDIF)");
BW_BT(kItem7, "7.Media Player Test(CVBS,S-Video)");
BW_BT(kItem8, "8.Media Player Test(YPbPr,HDMI)");
BW_BT(kItem9, "9.Nand Flash Test");
BW_BT(kItem10, "10.Infrared Test");
BW_BT(kItem11, "11.Hard Disk Test");
BW_BT(kItem12, "12.WiFi Fuction Test");

#undef BW_BT

// Index i holds the caption of item i + 1; for example, index 10 is the hard disk test.
inline constexpr std::array kItemCaptions
    = {kItem1, kItem2, kItem3, kItem4, kItem5, kItem6, kItem7, kItem8, kItem9, kItem10, kItem11, kItem12};

// A text declared above but left out of this list is not seen by anything that walks kAll.
inline constexpr std::array kAll = {
    kCoexistence,
    kNoItems,
    kConnecting,
    kStartFailed,
    kTestLinkFailed,
    kStbIdFailed,
    kTesting,
    kNoticeLed,
    kNoticeAudioLr,
    kNoticeSpdif,
    kNoticeCvbs,
    kNoticeHdmi,
    kNoticeWifi,
    kAskLed,
    kAskAudioLr,
    kAskSpdif,
    kAskCvbs,
    kAskHdmi,
    kAskWifi,
    kWrongCommand,
    kLedFailed,
    kDamagedReply,
    kKeysUnavailable,
    kDiskRepairing,
    kTestFailed,
    kDisconnected,
    kCompleted,
    kNotInWifiMode,
    kAskWifiWeb,
    kWifiTestFailed,
    kReadSendFailed,
    kReadNull,
    kReadBasicFailed,
    kWifiWriteSendFailed,
    kWifiWriteRefused,
    kWifiWriteAnswer,
    kWifiReadBackDiffers,
    kCheckFailed,
    kNoFunction,
    kImportIniFirst,
    kBadAddress,
    kBrandEmpty,
    kProcessEmpty,
    kPasswordEmpty,
    kPasswordWrong,
    kNoHardwareType,
    kProcessRange,
    kScanFirst,
    kTypeMismatch,
    kScanLength,
    kVersionWrong,
    kTelnetFailed,
    kNetTypeRange,
    kUsingWlanRange,
    kReadBeforehandFailed,
    kAskWebAudioVideo,
    kConnectFailed,
    kScriptsMissing,
    kWifiBoth,
    kNewNeedsKeys,
    kSaved,
    kSaveFailed,
    kEndRunning,
    kItem1,
    kItem2,
    kItem3,
    kItem4,
    kItem5,
    kItem6,
    kItem7,
    kItem8,
    kItem9,
    kItem10,
    kItem11,
    kItem12,
};

} // namespace bw::production::boardtexts
