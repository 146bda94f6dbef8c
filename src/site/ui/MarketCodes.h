#pragma once
// The market cascade of the character page: country -> (China: province) -> operator, and the
// MarketCode / OperatorsCode pair it stands for. Chinese provinces store their two-digit
// administrative code ("11" Beijing ... "71" Taiwan); every other country its own code.
#include <QByteArray>
#include <QStringList>

namespace bw::site::ui {

inline constexpr int kChina = 1; // index of "China" in the country list

struct MarketChoice {
    int country = 0;
    int province = 0; // China only
    int operatorIndex = 0;
};

// The operator entries of a country: "Unknown Operator" first (texts in the current language).
QStringList operatorsOf(int country);
QByteArray marketCodeOf(int country, int province);
// The choice a stored pair stands for; an unknown code gives "Other Country".
MarketChoice marketChoiceOf(const QByteArray& marketCode, int operatorsCode);

} // namespace bw::site::ui
