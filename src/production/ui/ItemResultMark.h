#pragma once
// The result picture of one test item or panel key: a coloured patch with a word, so that a
// pass and a fail read apart without telling colours apart.
#include "production/BoardTestView.h"

#include <QLabel>

namespace bw::production::ui {

class ItemResultMark : public QLabel {
    Q_OBJECT
public:
    explicit ItemResultMark(QWidget* parent = nullptr);
    void setMark(ItemMark mark);
    ItemMark mark() const { return m_mark; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void relabel();
    ItemMark m_mark = ItemMark::NotTested;
};

} // namespace bw::production::ui
