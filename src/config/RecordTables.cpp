/*
 * Describes every record as constexpr rows of key, offset, width, type and default text.
 * static_asserts check at compile time that each table tiles its byte range. kTables is indexed
 * directly by RecordKind, and the other lists are looked up through it. kLayouts maps each
 * DRMSupplier value to the basic record's total length and its optional tail table. That mapping
 * drives record sizing, byte-order conversion and reply decoding. Two lists are built once on
 * first use: the known-key set for the ini scan and the per-kind comparison lists.
 */
#include "config/RecordTables.h"

#include "link/CommandCatalogue.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <vector>

namespace bw::config {
namespace {

using T = FieldType;

// Rows tile offsets 0 to 3992 (kBasicBlockLength) in order, ending with 254 reserved bytes.
// Defaults are written in ini form, so numbers are decimal text. DRMSupplier at 1912 is the value
// that selects which tail table follows this block.
constexpr Field kBasicFields[] = {
    {"TVStandard", 0, 1, T::U8, "1"},
    {"NetType", 1, 1, T::U8, "0"},
    {"Language", 2, 1, T::U8, "0"},
    {"Em10Mode", 3, 1, T::U8, "0"},
    {"ConTimeout", 4, 4, T::U32, "30"},
    {"ProductID", 8, 64, T::Text, ""},
    {"Licence", 72, 256, T::Text, ""},
    {"ServiceUser", 328, 40, T::Text, ""},
    {"ServicePwd", 368, 20, T::Text, ""},
    {"PppoeUser", 388, 32, T::Text, ""},
    {"PppoePwd", 420, 32, T::Text, ""},
    {"DHCPPUser", 452, 32, T::Text, ""},
    {"DHCPPPw", 484, 32, T::Text, ""},
    {"IpAddr", 516, 20, T::Text, ""},
    {"NetMask", 536, 20, T::Text, ""},
    {"GateWay", 556, 20, T::Text, ""},
    {"DNS", 576, 20, T::Text, ""},
    {"MacAddr", 596, 20, T::Text, ""},
    {"Volume", 616, 2, T::U16, "75"},
    {"TimeZone", 618, 2, T::U16, "0"},
    {"ProxyFlag", 620, 1, T::U8, "0"},
    {"AcceptCookie", 621, 1, T::U8, "0"},
    {"HomePage", 622, 128, T::Text, "http://"},
    {"VersionServer", 750, 128, T::Text, ""},
    {"ConfigServer", 878, 128, T::Text, ""},
    {"TimeServer", 1006, 128, T::Text, ""},
    {"ProxyHttpPort", 1134, 2, T::U16, "0"},
    {"ProxyFTPPort", 1136, 2, T::U16, "0"},
    {"ProxySecurePort", 1138, 2, T::U16, "0"},
    {"ProxySecureIP", 1140, 18, T::Text, ""},
    {"ProxyHttpIP", 1158, 20, T::Text, ""},
    {"ProxyFTPIP", 1178, 20, T::Text, ""},
    {"ProxyExcept", 1198, 256, T::Text, ""},
    {"Version", 1454, 32, T::Text, ""},
    {"UsingWLAN", 1486, 2, T::U16, "0"},
    {"EncryptionMethod", 1488, 2, T::U16, "0"},
    {"AccessPoint", 1490, 32, T::Text, ""},
    {"EncryptionKey", 1522, 32, T::Text, ""},
    {"ACSAddress", 1554, 64, T::Text, ""},
    {"ACSUserName", 1618, 32, T::Text, ""},
    {"ACSPassword", 1650, 32, T::Text, ""},
    {"WLAN_Mode", 1682, 32, T::Text, ""},
    {"WLAN_Essid", 1714, 32, T::Text, ""},
    {"WLAN_Channel", 1746, 2, T::U16, "0"},
    {"WLAN_RTS", 1748, 4, T::U32, "0"},
    {"WLAN_Frag", 1752, 4, T::U32, "0"},
    {"WLAN_EncryKeyId", 1756, 2, T::U16, "0"},
    {"WLAN_AuthMode", 1758, 2, T::U16, "0"},
    {"WLAN_RFMode", 1760, 2, T::U16, "1"},
    {"WLAN_EncryOnOff", 1762, 2, T::U16, "0"},
    {"WLAN_keyVector0", 1764, 32, T::Text, ""},
    {"WLAN_keyVector1", 1796, 32, T::Text, ""},
    {"WLAN_keyVector2", 1828, 32, T::Text, ""},
    {"WLAN_keyVector3", 1860, 32, T::Text, ""},
    {"WLAN_APMac", 1892, 20, T::Text, ""},
    {"DRMSupplier", 1912, 2, T::U16, "0"},
    {"aspectratio", 1914, 2, T::U16, "0"},
    {"TrsfForm", 1916, 2, T::U16, "0"},
    {"RtrTime", 1918, 2, T::U16, "1"},
    {"ErrorRecoveryMode", 1920, 2, T::U16, "1"},
    {"DetectNetFlag", 1922, 2, T::U16, "0"},
    {"MD5EncodeFlag", 1924, 2, T::U16, "1"},
    {"EraseLastFrame", 1926, 2, T::U16, "1"},
    {"KeyControlTime", 1928, 2, T::U16, "0"},
    {"JftCardCharge", 1930, 2, T::U16, "0"},
    {"TfGameHandle", 1932, 2, T::U16, "0"},
    {"VendorID", 1934, 2, T::U16, "0"},
    {"NetLoopTest", 1936, 2, T::U16, "0"},
    {"NoFEC", 1938, 2, T::U16, "0"},
    {"LSPriority", 1940, 1, T::U8, "1"},
    {"IgmpVersion", 1941, 1, T::U8, "2"},
    {"IPConflictSupplier", 1942, 1, T::U8, "0"},
    {"DevavSupplier", 1943, 1, T::U8, "0"},
    {"LSRecordTime", 1944, 4, T::U32, "30"},
    {"RFOutput", 1948, 1, T::U8, "0"},
    {"bPPPOnly", 1949, 1, T::U8, "0"},
    {"DuplexMode", 1950, 2, T::U16, "0"},
    {"ScreenProtection", 1952, 2, T::U16, "0"},
    {"Qrxmcndplus", 1954, 2, T::U16, "0"},
    {"Qrxmcndpre", 1956, 16, T::Text, ""},
    {"Qrxmcndsuf", 1972, 16, T::Text, ""},
    {"X_MSG_SwitchCfg", 1988, 2, T::U16, "0"},
    {"SegmentPlay", 1990, 2, T::U16, "0"},
    {"QosMon", 1992, 2, T::U16, "0"},
    {"SubtitleEnable", 1994, 2, T::U16, "0"},
    {"SubtitleLang", 1996, 32, T::Text, ""},
    {"RecvTimeOutLen", 2028, 2, T::U16, "60"},
    {"QOSFileFormat", 2030, 2, T::U16, "0"},
    {"ScreenTopOffset", 2032, 2, T::U16, "21"},
    {"ScreenLeftOffset", 2034, 2, T::U16, "38"},
    {"EpgWidth", 2036, 2, T::U16, "644"},
    {"EpgHeight", 2038, 2, T::U16, "534"},
    {"PvrSaveLen", 2040, 2, T::U16, "365"},
    {"DiskQuota", 2042, 2, T::U16, "80"},
    {"YongLockPwd", 2044, 24, T::Text, ""},
    {"Dhcp125Mode", 2068, 32, T::Text, ""},
    {"VPHSupplier", 2100, 1, T::U8, "0"},
    {"TVMSSupplier", 2101, 1, T::U8, "0"},
    {"VLanSupplier", 2102, 1, T::U8, "0"},
    {"SwitchSupplier", 2103, 1, T::U8, "0"},
    {"MoCASupplier", 2104, 1, T::U8, "0"},
    {"DlnaSupplier", 2105, 1, T::U8, "0"},
    {"AcsSupplier", 2106, 1, T::U8, "0"},
    {"KeyLearnSupplier", 2107, 1, T::U8, "0"},
    {"ExtendService", 2108, 32, T::Text, ""},
    {"ScanFreq", 2140, 2, T::U16, "0"},
    {"DCPFlag", 2142, 2, T::U16, "0"},
    {"ACPFlag", 2144, 2, T::U16, "0"},
    {"AC3OutputMode", 2146, 2, T::U16, "0"},
    {"LocalplaySupplier", 2148, 2, T::U16, "0"},
    {"Option60_PT", 2150, 32, T::Text, ""},
    {"FecPortPlus", 2182, 2, T::U16, "0"},
    {"ArqBurstMode", 2184, 2, T::U16, "0"},
    {"DisableHDMIAudio", 2186, 2, T::U16, "0"},
    {"LogoType", 2188, 2, T::U16, "0"},
    {"OperatorsCode", 2190, 2, T::U16, "0"},
    {"MarketCode", 2192, 8, T::Text, "0"},
    {"EnableScreenSaver", 2200, 2, T::U16, "0"},
    {"EPGSizeType", 2202, 2, T::U16, "1"},
    {"RecTimeBefore", 2204, 2, T::U16, "1"},
    {"RecTimeAfter", 2206, 2, T::U16, "1"},
    {"NoRecTimeOut", 2208, 2, T::U16, "30"},
    {"RecSchShowTime", 2210, 2, T::U16, "10"},
    {"DisableFlickerFilter", 2212, 2, T::U16, "0"},
    {"AudioTrackLocalProc", 2214, 2, T::U16, "0"},
    {"MacAddr2", 2216, 20, T::Text, ""},
    {"ManuFactureFlag", 2236, 16, T::Text, ""},
    {"FPTimeFormat", 2252, 1, T::U8, "0"},
    {"CallerIdSwitch", 2253, 1, T::U8, "0"},
    {"EnableClosedCaption", 2254, 1, T::U8, "0"},
    {"DiskAgingMode", 2255, 1, T::U8, "0"},
    {"LogoDisplayModel", 2256, 1, T::U8, "0"},
    {"FccSwitch", 2257, 1, T::U8, "0"},
    {"IPVersion", 2258, 1, T::U8, "0"},
    {"ucConfigState", 2259, 1, T::U8, "0"},
    {"SlowSync", 2260, 1, T::U8, "0"},
    {"SoftStretchFlag", 2261, 1, T::U8, "0"},
    {"MultoUni", 2262, 1, T::U8, "0"},
    {"DisableDHCPCheckMac", 2263, 1, T::U8, "0"},
    {"ConfigFlagReserve", 2264, 4, T::Text, ""},
    {"AudioTrackFlag", 2268, 2, T::U16, "0"},
    {"STUNServAddr", 2270, 32, T::Text, ""},
    {"UpdateDefChannelNo", 2302, 2, T::U16, "990"},
    {"STUNServPort", 2304, 4, T::U32, "3478"},
    {"StreamManagement", 2308, 2, T::U16, "0"},
    {"DvrSTB", 2310, 2, T::U16, "0"},
    {"UpCheckInterval", 2312, 4, T::U32, "0"},
    {"TimeServer2", 2316, 128, T::Text, ""},
    {"DevavDownloadServer", 2444, 128, T::Text, ""},
    {"Tvmsdomain", 2572, 128, T::Text, ""},
    {"KeyLearn", 2700, 192, T::Text, ""},
    {"SettingPwd", 2892, 16, T::Text, ""},
    {"SDKInitDelayTime", 2908, 4, T::U32, "0"},
    {"ARPSendInterval", 2912, 4, T::U32, "0"},
    {"SDStandard", 2916, 2, T::U16, "3750"},
    {"HDStandard", 2918, 2, T::U16, "7200"},
    {"ValidBandwidthRate", 2920, 2, T::U16, "75"},
    {"AutoReboot", 2922, 2, T::U16, "1"},
    {"DoubleAuthFlag", 2924, 1, T::U8, "0"},
    {"VasSupplier", 2925, 1, T::U8, "0"},
    {"ACSToken", 2926, 2, T::U16, "0"},
    {"IQASAddress", 2928, 64, T::Text, ""},
    {"CPEUserName", 2992, 32, T::Text, ""},
    {"CPEPassword", 3024, 32, T::Text, ""},
    {"UnicastBreakElapse", 3056, 4, T::U32, "0"},
    {"SubtitleTrackFlag", 3060, 2, T::U16, "0"},
    {"DetectAddIgmpFlag", 3062, 1, T::U8, "0"},
    {"LoginMode", 3063, 1, T::U8, "0"},
    {"IptvKeyUrl", 3064, 128, T::Text, ""},
    {"CloudKeyUrl", 3192, 128, T::Text, ""},
    {"InteractKeyUrl", 3320, 128, T::Text, ""},
    {"SqmEnable", 3448, 4, T::U32, "0"},
    {"ServiceProvider", 3452, 1, T::U8, "0"},
    {"CodeRateShowFlag", 3453, 1, T::U8, "0"},
    {"MTU", 3454, 2, T::U16, "1500"},
    {"EdgeEpg", 3456, 128, T::Text, ""},
    {"NetRate_Url", 3584, 64, T::Text, ""},
    {"LoginLogInfo", 3648, 56, T::Text, ""},
    {"BoardNumber", 3704, 20, T::Text, ""},
    {"DefaultColorKey", 3724, 12, T::Text, ""},
    {"LocalChanPlay", 3736, 1, T::U8, "0"},
    {"DualIPSupplier", 3737, 1, T::U8, "0"},
    {"", 3738, 254, T::Reserved, ""},
};

// Tail rows continue from 3992, straight after the basic block. The key "drmsupplier" here differs
// from the basic block's "DRMSupplier" only in case. Exact-case lookups treat them as two keys.
constexpr Field kIrdrmFields[] = {
    {"drmsupplier", 3992, 2, T::U16, "0"},
    {"CA_EMMSVRPort", 3994, 2, T::U16, "0"},
    {"CA_DProxySVRPort", 3996, 2, T::U16, "0"},
    {"CA_SProxySVRPort", 3998, 2, T::U16, "0"},
    {"CA_EMMSVRAddr", 4000, 20, T::Text, ""},
    {"CA_DProxySVRAddr", 4020, 20, T::Text, ""},
    {"CA_SProxySVRAddr", 4040, 20, T::Text, ""},
    {"CA_PIN", 4060, 20, T::Text, ""},
};

// Ends at 4160. The byte order of these rows differs from kVmdrmExportOrder, which is what the ini
// export follows.
constexpr Field kVmdrmFields[] = {
    {"CA_Company", 3992, 18, T::Text, ""},
    {"CA_VCISVRPort", 4010, 2, T::U16, "0"},
    {"CA_VCISVRAddr", 4012, 20, T::Text, ""},
    {"pVksAddrAndPort", 4032, 128, T::Text, ""},
};

// Three 48-byte texts, ending at 4136.
constexpr Field kWvdrmFields[] = {
    {"CA_WV_AUTH_SVRAddr", 3992, 48, T::Text, ""},
    {"CA_WV_AUTO_AUTH_SVRAddr", 4040, 48, T::Text, ""},
    {"CA_WV_EMMG_SVRAddr", 4088, 48, T::Text, ""},
};

// The leading 2 bytes are an unnamed reserved row, so this tail has no key at 3992.
constexpr Field kSmdrmFields[] = {
    {"", 3992, 2, T::Reserved, ""},
    {"CA_AutoReg", 3994, 2, T::U16, "0"},
    {"CA_SVRAddr", 3996, 20, T::Text, ""},
    {"CA_SMParams", 4016, 256, T::Text, ""},
};

// SVR_Num is last in byte order but first in kIcasdrmExportOrder.
constexpr Field kIcasdrmFields[] = {
    {"CAS_SVRAddr1", 3992, 48, T::Text, ""},
    {"CAS_SVRAddr2", 4040, 48, T::Text, ""},
    {"CAS_SVRAddr3", 4088, 48, T::Text, ""},
    {"CAS_SVRAddr4", 4136, 48, T::Text, ""},
    {"CAS_SVRAddr5", 4184, 48, T::Text, ""},
    {"CAS_SVRAddr6", 4232, 48, T::Text, ""},
    {"CAS_SVRAddr7", 4280, 48, T::Text, ""},
    {"CAS_SVRAddr8", 4328, 48, T::Text, ""},
    {"SVR_Num", 4376, 4, T::U32, "0"},
};

// Supplementary tables start again at offset 0, because each is a separate record of its own
// length. Here the length is 660, including 384 reserved bytes.
constexpr Field kIpv6Fields[] = {
    {"IpAddrIPV6", 0, 48, T::Text, ""},
    {"GateWayIPV6", 48, 48, T::Text, ""},
    {"DNSIPV6", 96, 48, T::Text, ""},
    {"MLDVersion", 144, 2, T::U16, "0"},
    {"PrefixLength", 146, 2, T::U16, "0"},
    {"Ipv6ACSAddress", 148, 128, T::Text, ""},
    {"", 276, 384, T::Reserved, ""},
};

// QFileUploadType carries a 0..3 range in its row.
constexpr Field kAcsFields[] = {
    {"QFileUploadType", 0, 4, T::U32, "0", 0, range(0, 3)},
    {"QFileInformTime", 4, 4, T::U32, "0"},
    {"LogRecordInterval", 8, 4, T::U32, "3600"},
    {"LogUploadInterval", 12, 4, T::U32, "3600"},
    {"QFileUploadURL", 16, 256, T::Text, ""},
    {"LogServerUrl", 272, 256, T::Text, ""},
    {"", 528, 1024, T::Reserved, ""},
};

// The seven VLAN IDs carry 0..4095 ranges with a 0 fallback. The seven priority bytes carry 0..7.
constexpr Field kVlanFields[] = {
    {"VLANID_Other", 0, 2, T::U16, "0", 0, range(0, 4095), range(0, 4095), 0},
    {"VLANID_Dhcp", 2, 2, T::U16, "0", 0, range(0, 4095), range(0, 4095), 0},
    {"VLANID_Unicast", 4, 2, T::U16, "0", 0, range(0, 4095), range(0, 4095), 0},
    {"VLANID_Multicast", 6, 2, T::U16, "0", 0, range(0, 4095), range(0, 4095), 0},
    {"VLANID_Appup", 8, 2, T::U16, "0", 0, range(0, 4095), range(0, 4095), 0},
    {"VLANID_Tr069", 10, 2, T::U16, "0", 0, range(0, 4095), range(0, 4095), 0},
    {"VLANID_Drm", 12, 2, T::U16, "0", 0, range(0, 4095), range(0, 4095), 0},
    {"VLANPBIT_Other", 14, 1, T::U8, "0", 0, range(0, 7)},
    {"VLANPBIT_Dhcp", 15, 1, T::U8, "0", 0, range(0, 7)},
    {"VLANPBIT_Unicast", 16, 1, T::U8, "0", 0, range(0, 7)},
    {"VLANPBIT_Multicast", 17, 1, T::U8, "0", 0, range(0, 7)},
    {"VLANPBIT_Appup", 18, 1, T::U8, "0", 0, range(0, 7)},
    {"VLANPBIT_Tr069", 19, 1, T::U8, "0", 0, range(0, 7)},
    {"VLANPBIT_Drm", 20, 1, T::U8, "0", 0, range(0, 7)},
    {"", 21, 43, T::Reserved, ""},
};

// Signed 32-bit fields. The four picture values carry 0..15 ranges, each with its own fallback: 1,
// 10, 5 and 2.
constexpr Field kVideoPhoneFields[] = {
    {"Brightness", 0, 4, T::I32, "0", 0, range(0, 15), range(0, 15), 1},
    {"Whiteness", 4, 4, T::I32, "0", 0, range(0, 15), range(0, 15), 10},
    {"Contrast", 8, 4, T::I32, "0", 0, range(0, 15), range(0, 15), 5},
    {"Saturation", 12, 4, T::I32, "0", 0, range(0, 15), range(0, 15), 2},
    {"VPUserName", 16, 32, T::Text, ""},
    {"SendVideo", 48, 4, T::I32, "0"},
    {"AudioOut", 52, 4, T::I32, "0"},
    {"CallPort", 56, 4, T::I32, "5060"},
    {"CallRate", 60, 4, T::I32, "384"},
    {"LinkTest", 64, 4, T::I32, "0"},
    {"CallIp", 68, 4, T::I32, "0"},
    {"Hint", 72, 4, T::I32, "0"},
    {"VideoBitRate", 76, 4, T::I32, "2048", 0, range(0, 8192)},
    {"VPVersion", 80, 20, T::Text, ""},
    {"", 100, 156, T::Reserved, ""},
};

// Ports are 16-bit and default to 5060 for the proxy and the registrar.
constexpr Field kSipFields[] = {
    {"VPUserNo", 0, 64, T::Text, ""},
    {"VPPassWord", 64, 32, T::Text, ""},
    {"ProxySvrAddr", 96, 64, T::Text, "", 19},
    {"ProxySvrPort", 160, 2, T::U16, "5060"},
    {"RegSvrAddr", 162, 64, T::Text, "", 15},
    {"RegSvrPort", 226, 2, T::U16, "5060"},
    {"GroupSvrAddr", 228, 64, T::Text, ""},
    {"GroupSvrPort", 292, 2, T::U16, "0"},
    {"ResourceSvrDomain", 294, 64, T::Text, ""},
    {"ResourceSvrAddr", 358, 64, T::Text, ""},
    {"ResourceSvrPort", 422, 2, T::U16, "0"},
    {"NetAddressList", 424, 128, T::Text, ""},
    {"", 552, 216, T::Reserved, ""},
};

// "reserved" is a named text row, so it is a real key for lookups and the ini scan. The comparison
// list leaves it out.
constexpr Field kUnicomFields[] = {
    {"PPPoeID2", 0, 64, T::Text, ""},
    {"PPPoePwd2", 64, 64, T::Text, ""},
    {"USERID2", 128, 36, T::Text, ""},
    {"USERPWD2", 164, 16, T::Text, ""},
    {"OperatorsInfo", 180, 32, T::Text, ""},
    {"BwURL2", 212, 256, T::Text, ""},
    {"BwTagURL", 468, 256, T::Text, ""},
    {"DNSServer2", 724, 256, T::Text, ""},
    {"Adminpwd", 980, 64, T::Text, ""},
    {"Usbpwd1", 1044, 256, T::Text, ""},
    {"Usbpwd2", 1300, 256, T::Text, ""},
    {"reserved", 1556, 568, T::Text, ""},
};
// Not sent to the STB: the tool's own settings in section Other. The layout is our own.
constexpr Field kOtherFields[] = {
    {"InitIP", 0, 20, T::Text, ""},
    {"SysPwd", 20, 8, T::Text, ""},
    {"AutoMac", 28, 4, T::I32, "1"},
    {"AutoIp", 32, 4, T::I32, "0"},
    {"AutoProID", 36, 4, T::I32, "0"},
    {"ProductGroup", 40, 4, T::Text, "001"},
    {"StbType", 44, 128, T::Text, ""},
    {"DMAC", 172, 4, T::I32, "0"},
    {"MARKET", 176, 10, T::Text, "default"},
    {"GSN", 186, 4, T::I32, "0"},
};

// The export writes these two tails in an order of its own.
constexpr std::string_view kVmdrmExportOrder[] = {"CA_VCISVRPort", "CA_VCISVRAddr", "CA_Company", "pVksAddrAndPort"};
// Export order for the Icasdrm tail: the server count first, then the eight addresses.
constexpr std::string_view kIcasdrmExportOrder[] = {"SVR_Num", "CAS_SVRAddr1", "CAS_SVRAddr2", "CAS_SVRAddr3", "CAS_SVRAddr4",
    "CAS_SVRAddr5", "CAS_SVRAddr6", "CAS_SVRAddr7", "CAS_SVRAddr8"};

// Rows are contiguous from `begin` to `end`, with no gap and no overlap.
constexpr bool contiguous(std::span<const Field> fields, uint32_t begin, uint32_t end)
{
    // Each row must begin exactly where the previous one ended.
    uint32_t at = begin;
    for (const Field& f : fields) {
        // A zero-width row would let two rows share an offset without breaking the chain, so it is
        // rejected.
        if (f.offset != at || f.width == 0)
            return false;
        at = f.end();
    }
    // The last row must end exactly at `end`, so a table that stops short fails too.
    return at == end;
}
// Moving, resizing or inserting any row without adjusting its neighbours stops the build here.
static_assert(contiguous(kBasicFields, 0, 3992));
static_assert(contiguous(kIrdrmFields, 3992, 4080));
// Every tail starts at the basic block's end, and its end equals that layout's length in kLayouts.
static_assert(contiguous(kVmdrmFields, 3992, 4160));
static_assert(contiguous(kWvdrmFields, 3992, 4136));
static_assert(contiguous(kSmdrmFields, 3992, 4272));
static_assert(contiguous(kIcasdrmFields, 3992, 4380));
static_assert(contiguous(kIpv6Fields, 0, 660));
static_assert(contiguous(kAcsFields, 0, 1552));
static_assert(contiguous(kVlanFields, 0, 64));
static_assert(contiguous(kVideoPhoneFields, 0, 256));
static_assert(contiguous(kSipFields, 0, 768));
static_assert(contiguous(kUnicomFields, 0, 2124));
static_assert(contiguous(kOtherFields, 0, 190));

// Entries are indexed by RecordKind's numeric value, so their order must match the enum. The first
// name is the record name and the second the ini section. They differ for Basic/StbCfg, Ipv6/IPV6
// and Sip/SIP, and recordKindByName accepts either.
const RecordTable kTables[] = {
    {"Basic", "StbCfg", 0, 3992, kBasicFields},
    {"Irdrm", "Irdrm", 3992, 4080, kIrdrmFields},
    {"Vmdrm", "Vmdrm", 3992, 4160, kVmdrmFields, kVmdrmExportOrder},
    {"Wvdrm", "Wvdrm", 3992, 4136, kWvdrmFields},
    {"Smdrm", "Smdrm", 3992, 4272, kSmdrmFields},
    {"Icasdrm", "Icasdrm", 3992, 4380, kIcasdrmFields, kIcasdrmExportOrder},
    {"Ipv6", "IPV6", 0, 660, kIpv6Fields},
    {"Acs", "Acs", 0, 1552, kAcsFields},
    {"Vlan", "Vlan", 0, 64, kVlanFields},
    {"VideoPhone", "VideoPhone", 0, 256, kVideoPhoneFields},
    {"Sip", "SIP", 0, 768, kSipFields},
    {"Unicom", "Unicom", 0, 2124, kUnicomFields},
    {"Other", "Other", 0, 190, kOtherFields},
};

// Enum order. Its size also sets how many comparison lists are built.
constexpr RecordKind kAllKinds[] = {RecordKind::Basic, RecordKind::Irdrm, RecordKind::Vmdrm, RecordKind::Wvdrm, RecordKind::Smdrm,
    RecordKind::Icasdrm, RecordKind::Ipv6, RecordKind::Acs, RecordKind::Vlan, RecordKind::VideoPhone, RecordKind::Sip,
    RecordKind::Unicom, RecordKind::Other};
// The order in which the read and import handle the supplementary records.
constexpr RecordKind kSupplementary[]
    = {RecordKind::Ipv6, RecordKind::Acs, RecordKind::Vlan, RecordKind::VideoPhone, RecordKind::Sip, RecordKind::Unicom};

// One DRM layout: the supplier value that selects it, the full basic record length, and the tail
// kind if there is one.
struct Layout {
    int drmSupplier;
    uint32_t length;
    std::optional<RecordKind> tail;
};
// Index 0 is the no-tail layout and acts as the fallback for every unlisted supplier value. Each
// length equals the basic block plus its tail, for example 3992 + 88 = 4080 for Irdrm.
constexpr Layout kLayouts[kBasicLayouts] = {
    {0, 3992, std::nullopt},
    {2, 4080, RecordKind::Irdrm},
    {3, 4160, RecordKind::Vmdrm},
    {5, 4136, RecordKind::Wvdrm},
    {6, 4272, RecordKind::Smdrm},
    {7, 4380, RecordKind::Icasdrm},
};

// Only these three basic keys are checked after a write, in this order.
constexpr std::string_view kBasicCompared[] = {"NetType", "IpAddr", "HomePage"};
constexpr std::string_view kVideoPhoneCompared[] = {"VPUserName", "Brightness", "Whiteness", "Contrast", "Saturation",
    "SendVideo", "AudioOut", "CallPort", "CallRate", "LinkTest", "CallIp", "Hint", "VideoBitRate"};
constexpr std::string_view kSipCompared[]
    = {"VPUserNo", "VPPassWord", "ProxySvrAddr", "RegSvrAddr", "GroupSvrAddr", "ProxySvrPort", "RegSvrPort", "GroupSvrPort"};

// Every named key of a table in row order (tails, VLAN and Unicom compare these).
std::vector<std::string_view> namedKeys(const RecordTable& table, std::string_view except = {})
{
    // Reserved rows are skipped via isNamed, so only real keys enter the list, in row order.
    std::vector<std::string_view> keys;
    for (const Field& f : table.fields)
        if (f.isNamed() && f.key != except)
            keys.push_back(f.key);
    return keys;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    // Lengths must match first. Only ASCII A–Z are folded, by adding 32, so "stbcfg" matches
    // "StbCfg" while other bytes must match exactly.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
    });
}

} // namespace

