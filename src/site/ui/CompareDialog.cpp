/*
 * Shows a list of diff entries in a read-only four-column table under a one-line summary. Every
 * text is translated in the "CompareDialog" context and rebuilt on a language change. The dialog
 * deletes itself when closed.
 */
#include "site/ui/CompareDialog.h"

#include "common/Gbk.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace bw::site::ui {
namespace {

constexpr const char* kContext = "CompareDialog";

QString text(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

} // namespace

void retranslateCompare(QPushButton* button)
{
    button->setText(text("Compare with STB"));
}

// m_changes is declared before m_table, so it is already filled when the table takes its row count
// from it; reordering the members would size the table from an empty list.
CompareDialog::CompareDialog(std::vector<config::DiffEntry> changes, QWidget* parent)
    : QDialog(parent)
    , m_changes(std::move(changes))
    , m_summary(new QLabel(this))
    , m_table(new QTableWidget(int(m_changes.size()), 4, this))
{
    setObjectName(QStringLiteral("compareDialog"));
    // Deleted on close, so the caller must not use its pointer after the dialog is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    m_table->setObjectName(QStringLiteral("differences"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    // With no changes only the summary shows, and the window is 120 pixels high instead of 420.
    m_table->setVisible(!m_changes.empty());
    // retranslate also fills the cells, so it must run before the columns are sized to their
    // contents.
    retranslate();
    m_table->resizeColumnsToContents();
    resize(640, m_changes.empty() ? 120 : 420);
}

QString CompareDialog::summary() const
{
    return m_summary->text();
}

void CompareDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void CompareDialog::retranslate()
{
    setWindowTitle(text("Compare with STB"));
    m_summary->setText(m_changes.empty() ? text("The STB already holds what \"Write Config\" would send.")
                                         : text("\"Write Config\" would change these parameters of the STB:"));
    m_table->setHorizontalHeaderLabels({text("Section"), text("Key"), text("On the STB"), text("To be written")});
    // A missing value (an empty optional) shows as "(none)"; a present one is decoded from GBK, so
    // a present empty value shows as an empty cell.
    auto shown = [](const std::optional<QByteArray>& value) { return value ? fromGbk(*value) : text("(none)"); };
    for (int row = 0; row < int(m_changes.size()); ++row) {
        const config::DiffEntry& d = m_changes[size_t(row)];
        const QString cells[]
            = {QString::fromLatin1(d.section), QString::fromLatin1(d.key()), shown(d.oldValue), shown(d.newValue)};
        for (int column = 0; column < 4; ++column)
            m_table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

} // namespace bw::site::ui
