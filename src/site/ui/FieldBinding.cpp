/*
 * Implements the binding tables. Each row's control is found by objectName under the page, and
 * showRow or collectRow converts between it and the row's field in the record that boundRecord
 * picks. Combo rows map entries to values through valueOfEntry and entryOfValue, check rows
 * through an optional off/on pair, and radio rows through the order of the buttons.
 * collectBindings walks the rows in order and stops at the first number that does not parse, so
 * earlier rows are already written and later ones are not. fitNumberFields sizes number inputs
 * from maxLength or the field's type.
 */
#include "site/ui/FieldBinding.h"

#include "common/Gbk.h"
#include "config/FieldTable.h"
#include "config/RecordTables.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace bw::site::ui {
namespace {

template <typename W> W* control(QWidget& page, const Binding& row)
{
    // The lookup is recursive by objectName. row.control must name a child of type W; the
    // assertion checks this in debug builds.
    auto* w = page.findChild<W*>(QLatin1String(row.control));
    Q_ASSERT_X(w, "binding", row.control);
    return w;
}

QList<QRadioButton*> radios(QWidget& page, const Binding& row)
{
    return control<QWidget>(page, row)->findChildren<QRadioButton*>();
}

int valueOfEntry(const Binding& row, int index)
{
    // Example for ValueList with values {10, 20}: index 1 gives 20, while index 2 or -1 gives
    // row.none.
    if (index < 0)
        return row.none;
    if (row.conv == Conv::ValueList)
        return index < int(row.values.size()) ? row.values[size_t(index)] : row.none;
    return index;
}

int entryOfValue(const Binding& row, int64_t value, int count)
{
    int index = -1;
    if (row.conv == Conv::ValueList) {
        // Every entry is scanned, so with duplicate values the last matching entry is chosen.
        for (size_t i = 0; i < row.values.size(); ++i) {
            if (row.values[i] == value)
                index = int(i);
        }
    } else if (value >= 0 && value < count) {
        index = int(value);
    }
    // Example for an Index combo of 4 entries: a stored 7 gives -1, shown as no selection, or
    // entry 0 when firstWhenUnknown is set.
    return (index < 0 && row.firstWhenUnknown) ? 0 : index;
}

bool checkedFor(const Binding& row, int64_t value)
{
    // With an off/on pair the box is checked only for values[1], so a value matching neither shows
    // unchecked. Without a pair, any nonzero value checks it.
    return row.values.size() == 2 ? value == row.values[1] : value != 0;
}

void showRow(QWidget& page, const Binding& row, config::Record& record)
{
    switch (row.conv) {
    case Conv::Text: control<QLineEdit>(page, row)->setText(fromGbk(record.text(row.key))); break;
    case Conv::Number: control<QLineEdit>(page, row)->setText(QString::number(record.integer(row.key))); break;
    case Conv::Check: control<QCheckBox>(page, row)->setChecked(checkedFor(row, record.integer(row.key))); break;
    case Conv::Index:
    case Conv::ValueList: {
        auto* box = control<QComboBox>(page, row);
        const int64_t value = record.integer(row.key);
        int index = entryOfValue(row, value, box->count());
        if (row.keepUnknown) {
            // Removes entries appended by an earlier show, so repeated shows do not pile up
            // unknown values.
            while (box->count() > int(row.values.size()))
                box->removeItem(box->count() - 1);
            if (index < 0) {
                // Example: values {0, 5, 9} with a stored 7 add an entry "7" with data 7 at index
                // 3. Collect reads that data back and stores 7 unchanged.
                box->addItem(QString::number(value), QVariant::fromValue<qlonglong>(value));
                index = box->count() - 1;
            }
        }
        box->setCurrentIndex(index);
        break;
    }
    case Conv::TextList: {
        const QByteArray text = record.text(row.key);
        int index = 0;
        // Entry 0 is never compared, so a text that no listed entry matches (case-insensitively)
        // shows entry 0.
        for (size_t i = 1; i < row.texts.size(); ++i) {
            if (text.compare(row.texts[i], Qt::CaseInsensitive) == 0)
                index = int(i);
        }
        control<QComboBox>(page, row)->setCurrentIndex(index);
        break;
    }
    case Conv::Radio: {
        const QList<QRadioButton*> buttons = radios(page, row);
        const int64_t v = record.integer(row.key);
        // A value without a visible button of its own selects the first button.
        const int index = (v >= 0 && v < buttons.size() && !buttons[int(v)]->isHidden()) ? int(v) : 0;
        if (!buttons.isEmpty())
            buttons[index]->setChecked(true);
        break;
    }
    }
}

// False when a number field does not parse.
bool collectRow(QWidget& page, const Binding& row, config::Record& record)
{
    switch (row.conv) {
    case Conv::Text: record.setText(row.key, toGbk(control<QLineEdit>(page, row)->text())); break;
    case Conv::Number: {
        // An emptied field (the VLAN IDs after "Close") stands for 0.
        const QString text = control<QLineEdit>(page, row)->text().trimmed();
        // Empty text counts as parsed and stores 0. " 12 " stores 12, while "12a" returns false
        // before the record is touched.
        bool ok = text.isEmpty();
        const qlonglong v = ok ? 0 : text.toLongLong(&ok);
        if (!ok)
            return false;
        record.setInteger(row.key, v);
        break;
    }
    case Conv::Check: {
        const bool on = control<QCheckBox>(page, row)->isChecked();
        // With a pair, off stores values[0] and on stores values[1].
        record.setInteger(row.key, row.values.size() == 2 ? row.values[on ? 1 : 0] : (on ? 1 : 0));
        break;
    }
    case Conv::Index:
    case Conv::ValueList: {
        const auto* box = control<QComboBox>(page, row);
        const QVariant own = box->currentData();
        // Only entries carrying data (the ones showRow appends) store their data; the form's own
        // entries go through valueOfEntry.
        record.setInteger(row.key, row.keepUnknown && own.isValid() ? own.toLongLong() : valueOfEntry(row, box->currentIndex()));
        break;
    }
    case Conv::TextList: {
        const int index = control<QComboBox>(page, row)->currentIndex();
        if (index > 0 && index < int(row.texts.size())) {
            record.setText(row.key, row.texts[size_t(index)]);
            break;
        }
        // "None of them": clear a listed text, keep any other the STB or the file put there.
        const QByteArray current = record.text(row.key);
        // A listed text is reset to texts[0]; an unlisted text is left in the record.
        for (size_t i = 1; i < row.texts.size(); ++i) {
            if (current.compare(row.texts[i], Qt::CaseInsensitive) == 0)
                record.setText(row.key, row.texts[0]);
        }
        break;
    }
    case Conv::Radio: {
        const QList<QRadioButton*> buttons = radios(page, row);
        int index = 0;
        // The last checked button wins; if none is checked, 0 is stored.
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked())
                index = i;
        }
        record.setInteger(row.key, index);
        break;
    }
    }
    return true;
}

