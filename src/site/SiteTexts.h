/*
 * Collects every text the site workflows show as constant English source strings, each tagged by
 * QT_TRANSLATE_NOOP with the context "Site". The macro only marks a text for extraction into the
 * translation file and yields the literal unchanged. A translation can therefore only come from a
 * later lookup that passes the same context and the exact same text. Any edit to wording, case,
 * spacing or punctuation turns a text into a new key with no translation until the .ts file is
 * updated. The two arrays at the end gather the maintenance texts and the reading/writing texts in
 * declaration order.
 */
#pragma once
// Every text the site workflows show (context "Site"): maintenance, reading, writing.
// Chinese in translations/site_zh_CN.ts.
#include <QtGlobal>

namespace bw::site::site_text {

// Has to stay identical to the context literal written into each QT_TRANSLATE_NOOP below, which
// cannot use this constant because the extractor only understands literals there; a lookup under
// any other context finds nothing and falls back to the English text.
inline constexpr const char* kContext = "Site";

// ---- Maintenance: toggle captions
inline constexpr const char* StartTelnet = QT_TRANSLATE_NOOP("Site", "Start Telnet");
// Each toggle has a caption pair that differs in one word; both halves are separate keys, so a
// rewording has to update both and both .ts entries.
inline constexpr const char* CloseTelnet = QT_TRANSLATE_NOOP("Site", "Close Telnet");
inline constexpr const char* OpenRpcap = QT_TRANSLATE_NOOP("Site", "Open RPCAP");
inline constexpr const char* CloseRpcap = QT_TRANSLATE_NOOP("Site", "Close RPCAP");

// ---- Restart, shutdown, clear configuration, format disk
inline constexpr const char* Restarted = QT_TRANSLATE_NOOP("Site", "Remote STB is restarted already !");
// The restart texts come in a site wording and a production (Pro) wording that differ only in
// capitalisation and punctuation; each spelling is its own translation entry, so merging them
// means moving translations too.
inline constexpr const char* RestartSendFailed = QT_TRANSLATE_NOOP("Site", "Sending the cmd of restart is failed !");
inline constexpr const char* RecvFailedSite = QT_TRANSLATE_NOOP("Site", "Recv the system cmd is failed !");
// Ends in a space with no '!'; the space is part of the key, so trimming it detaches the
// translation. ShutdownSendFailed and TelnetClosed also carry trailing spaces.
inline constexpr const char* ProRestartSendFailed = QT_TRANSLATE_NOOP("Site", "Sending the Cmd of Restart is Failed ");
// Differs from RecvFailedSite only in 'Failed' and from FormatRecvFailed only in the space before
// '!', so the three are three separate entries.
inline constexpr const char* RecvFailedPro = QT_TRANSLATE_NOOP("Site", "Recv the system cmd is Failed !");
// By their wording, the three Board texts cover distinct outcomes of a restart request: the STB
// answered but did not restart, the STB's answer was not the expected one, and the command could
// not be sent.
inline constexpr const char* BoardRestartRefused
    = QT_TRANSLATE_NOOP("Site", "STB response restart command, but failure to restart");
inline constexpr const char* BoardRestartNoAnswer
    = QT_TRANSLATE_NOOP("Site", "STB don't return correct restart response message!");
inline constexpr const char* BoardRestartSendFailed = QT_TRANSLATE_NOOP("Site", "PC send restart command is failed !");
inline constexpr const char* ShutDown = QT_TRANSLATE_NOOP("Site", "Remote STB is shutdown already !");
inline constexpr const char* ShutdownSendFailed = QT_TRANSLATE_NOOP("Site", "Sending the cmd of shutdown is Failed ");
// Contains a full-width comma, so the literal is not plain ASCII; the source must be read as UTF-8
// both by the compiler and by the extractor, or the key will not match its .ts entry.
inline constexpr const char* Cleared = QT_TRANSLATE_NOOP("Site", "Clear Config successfully，STB reboot already!");
inline constexpr const char* ClearSendFailed = QT_TRANSLATE_NOOP("Site", "Sending ClearConfig cmd is Failed !");
// Production counterpart of RecvSystemFailedSite; the two differ only in the case of 'failed'.
inline constexpr const char* RecvSystemFailedPro = QT_TRANSLATE_NOOP("Site", "Receiving System cmd is Failed !");
inline constexpr const char* Formatting = QT_TRANSLATE_NOOP("Site", "Formating disk, Please wait");
inline constexpr const char* FormatFailed = QT_TRANSLATE_NOOP("Site", "Format disk failed, can't be continue to config!");
inline constexpr const char* FormatSendFailed = QT_TRANSLATE_NOOP("Site", "Sending format disk cmd failed!");
inline constexpr const char* FormatRecvFailed = QT_TRANSLATE_NOOP("Site", "Recv the system cmd is Failed!");

// ---- Telnet (site, then production wording)
inline constexpr const char* TelnetStarted = QT_TRANSLATE_NOOP("Site", "Starting Telnet successful !");
inline constexpr const char* TelnetStartFailed = QT_TRANSLATE_NOOP("Site", "Starting Telnet failed !");
// The 'already started' and 'already closed' texts have no production variants here, unlike the
// start and close results.
inline constexpr const char* TelnetAlreadyStarted = QT_TRANSLATE_NOOP("Site", "Telnet is started already !");
inline constexpr const char* TelnetClosed = QT_TRANSLATE_NOOP("Site", "Closing Telnet successful! ");
inline constexpr const char* TelnetCloseFailed = QT_TRANSLATE_NOOP("Site", "Closing Telnet failed !");
inline constexpr const char* TelnetAlreadyClosed = QT_TRANSLATE_NOOP("Site", "Telnet is closed already !");
inline constexpr const char* TelnetUnknown = QT_TRANSLATE_NOOP("Site", "Telnet param can`t be identified!");
inline constexpr const char* TelnetSendFailed = QT_TRANSLATE_NOOP("Site", "Sending TELNET cmd is failed !");
inline constexpr const char* RecvSystemFailedSite = QT_TRANSLATE_NOOP("Site", "Receiving System cmd is failed !");
// Differs from TelnetStarted by capitalisation and a doubled '!'; each is looked up by its exact
// text.
inline constexpr const char* ProTelnetStarted = QT_TRANSLATE_NOOP("Site", "Starting Telnet Successful !!");
inline constexpr const char* ProTelnetStartFailed = QT_TRANSLATE_NOOP("Site", "Starting Telnet Failed !");
inline constexpr const char* ProTelnetClosed = QT_TRANSLATE_NOOP("Site", "Closing Telnet Successful!");
inline constexpr const char* ProTelnetCloseFailed = QT_TRANSLATE_NOOP("Site", "Closing Telnet Failed !");
inline constexpr const char* ProTelnetSendFailed = QT_TRANSLATE_NOOP("Site", "Sending Telnet cmd is Failed !");

// ---- RPCAP
inline constexpr const char* RpcapOpened = QT_TRANSLATE_NOOP("Site", "Open RPCAP function successful");
inline constexpr const char* RpcapOpenFailed = QT_TRANSLATE_NOOP("Site", "Open RPCAP function fail");
inline constexpr const char* RpcapAlreadyOpen = QT_TRANSLATE_NOOP("Site", "Already Open RPCAP function");
inline constexpr const char* RpcapClosed = QT_TRANSLATE_NOOP("Site", "Close RPCAP function successful");
inline constexpr const char* RpcapCloseFailed = QT_TRANSLATE_NOOP("Site", "Close RPCAP function fail");
inline constexpr const char* RpcapAlreadyClosed = QT_TRANSLATE_NOOP("Site", "Already Close RPCAP function");
inline constexpr const char* RpcapUnknown
    = QT_TRANSLATE_NOOP("Site", "STB return RPCAP command response message parameter value is wrong");
inline constexpr const char* RpcapSendFailed = QT_TRANSLATE_NOOP("Site", "Send Open RPCAP function command failure");
inline constexpr const char* RpcapRecvFailed
    = QT_TRANSLATE_NOOP("Site", "Open RPCAP function command failure Response receiving failure");

// ---- Self check and production check
inline constexpr const char* SelfCheckSendFailed = QT_TRANSLATE_NOOP("Site", "Send Self Check is failed !");
// Four self-check outcomes by wording: send failed, check not processed, answer not received, and
// success.
inline constexpr const char* SelfCheckNotRun = QT_TRANSLATE_NOOP("Site", "Processing Self Check is failed !");
inline constexpr const char* SelfCheckRecvFailed = QT_TRANSLATE_NOOP("Site", "Receiving Self Check is failed !");
inline constexpr const char* SelfCheckDone = QT_TRANSLATE_NOOP("Site", "Receiving Self Check is successful !");
// NoUsbDevice, NoSmartCard and NetTypeUnknown are short field values rather than sentences;
// because they share the context with the messages, a one-word text such as this gets exactly one
// translation wherever it is looked up under "Site".
inline constexpr const char* NoUsbDevice = QT_TRANSLATE_NOOP("Site", "Null");
inline constexpr const char* NoSmartCard = QT_TRANSLATE_NOOP("Site", "No device");
// Site and production wordings of the same USB check failure, kept as two keys.
inline constexpr const char* UsbCheckError = QT_TRANSLATE_NOOP("Site", "Check USB Error!");
inline constexpr const char* ProUsbCheckError = QT_TRANSLATE_NOOP("Site", "Error detection of USB");
inline constexpr const char* NetTypeUnknown = QT_TRANSLATE_NOOP("Site", "Incomprehension");
inline constexpr const char* SnWrong = QT_TRANSLATE_NOOP("Site", "SN is wrong, Please check");
inline constexpr const char* SnLengthWrong = QT_TRANSLATE_NOOP("Site", "The length of SN isn't right");
inline constexpr const char* SnCheckFailed = QT_TRANSLATE_NOOP("Site", "Checking SN failed");

// Lists every text declared from StartTelnet to SnCheckFailed, in the same order, so one loop can
// reach the whole maintenance group. Its size is deduced from the initializer, so a text added
// above stays outside that loop until it is also added here.
inline constexpr const char* kMaintenance[] = {
    StartTelnet,
    CloseTelnet,
    OpenRpcap,
    CloseRpcap,
    Restarted,
    RestartSendFailed,
    RecvFailedSite,
    ProRestartSendFailed,
    RecvFailedPro,
    BoardRestartRefused,
    BoardRestartNoAnswer,
    BoardRestartSendFailed,
    ShutDown,
    ShutdownSendFailed,
    Cleared,
    ClearSendFailed,
    RecvSystemFailedPro,
    Formatting,
    FormatFailed,
    FormatSendFailed,
    FormatRecvFailed,
    TelnetStarted,
    TelnetStartFailed,
    TelnetAlreadyStarted,
    TelnetClosed,
    TelnetCloseFailed,
    TelnetAlreadyClosed,
    TelnetUnknown,
    TelnetSendFailed,
    RecvSystemFailedSite,
    ProTelnetStarted,
    ProTelnetStartFailed,
    ProTelnetClosed,
    ProTelnetCloseFailed,
    ProTelnetSendFailed,
    RpcapOpened,
    RpcapOpenFailed,
    RpcapAlreadyOpen,
    RpcapClosed,
    RpcapCloseFailed,
    RpcapAlreadyClosed,
    RpcapUnknown,
    RpcapSendFailed,
    RpcapRecvFailed,
    SelfCheckSendFailed,
    SelfCheckNotRun,
    SelfCheckRecvFailed,
    SelfCheckDone,
    NoUsbDevice,
    NoSmartCard,
    UsbCheckError,
    ProUsbCheckError,
    NetTypeUnknown,
    SnWrong,
    SnLengthWrong,
    SnCheckFailed,
};

// ---- Reading (one row per record: send, response header, body, empty at another address)
inline constexpr const char* ReadSendFail = QT_TRANSLATE_NOOP("Site", "Read cmd send fail !");
inline constexpr const char* BasicHeaderFail = QT_TRANSLATE_NOOP("Site", "System cmd receive fail !");
inline constexpr const char* BasicReceiveFail = QT_TRANSLATE_NOOP("Site", "Read basic configuration fail !");
inline constexpr const char* BasicNullDefault
    = QT_TRANSLATE_NOOP("Site", "Read stb null, maybe the stb's stb.cfg configuration is not exist !");
inline constexpr const char* BasicNotExist
    = QT_TRANSLATE_NOOP("Site", "Read stb null, the stb's stb.cfg configuration is not exist !");
inline constexpr const char* NullDefault
    = QT_TRANSLATE_NOOP("Site", "Read stb null,maybe the stb's configuration is not exist !");
inline constexpr const char* Ipv6SendFail = QT_TRANSLATE_NOOP("Site", "Read IPV6 configuration fail !");
inline constexpr const char* Ipv6HeaderFail = QT_TRANSLATE_NOOP("Site", "IPV6 configuration cmd receive fail !");
inline constexpr const char* Ipv6ReceiveFail = QT_TRANSLATE_NOOP("Site", "IPV6 configuration receive fail !");
inline constexpr const char* Ipv6NotExist
    = QT_TRANSLATE_NOOP("Site", "Read stb null,the stb's IPV6 configuration is not exist !");
inline constexpr const char* AcsSendFail = QT_TRANSLATE_NOOP("Site", "Read ACS configuration fail !");
inline constexpr const char* AcsHeaderFail = QT_TRANSLATE_NOOP("Site", "ACS configuration cmd receive fail !");
inline constexpr const char* AcsReceiveFail = QT_TRANSLATE_NOOP("Site", "ACS configuration receive fail !");
inline constexpr const char* AcsNotExist = QT_TRANSLATE_NOOP("Site", "Read stb null,the stb's ACS configuration is not exist !");
inline constexpr const char* VlanSendFail = QT_TRANSLATE_NOOP("Site", "Read VLAN configuration fail !");
inline constexpr const char* VlanHeaderFail = QT_TRANSLATE_NOOP("Site", "VLAN configuration cmd receive fail !");
inline constexpr const char* VlanReceiveFail = QT_TRANSLATE_NOOP("Site", "VLAN configuration receive fail !");
inline constexpr const char* VlanNotExist
    = QT_TRANSLATE_NOOP("Site", "Read stb null,the stb's Vlan configuration is not exist !");
inline constexpr const char* SipSendFail = QT_TRANSLATE_NOOP("Site", "Read SIP configuration fail !");
inline constexpr const char* SipHeaderFail = QT_TRANSLATE_NOOP("Site", "SIP system cmd receive fail !");
inline constexpr const char* SipReceiveFail = QT_TRANSLATE_NOOP("Site", "SIP configuration receive fail !");
inline constexpr const char* SipNotExist = QT_TRANSLATE_NOOP("Site", "Read stb null,the stb's SIP configuration is not exist !");
inline constexpr const char* VphSendFail = QT_TRANSLATE_NOOP("Site", "Read videophone configuration fail !");
inline constexpr const char* VphHeaderFail = QT_TRANSLATE_NOOP("Site", "Videophone system cmd receive fail !");
inline constexpr const char* VphReceiveFail = QT_TRANSLATE_NOOP("Site", "Videophone configuration receive fail !");
inline constexpr const char* VphNotExist
    = QT_TRANSLATE_NOOP("Site", "Read stb null,the stb's VideoPhone configuration is not exist !");
inline constexpr const char* UnicomSendFail = QT_TRANSLATE_NOOP("Site", "Read Unicom configuration fail !");
inline constexpr const char* UnicomHeaderFail = QT_TRANSLATE_NOOP("Site", "Unicom configuration cmd receive fail !");
inline constexpr const char* UnicomReceiveFail = QT_TRANSLATE_NOOP("Site", "Unicom configuration receive fail !");
inline constexpr const char* UnicomNotExist
    = QT_TRANSLATE_NOOP("Site", "Read stb null,the stb's Unicom configuration is not exist !");
// There is one text for each field that SupplierFields::of takes from the basic record: IPVersion,
// AcsSupplier, VLanSupplier, TVMSSupplier and VPHSupplier. A sixth covers the Unicom gate, which
// it computes from OperatorsCode and MarketCode.
inline constexpr const char* IpVersionInvalid = QT_TRANSLATE_NOOP("Site", "Read stb's IPVersion invalid !");
inline constexpr const char* AcsInvalid = QT_TRANSLATE_NOOP("Site", "Read stb's AcsSupplier invalid !");
inline constexpr const char* VlanInvalid = QT_TRANSLATE_NOOP("Site", "Read stb's VLanSupplier invalid !");
inline constexpr const char* TvmsInvalid = QT_TRANSLATE_NOOP("Site", "Read stb's TVMSSupplier invalid !");
inline constexpr const char* VphInvalid = QT_TRANSLATE_NOOP("Site", "Read stb's VPHSupplier invalid !");
inline constexpr const char* UnicomInvalid = QT_TRANSLATE_NOOP("Site", "Read stb's Unicom invalid !");
inline constexpr const char* ReadDone = QT_TRANSLATE_NOOP("Site", "Read stb's configuration successfully !");
// Page selectors.
inline constexpr const char* ReadingIpv6 = QT_TRANSLATE_NOOP("Site", "Reading IPV6 configuration, Please wait...");
inline constexpr const char* ReadingVlan = QT_TRANSLATE_NOOP("Site", "Reading VLAN configuration, Please wait...");
inline constexpr const char* ReadingVph = QT_TRANSLATE_NOOP("Site", "Reading videophone configuration, Please wait...");
inline constexpr const char* ReadingSip = QT_TRANSLATE_NOOP("Site", "Reading SoftDA configuration, Please wait...");
// The page texts are kept apart from the row texts even where the wording nearly matches.
// PageNotExist differs from NullDefault only by the word 'maybe'. PageVlanSendFail and
// PageVlanHeaderFail differ from VlanSendFail and VlanHeaderFail only in the space before '!'.
// PageIpv6HeaderFail says 'system' where Ipv6HeaderFail says 'configuration'.
inline constexpr const char* PageConfigNotExist = QT_TRANSLATE_NOOP("Site", "The stb's config is not exist !");
inline constexpr const char* PageIpv6HeaderFail = QT_TRANSLATE_NOOP("Site", "IPV6 system cmd receive fail !");
inline constexpr const char* PageNotExist = QT_TRANSLATE_NOOP("Site", "Read stb null,the stb's configuration is not exist !");
inline constexpr const char* PageVlanSendFail = QT_TRANSLATE_NOOP("Site", "Read VLAN configuration fail!");
inline constexpr const char* PageVlanHeaderFail = QT_TRANSLATE_NOOP("Site", "VLAN configuration cmd receive fail!");
// The parameter ini import's probe of the STB.
inline constexpr const char* ProbeBasicReceiveFail
    = QT_TRANSLATE_NOOP("Site", "Read the basic configuration information receive failure!");
// The probe's invalid-value texts name the same supplier fields as the reading row's Invalid
// texts, but they are separate keys with separate translations.
inline constexpr const char* ProbeVlanInvalid
    = QT_TRANSLATE_NOOP("Site", "Read the VLanSupplier for illegal value set-top box, please check");
inline constexpr const char* ProbeVlanSendFail = QT_TRANSLATE_NOOP("Site", "Send VLAN command failure!");
inline constexpr const char* ProbeVlanReceiveFail = QT_TRANSLATE_NOOP("Site", "VLAN Configuration information receive failure!");
inline constexpr const char* ProbeVphInvalid
    = QT_TRANSLATE_NOOP("Site", "Read the VPHSupplier for illegal value set-top box, please check!");
inline constexpr const char* ProbeSipSendFail = QT_TRANSLATE_NOOP("Site", "Send SIP command failure");
inline constexpr const char* ProbeReceiveFail = QT_TRANSLATE_NOOP("Site", "Read the information receive failure");
inline constexpr const char* ProbeTvmsInvalid
    = QT_TRANSLATE_NOOP("Site", "Read the TVMSSupplier for illegal value set-top box, please check!");
inline constexpr const char* ProbeSipHeaderFail = QT_TRANSLATE_NOOP("Site", "SIP command accept defeat");
inline constexpr const char* ProbeVphHeaderFail = QT_TRANSLATE_NOOP("Site", "Visual command accept defeat");

// ---- Writing
// Shown in Chinese in both languages by the field re-reads.
inline constexpr const char* FieldNull = "读机顶盒为空，机顶盒的配置文件不存在！";
// FieldNull above is a bare UTF-8 literal, not marked for extraction; StbFieldReader shows it
// through QString::fromUtf8 unchanged in either language, and it never reaches the .ts file.
inline constexpr const char* MacEmpty = QT_TRANSLATE_NOOP("Site", "Import ini file of the Mac Address can't be empty");
inline constexpr const char* BasicSendFail = QT_TRANSLATE_NOOP("Site", "Basic configuration send fail !");
inline constexpr const char* WriteIllegal = QT_TRANSLATE_NOOP("Site", "STB configuration parameters is illegal, write failure!");
inline constexpr const char* ReadIpVersionFail = QT_TRANSLATE_NOOP("Site", "Read stb's IPVersion fail !");
inline constexpr const char* Ipv6WriteFail
    = QT_TRANSLATE_NOOP("Site", "IPV6 config fail , please check the current stb if it supports IPV6 !");
inline constexpr const char* ReadAcsFail = QT_TRANSLATE_NOOP("Site", "Read stb's AcsSupplier fail !");
inline constexpr const char* AcsWriteFail
    = QT_TRANSLATE_NOOP("Site", "ACS config fail , please check the current stb if it supports ACS !");
inline constexpr const char* ReadVlanFail = QT_TRANSLATE_NOOP("Site", "Read stb's VLANSupplier fail !");
inline constexpr const char* VlanMismatch
    = QT_TRANSLATE_NOOP("Site", "VLANSupplier parameter value configuration failure, can't config VLAN parameters");
inline constexpr const char* VlanWriteFail
    = QT_TRANSLATE_NOOP("Site", "VLAN config fail , please check the current stb if it supports vlan !");
inline constexpr const char* ReadTvmsFail = QT_TRANSLATE_NOOP("Site", "Read stb's TVMSSupplier fail !");
inline constexpr const char* SipWriteFail
    = QT_TRANSLATE_NOOP("Site", "SIP config fail , please check the current stb if it supports TVMS !");
inline constexpr const char* ReadVphFail = QT_TRANSLATE_NOOP("Site", "Read stb's VPHSupplier fail !");
inline constexpr const char* ReadUnicomFail = QT_TRANSLATE_NOOP("Site", "Read stb's Unicom fail !");
inline constexpr const char* UnicomMismatch
    = QT_TRANSLATE_NOOP("Site", "Unicom parameter value configuration failure, can't config Unicom parameters");
inline constexpr const char* UnicomWriteFail
    = QT_TRANSLATE_NOOP("Site", "Unicom config fail , please check the current stb if it supports Unicom !");
inline constexpr const char* WriteDone = QT_TRANSLATE_NOOP("Site", "Write configuration to stb sucessfully !");
// ProRewritten repeats this sentence and adds line breaks, a heading and a %1 slot, so the two are
// separate translation entries that must be kept consistent by hand.
inline constexpr const char* WriteRewritten
    = QT_TRANSLATE_NOOP("Site", "Config successful, But parameters are not consistent between reading and writing!");
inline constexpr const char* ImsWriteFail
    = QT_TRANSLATE_NOOP("Site", "IMS config fail , please check the current stb if it supports IMS !");
inline constexpr const char* WriteHeaderFail = QT_TRANSLATE_NOOP("Site", "The stb's config cmd receive fail !");
// The production write.
inline constexpr const char* ProIpVersionFail = QT_TRANSLATE_NOOP("Site", "IPVersion read failed");
inline constexpr const char* ProAcsFail = QT_TRANSLATE_NOOP("Site", "AcsSupplier read failed");
inline constexpr const char* ProVlanFail = QT_TRANSLATE_NOOP("Site", "Read VLANSupplier failed");
inline constexpr const char* ProTvmsFail = QT_TRANSLATE_NOOP("Site", "TVMSSupplier read failed");
inline constexpr const char* ProVphFail = QT_TRANSLATE_NOOP("Site", "VPHSupplier read failed");
inline constexpr const char* ProAcsRefused
    = QT_TRANSLATE_NOOP("Site", "AcsSupplier config fail, and Acs related parameters are not allowed to be configured");
inline constexpr const char* ProReadBackFail
    = QT_TRANSLATE_NOOP("Site", "Config successful, But Back read STB parameters failure");
// %1 is a QString::arg placeholder for the list that follows the heading, so every translation has
// to keep it. The \r\n pairs give CR LF line breaks, and they and the full-width colon are part of
// the key.
inline constexpr const char* ProRewritten = QT_TRANSLATE_NOOP("Site",
    "Config successful, But parameters are not consistent between reading and writing!\r\nFollowing parameters "
    "is rewrite by STB：\r\n%1");
inline constexpr const char* ProNoAddress = QT_TRANSLATE_NOOP("Site", "IP address can't be empty");
// The line ini comparison.
inline constexpr const char* IniOpenFail = QT_TRANSLATE_NOOP("Site", "Import ini file open fail!");
inline constexpr const char* IniEmpty = QT_TRANSLATE_NOOP("Site", "Import ini file content is empty!");
// Like ProRewritten it carries a %1 slot, here for the name of the configuration item according to
// the text, so a translation that drops %1 loses the item name.
inline constexpr const char* IniNoValue
    = QT_TRANSLATE_NOOP("Site", "Error: import ini file configuration items<%1>don't have value");

// Lists every reading and writing text from ReadSendFail to IniNoValue in declaration order.
// FieldNull is left out because it is not a translatable text. As with kMaintenance, a new text
// must be added here as well to be part of the sequence.
inline constexpr const char* kReadWrite[] = {
    ReadSendFail,
    BasicHeaderFail,
    BasicReceiveFail,
    BasicNullDefault,
    BasicNotExist,
    NullDefault,
    Ipv6SendFail,
    Ipv6HeaderFail,
    Ipv6ReceiveFail,
    Ipv6NotExist,
    AcsSendFail,
    AcsHeaderFail,
    AcsReceiveFail,
    AcsNotExist,
    VlanSendFail,
    VlanHeaderFail,
    VlanReceiveFail,
    VlanNotExist,
    SipSendFail,
    SipHeaderFail,
    SipReceiveFail,
    SipNotExist,
    VphSendFail,
    VphHeaderFail,
    VphReceiveFail,
    VphNotExist,
    UnicomSendFail,
    UnicomHeaderFail,
    UnicomReceiveFail,
    UnicomNotExist,
    IpVersionInvalid,
    AcsInvalid,
    VlanInvalid,
    TvmsInvalid,
    VphInvalid,
    UnicomInvalid,
    ReadDone,
    ReadingIpv6,
    ReadingVlan,
    ReadingVph,
    ReadingSip,
    PageConfigNotExist,
    PageIpv6HeaderFail,
    PageNotExist,
    PageVlanSendFail,
    PageVlanHeaderFail,
    ProbeBasicReceiveFail,
    ProbeVlanInvalid,
    ProbeVlanSendFail,
    ProbeVlanReceiveFail,
    ProbeVphInvalid,
    ProbeSipSendFail,
    ProbeReceiveFail,
    ProbeTvmsInvalid,
    ProbeSipHeaderFail,
    ProbeVphHeaderFail,
    MacEmpty,
    BasicSendFail,
    WriteIllegal,
    ReadIpVersionFail,
    Ipv6WriteFail,
    ReadAcsFail,
    AcsWriteFail,
    ReadVlanFail,
    VlanMismatch,
    VlanWriteFail,
    ReadTvmsFail,
    SipWriteFail,
    ReadVphFail,
    ReadUnicomFail,
    UnicomMismatch,
    UnicomWriteFail,
    WriteDone,
    WriteRewritten,
    ImsWriteFail,
    WriteHeaderFail,
    ProIpVersionFail,
    ProAcsFail,
    ProVlanFail,
    ProTvmsFail,
    ProVphFail,
    ProAcsRefused,
    ProReadBackFail,
    ProRewritten,
    ProNoAddress,
    IniOpenFail,
    IniEmpty,
    IniNoValue,
};

} // namespace bw::site::site_text
