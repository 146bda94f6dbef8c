/*
 * Shows an ItemMark as a centred label whose word and colours come from two parallel tables
 * indexed by the mark's value. That makes the order of kWords and kStyles follow ItemMark's
 * values. setMark and a language change both go through relabel, so the text is retranslated in
 * place.
 */
#include "production/ui/ItemResultMark.h"

#include <QCoreApplication>
#include <QEvent>

namespace bw::production::ui {
namespace {

constexpr const char* kContext = "BoardTestPage";
// These entries are only marked for translation here; relabel translates them at display time
// under kContext, which must equal the context written in each entry.
constexpr const char* kWords[] = {
    QT_TRANSLATE_NOOP("BoardTestPage", "Not tested"),
    QT_TRANSLATE_NOOP("BoardTestPage", "Pass"),
    QT_TRANSLATE_NOOP("BoardTestPage", "Fail"),
};
constexpr const char* kStyles[] = {
    "background:#d9d9d9; color:#404040;",
    "background:#2e8b3a; color:white; font-weight:bold;",
    "background:#c62828; color:white; font-weight:bold;",
};

} // namespace

ItemResultMark::ItemResultMark(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(90);
    setMargin(2);
    relabel();
}

void ItemResultMark::setMark(ItemMark mark)
{
    m_mark = mark;
    relabel();
}

void ItemResultMark::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        relabel();
    QLabel::changeEvent(event);
}

void ItemResultMark::relabel()
{
    const int i = int(m_mark);
    setText(QCoreApplication::translate(kContext, kWords[i]));
    setStyleSheet(QLatin1String(kStyles[i]));
}

} // namespace bw::production::ui
