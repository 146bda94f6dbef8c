#pragma once
// The station's large status picture: one state of a box at the station, drawn as a coloured
// panel with a symbol and a word, so that it reads from a metre away and without telling
// colours apart.
#include "production/station/StationState.h"

#include <QColor>
#include <QWidget>

namespace bw::production::ui {

using production::StationState;

// How a state is drawn: its symbol tells success, failure and work in progress apart.
enum class StateSymbol { None, Busy, Link, Pass, Fail };

struct StateLook {
    QColor background;
    StateSymbol symbol;
    const char* word; // English source text, context "Station"
};

StateLook stateLook(StationState state);
// The state's word in the current language.
QString stateWord(StationState state);

class StatusPicture : public QWidget {
    Q_OBJECT
public:
    explicit StatusPicture(QWidget* parent = nullptr);

    void setState(StationState state);
    StationState state() const { return m_state; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    StationState m_state = StationState::Idle;
};

} // namespace bw::production::ui
