#pragma once
// "Compare with STB": the parameters a write would change, one row per key (section, key, the
// STB's value, the value to be written), shown before the user writes. Not modal: the window
// stays usable and "Write Config" works as before.
#include "config/ConfigDiff.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace bw::site::ui {

class CompareDialog : public QDialog {
    Q_OBJECT
public:
    explicit CompareDialog(std::vector<config::DiffEntry> changes, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QString summary() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::vector<config::DiffEntry> m_changes;
    QLabel* m_summary;
    QTableWidget* m_table;
};

// The caption of the basic page's button that opens it, in the current language.
void retranslateCompare(QPushButton* button);

} // namespace bw::site::ui