const RecordTable& recordTable(RecordKind kind)
{
    // A plain array index, so `kind` must be one of the 13 enum values.
    return kTables[size_t(kind)];
}

std::span<const RecordKind> allRecordKinds()
{
    return kAllKinds;
}

std::span<const RecordKind> supplementaryKinds()
{
    return kSupplementary;
}

std::optional<RecordKind> recordKindByName(std::string_view name)
{
    // Kinds are tried in enum order, matching either the record name or the section. "sip" finds
    // Sip through its name, and "stbcfg" finds Basic through its section.
    for (RecordKind k : kAllKinds)
        if (equalsIgnoringCase(recordTable(k).name, name) || equalsIgnoringCase(recordTable(k).section, name))
            return k;
    return std::nullopt;
}

uint32_t recordLength(RecordKind kind)
{
    // For Basic this gives 3992, the block without any tail. Full basic lengths come from
    // basicLayoutLength or basicRecordLength.
    return recordTable(kind).end;
}

std::optional<SupplementaryCodes> supplementaryCodes(RecordKind kind)
{
    namespace cmd = link::cmd;
    // Only the six supplementary kinds have command codes. Basic, the tails and Other fall through
    // to nullopt.
    switch (kind) {
    case RecordKind::VideoPhone: return SupplementaryCodes {cmd::ReadVideoPhone, cmd::WriteVideoPhone};
    case RecordKind::Sip: return SupplementaryCodes {cmd::ReadSip, cmd::WriteSip};
    case RecordKind::Vlan: return SupplementaryCodes {cmd::ReadVlan, cmd::WriteVlan};
    case RecordKind::Ipv6: return SupplementaryCodes {cmd::ReadIpv6, cmd::WriteIpv6};
    case RecordKind::Acs: return SupplementaryCodes {cmd::ReadAcs, cmd::WriteAcs};
    case RecordKind::Unicom: return SupplementaryCodes {cmd::ReadUnicom, cmd::WriteUnicom};
    default: return std::nullopt;
    }
}

