/*
 * Turns a QLocale into a Windows locale id by looking it up in a fixed table, and turns an id into
 * the start-up language.
 */
#include "app/LocaleLanguage.h"

namespace bw::app {
namespace {

struct LocaleRow {
    QLocale::Language language;
    QLocale::Territory territory;
    int id;
};

constexpr LocaleRow kLocaleIds[] = {
    {QLocale::Chinese, QLocale::China, 2052},
    {QLocale::Chinese, QLocale::HongKong, 3076},
    {QLocale::Chinese, QLocale::Taiwan, 1028},
    {QLocale::Chinese, QLocale::Singapore, 4100},
    {QLocale::Chinese, QLocale::Macao, 5124},
    {QLocale::English, QLocale::UnitedStates, 1033},
    {QLocale::English, QLocale::UnitedKingdom, 2057},
    {QLocale::German, QLocale::Germany, 1031},
    {QLocale::French, QLocale::France, 1036},
    {QLocale::Spanish, QLocale::Spain, 3082},
    {QLocale::Russian, QLocale::Russia, 1049},
    {QLocale::Japanese, QLocale::Japan, 1041},
    {QLocale::Vietnamese, QLocale::Vietnam, 1066},
};

} // namespace

int windowsLocaleId(const QLocale& locale)
{
    for (const LocaleRow& row : kLocaleIds) {
        // Both the language and the territory must match. A locale missing from the table, such as
        // English in Australia, gives 0, and languageForLocaleId treats 0 as English.
        if (row.language == locale.language() && row.territory == locale.territory())
            return row.id;
    }
    return 0;
}

Language languageForLocaleId(int localeId)
{
    switch (localeId) {
    case 2052:
    case 3076:
    // Table ids not listed here, including the Singapore and Macao Chinese rows, fall through to
    // English.
    case 1028: return Language::Chinese;
    default: return Language::English;
    }
}

} // namespace bw::app
