/*
 * Maps the market cascade to and from its stored pair. marketCodeOf looks up a code by position:
 * from the province table for China and from the country table otherwise. marketChoiceOf searches
 * both tables for a stored code and clamps the operator index to the length of operatorsOf's list.
 * The two code tables must stay in the order of the country and province lists they are sized
 * from.
 */
#include "site/ui/MarketCodes.h"

#include "site/ui/SiteUiTexts.h"

#include <array>

namespace bw::site::ui {
namespace {

// Codes of the countries in list order ("Other Country" 0, "China": by province).
constexpr std::array<const char*, kCountries.size()> kCountryCodes {
    "0",
    "",
    "1101",
    "1201",
    "1301",
    "1401",
    "1501",
    "3001",
    "3101",
    "3201",
    "3301",
    "3401",
    "3501",
    "3601",
    "3701",
    "3801",
    "3901",
    "4001",
    "4101",
    "4201",
    "4301",
    "4401",
    "4501",
    "4601",
    "4701",
};
// Two-digit administrative codes of the provinces in list order ("Other Province" 0).
constexpr std::array<const char*, kProvinces.size()> kProvinceCodes {
    "0",
    "11",
    "12",
    "13",
    "14",
    "15",
    "21",
    "22",
    "23",
    "31",
    "32",
    "33",
    "34",
    "35",
    "36",
    "37",
    "41",
    "42",
    "43",
    "44",
    "45",
    "46",
    "50",
    "51",
    "52",
    "53",
    "54",
    "61",
    "62",
    "63",
    "64",
    "65",
    "71",
};

// One table row per country with operators; unused name slots are null and skipped.
struct CountryOperators {
    int country;
    std::array<const char*, 3> names; // translated names (context "Site") or names kept as they are
    // When true, names are translated through siteText; when false, they are taken as Latin-1
    // unchanged.
    bool translated;
};
constexpr CountryOperators kOperators[] = {
    {1, {kOperatorNames[0], kOperatorNames[1], kOperatorNames[2]}, true},
    {2, {"VNPT", "VIETTEL", nullptr}, false},
    {3, {kOperatorNames[3], nullptr, nullptr}, true},
    {4, {"Beeline", nullptr, nullptr}, false},
    {5, {"StarHub", "SingTel", nullptr}, false},
    {6, {kOperatorNames[3], nullptr, nullptr}, true},
    {7, {"TelKom", nullptr, nullptr}, false},
    {14, {"Beeline", nullptr, nullptr}, false},
    {23, {"Wingo", nullptr, nullptr}, false},
};

} // namespace

QStringList operatorsOf(int country)
{
    // Entry 0 is always the unknown operator, so index 0 stays valid for every country. A country
    // without a row gets only this entry.
    QStringList out {siteText(kUnknownOperator)};
    for (const CountryOperators& c : kOperators) {
        if (c.country != country)
            continue;
        for (const char* name : c.names) {
            if (name)
                out << (c.translated ? siteText(name) : QString::fromLatin1(name));
        }
    }
    // This name is added after the table's names, so for country 14 it is the third entry.
    if (country == 14) // Kazakhstan: Beeline, Kazakhtelecom
        out << siteText(kOperatorNames[4]);
    return out;
}

QByteArray marketCodeOf(int country, int province)
{
    if (country == kChina)
        return (province >= 0 && province < int(kProvinceCodes.size())) ? kProvinceCodes[size_t(province)] : "0";
    return (country >= 0 && country < int(kCountryCodes.size())) ? kCountryCodes[size_t(country)] : "0";
}

MarketChoice marketChoiceOf(const QByteArray& marketCode, int operatorsCode)
{
    MarketChoice choice;
    // Index 0 of both tables is skipped, so an unmatched code keeps the default choice of country
    // 0 and province 0.
    for (size_t i = 1; i < kProvinceCodes.size(); ++i) {
        if (marketCode == kProvinceCodes[i]) {
            choice.country = kChina;
            choice.province = int(i);
        }
    }
    // The country scan starts past China, which is reached only through a province code. It runs
    // second, so a code found in both tables ends as that country.
    for (size_t i = 2; i < kCountryCodes.size(); ++i) {
        if (marketCode == kCountryCodes[i])
            choice.country = int(i);
    }
    const int operators = int(operatorsOf(choice.country).size());
    // Example: country 0 has one operator entry, so any OperatorsCode other than 0 becomes 0.
    choice.operatorIndex = (operatorsCode >= 0 && operatorsCode < operators) ? operatorsCode : 0;
    return choice;
}

} // namespace bw::site::ui