int basicLayoutIndex(int drmSupplier)
{
    // The scan starts at 1 so that layout 0 is the answer for supplier 0 and for any unlisted
    // value, such as 1 or 4.
    for (int i = 1; i < kBasicLayouts; ++i)
        if (kLayouts[i].drmSupplier == drmSupplier)
            return i;
    return 0;
}

int drmSupplierOfLayout(int layout)
{
    // Out-of-range layouts are clamped rather than rejected. For example, -1 reads as 0 and 9
    // reads as 5.
    return kLayouts[std::clamp(layout, 0, kBasicLayouts - 1)].drmSupplier;
}

uint32_t basicLayoutLength(int layout)
{
    return kLayouts[std::clamp(layout, 0, kBasicLayouts - 1)].length;
}

uint32_t basicRecordLength(int drmSupplier)
{
    // Example: supplier 6 gives index 4 and a length of 4272, while supplier 4 gives index 0 and
    // 3992.
    return kLayouts[basicLayoutIndex(drmSupplier)].length;
}

std::optional<RecordKind> drmTailKind(int drmSupplier)
{
    // Unlisted suppliers land on layout 0, whose tail is nullopt.
    return kLayouts[basicLayoutIndex(drmSupplier)].tail;
}

const RecordTable* drmTailTable(int drmSupplier)
{
    const auto kind = drmTailKind(drmSupplier);
    return kind ? &recordTable(*kind) : nullptr;
}

