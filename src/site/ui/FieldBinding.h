#pragma once
// Binding tables of the site pages: each row ties one control (by its objectName in the
// page's form) to one record field with a conversion. Show and collect walk the rows; the
// rules that do not fit a row (dependent lists, cascades, selectors) are small named
// functions of their page.
#include "config/ConfigStore.h"

#include <span>
#include <string_view>

class QWidget;

namespace bw::site::ui {

enum class Conv : uint8_t {
    Text, // QLineEdit <-> text field (GBK bytes)
    Number, // QLineEdit <-> integer field; a collect refuses text that is not a number (empty: 0)
    Check, // QCheckBox <-> 0/1, or values[0] (off) / values[1] (on)
    Index, // QComboBox: entry index = stored value
    ValueList, // QComboBox: entry i stands for values[i]
    TextList, // QComboBox: entry i stands for texts[i]; entry 0 keeps a text none of them match
    Radio, // radio buttons inside the named container: button i = stored value i
};

struct Binding {
    const char* control;
    config::RecordKind record; // Basic: the live instance of the current DRMSupplier
    std::string_view key;
    Conv conv;
    std::span<const int> values {};
    int none = 0; // stored when no entry is chosen (Index, ValueList)
    bool firstWhenUnknown = false; // show an unknown value as the first entry, not as none
    std::span<const char* const> texts {};
    // ValueList: a stored value the list lacks is shown as an entry of its own (its number) and
    // stored back unchanged, instead of showing nothing chosen.
    bool keepUnknown = false;
};

// The record a row reads and writes.
config::Record& boundRecord(config::ConfigStore& store, config::RecordKind kind);

// Number fields as wide as the largest value of their record field (and no wider).
void fitNumberFields(QWidget& page, std::span<const Binding> rows);

// Store -> controls.
void showBindings(QWidget& page, std::span<const Binding> rows, config::ConfigStore& store);
// Controls -> store. Stops at the first number field that does not parse and returns that
// field (the caller reports it and puts the focus there); nullptr when every row was taken.
QWidget* collectBindings(QWidget& page, std::span<const Binding> rows, config::ConfigStore& store);

} // namespace bw::site::ui