// Digits of the largest value a field holds (a sign included); unknown fields get ten.
int digitsOf(const Binding& row)
{
    const config::Field* field = config::findField(config::recordTable(row.record), row.key);
    switch (field ? field->type : config::FieldType::Reserved) {
    // These are the widths of the largest printed values: 255 has 3 digits, 65535 has 5, and the
    // signed 32-bit minimum with its sign has 11.
    case config::FieldType::U8: return 3;
    case config::FieldType::U16: return 5;
    case config::FieldType::I32: return 11;
    default: return 10;
    }
}

} // namespace

void fitNumberFields(QWidget& page, std::span<const Binding> rows)
{
    for (const Binding& row : rows) {
        if (row.conv != Conv::Number)
            continue;
        auto* edit = control<QLineEdit>(page, row);
        // QLineEdit's default maxLength is 32767, so a limit under 100 means the form set one, and
        // it is used as the digit count.
        const int digits = edit->maxLength() < 100 ? edit->maxLength() : digitsOf(row);
        const QFontMetrics metrics = edit->fontMetrics();
        // Room for one more digit than needed, the frame and the text margins.
        const int width = metrics.horizontalAdvance(QString(digits + 1, u'0')) + 16;
        edit->setMaximumWidth(width);
        edit->setMinimumWidth(width);
    }
}

config::Record& boundRecord(config::ConfigStore& store, config::RecordKind kind)
{
    if (kind == config::RecordKind::Basic)
        return store.activeBasic();
    // Every non-Basic kind a table names must already exist in the live set; the assertion checks
    // that in debug builds.
    config::Record* record = store.live.record(kind);
    Q_ASSERT(record);
    return *record;
}

void showBindings(QWidget& page, std::span<const Binding> rows, config::ConfigStore& store)
{
    for (const Binding& row : rows)
        showRow(page, row, boundRecord(store, row.record));
}

QWidget* collectBindings(QWidget& page, std::span<const Binding> rows, config::ConfigStore& store)
{
    for (const Binding& row : rows) {
        if (!collectRow(page, row, boundRecord(store, row.record)))
            return control<QWidget>(page, row);
    }
    return nullptr;
}

} // namespace bw::site::ui