// 4032 is not one of the layout lengths and is tested before the loop. It maps to supplier 3,
// whose layout length is 4160.
int drmSupplierForReplyLength(uint32_t length)
{
    if (length == 4032)
        return 3;
    // An exact length match gives that layout's supplier. Any other length, including 3992, gives
    // 0, meaning no tail.
    for (const Layout& l : kLayouts)
        if (l.length == length)
            return l.drmSupplier;
    return 0;
}

bool isKnownIniKey(QByteArrayView key)
{
    // The same answer as looking for "*key*" in "*name1*name2*...*": a whole name, exact case. A key
    // holding '*' could join two names there; it is never one of ours.
    static const QSet<QByteArray> names = [] {
        // Built once on the first call, from the named rows of all 13 tables. Because case is
        // kept, "DRMSupplier" and "drmsupplier" are separate entries.
        QSet<QByteArray> set;
        for (RecordKind k : kAllKinds)
            for (const Field& f : recordTable(k).fields)
                if (f.isNamed())
                    set.insert(QByteArray(f.key.data(), qsizetype(f.key.size())));
        return set;
    }();
    // A key containing '*' is refused before the set lookup.
    return !key.contains('*') && names.contains(key.toByteArray());
}

std::span<const std::string_view> comparisonKeys(RecordKind kind)
{
    // Built once on first use, with one list per kind, indexed like kTables. Ipv6, Acs and Other
    // are never assigned, so they return an empty span. The lists hold views of the constexpr key
    // strings, so the returned spans stay valid for the program's lifetime.
    static const std::array<std::vector<std::string_view>, std::size(kAllKinds)> lists = [] {
        std::array<std::vector<std::string_view>, std::size(kAllKinds)> l;
        l[size_t(RecordKind::Basic)].assign(std::begin(kBasicCompared), std::end(kBasicCompared));
        // For the DRM tails and VLAN, the list is every named key in byte order rather than export
        // order.
        for (RecordKind tail :
            {RecordKind::Irdrm, RecordKind::Vmdrm, RecordKind::Wvdrm, RecordKind::Smdrm, RecordKind::Icasdrm, RecordKind::Vlan})
            l[size_t(tail)] = namedKeys(recordTable(tail));
        // Unicom compares all its named keys except "reserved".
        l[size_t(RecordKind::Unicom)] = namedKeys(recordTable(RecordKind::Unicom), "reserved");
        l[size_t(RecordKind::VideoPhone)].assign(std::begin(kVideoPhoneCompared), std::end(kVideoPhoneCompared));
        l[size_t(RecordKind::Sip)].assign(std::begin(kSipCompared), std::end(kSipCompared));
        return l;
    }();
    return lists[size_t(kind)];
}

} // namespace bw::config
