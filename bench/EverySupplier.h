#pragma once
// The simulated STB of the read and write benchmarks: every supplier set (DRM tail 7, IPv6, ACS,
// VLAN, videophone with SIP, Unicom), so a full read is ten exchanges.
#include "SimProfile.h"
#include "SimRecords.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace bwbench {

inline stbsim::SimProfile everySupplier(uint32_t passwordAnswer = 0)
{
    stbsim::SimProfile p;
    p.passwordAnswer = passwordAnswer;
    const char* json = R"({"Basic": {"DRMSupplier": 7, "MacAddr": "00:11:22:33:44:55", "IPVersion": 1,
        "AcsSupplier": 1, "VLanSupplier": 1, "VPHSupplier": 1, "TVMSSupplier": 1, "OperatorsCode": 2,
        "MarketCode": "100", "HomePage": "http://portal/"},
        "Ipv6": {}, "Acs": {}, "Vlan": {"VLANID_Dhcp": 45}, "VideoPhone": {}, "Sip": {}, "Unicom": {}})";
    std::string error;
    stbsim::loadConfiguration(QJsonDocument::fromJson(QByteArray(json)).object(), p, error);
    return p;
}

} // namespace bwbench
