/*
 * Draws the station state as a rounded coloured panel with a white symbol and a translated word.
 * stateLook gives each state its colour, symbol and untranslated word, and stateWord translates
 * it. Painting and the accessible name both use stateWord, so they agree. setState and a language
 * change repaint, and paintEvent lays the symbol beside or above the word depending on the
 * widget's shape.
 */
#include "production/ui/StatusPicture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace bw::production::ui {

namespace {

// Colours chosen for contrast with white text; the symbol and the word carry the meaning.
const QColor kGrey(0x60, 0x66, 0x70);
const QColor kBlue(0x1f, 0x5f, 0xbf);
const QColor kAmber(0xb8, 0x6e, 0x00);
const QColor kGreen(0x1e, 0x8a, 0x3c);
const QColor kRed(0xc0, 0x1c, 0x28);

} // namespace

StateLook stateLook(StationState state)
{
    switch (state) {
    case StationState::Idle: return {kGrey, StateSymbol::None, QT_TRANSLATE_NOOP("Station", "Ready")};
    case StationState::Connecting: return {kBlue, StateSymbol::Busy, QT_TRANSLATE_NOOP("Station", "Connecting")};
    case StationState::Connected: return {kBlue, StateSymbol::Link, QT_TRANSLATE_NOOP("Station", "Connected")};
    case StationState::ConnectionFailed: return {kRed, StateSymbol::Fail, QT_TRANSLATE_NOOP("Station", "Connection failed")};
    case StationState::Configuring: return {kAmber, StateSymbol::Busy, QT_TRANSLATE_NOOP("Station", "Configuring")};
    case StationState::ConfigPassed: return {kGreen, StateSymbol::Pass, QT_TRANSLATE_NOOP("Station", "Config passed")};
    case StationState::ConfigFailed: return {kRed, StateSymbol::Fail, QT_TRANSLATE_NOOP("Station", "Config failed")};
    case StationState::SelfCheckRunning: return {kAmber, StateSymbol::Busy, QT_TRANSLATE_NOOP("Station", "Self checking")};
    case StationState::SelfCheckPassed: return {kGreen, StateSymbol::Pass, QT_TRANSLATE_NOOP("Station", "Self check passed")};
    case StationState::SelfCheckFailed: return {kRed, StateSymbol::Fail, QT_TRANSLATE_NOOP("Station", "Self check failed")};
    }
    return {kGrey, StateSymbol::None, ""};
}

QString stateWord(StationState state)
{
    return QCoreApplication::translate("Station", stateLook(state).word);
}

StatusPicture::StatusPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("statusPicture"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(stateWord(m_state));
}

void StatusPicture::setState(StationState state)
{
    // Setting the same state again does nothing, so repeated reports cause no repaint.
    if (state == m_state)
        return;
    m_state = state;
    setAccessibleName(stateWord(state));
    update();
}

QSize StatusPicture::sizeHint() const
{
    return {420, 180};
}

QSize StatusPicture::minimumSizeHint() const
{
    return {240, 110};
}

void StatusPicture::changeEvent(QEvent* event)
{
    // Only the word and the accessible name depend on the language.
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(stateWord(m_state));
        update();
    }
    QWidget::changeEvent(event);
}

namespace {

void drawSymbol(QPainter& p, StateSymbol symbol, const QRectF& box)
{
    // Every symbol is drawn in a centred square of the box's smaller side, with coordinates as
    // fractions of it; a 100 by 60 box gives side 60 and a pen 7.2 wide.
    const qreal side = std::min(box.width(), box.height());
    const QRectF r(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    QPen pen(Qt::white, side * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (symbol) {
    case StateSymbol::None: break;
    case StateSymbol::Pass: {
        QPainterPath tick;
        tick.moveTo(r.left() + side * 0.12, r.top() + side * 0.55);
        tick.lineTo(r.left() + side * 0.40, r.top() + side * 0.82);
        tick.lineTo(r.left() + side * 0.90, r.top() + side * 0.20);
        p.drawPath(tick);
        break;
    }
    case StateSymbol::Fail:
        // The cross joins opposite corners, each inset by 0.18 of the side.
        p.drawLine(r.topLeft() + QPointF(side * 0.18, side * 0.18), r.bottomRight() - QPointF(side * 0.18, side * 0.18));
        p.drawLine(r.topRight() + QPointF(-side * 0.18, side * 0.18), r.bottomLeft() + QPointF(side * 0.18, -side * 0.18));
        break;
    case StateSymbol::Busy: {
        // Three dots: work in progress.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Dots 0.2 wide start at 0.1, 0.4 and 0.7 of the side, so the last ends at 0.9 and both
        // ends keep 0.1.
        const qreal d = side * 0.2;
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QRectF(r.left() + side * (0.1 + 0.3 * i), r.center().y() - d / 2, d, d));
        break;
    }
    case StateSymbol::Link:
        // Two linked rings.
        pen.setWidthF(side * 0.09);
        p.setPen(pen);
        p.drawEllipse(QRectF(r.left() + side * 0.08, r.top() + side * 0.3, side * 0.5, side * 0.4));
        p.drawEllipse(QRectF(r.left() + side * 0.42, r.top() + side * 0.3, side * 0.5, side * 0.4));
        break;
    }
}

} // namespace

void StatusPicture::paintEvent(QPaintEvent*)
{
    const StateLook look = stateLook(m_state);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by 2 so the 3 wide border, drawn centred on the edge, is not clipped.
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    p.setPen(QPen(look.background.darker(140), 3));
    p.setBrush(look.background);
    p.drawRoundedRect(area, 12, 12);

    // For a 420 by 180 widget the area is 416 by 176, the margin 14.08 and the inner rectangle
    // 387.84 by 147.84.
    const qreal margin = std::min(area.width(), area.height()) * 0.08;
    QRectF inner = area.adjusted(margin, margin, -margin, -margin);
    if (look.symbol != StateSymbol::None) {
        // In that example 387.84 is at least 1.8 times 147.84 (266.11), so the layout is wide,
        // with symbol side min(147.84, 116.35) = 116.35.
        if (inner.width() >= 1.8 * inner.height()) {
            // Wide: the symbol left of the word.
            const qreal side = std::min(inner.height(), inner.width() * 0.3);
            drawSymbol(p, look.symbol, QRectF(inner.left(), inner.center().y() - side / 2, side, side));
            inner.setLeft(inner.left() + side + margin);
        } else {
            // Tall or square: the symbol above the word.
            const qreal side = std::min(inner.height() * 0.5, inner.width() * 0.6);
            drawSymbol(p, look.symbol, QRectF(inner.center().x() - side / 2, inner.top(), side, side));
            // Only half a margin separates the symbol and the word vertically.
            inner.setTop(inner.top() + side + margin / 2);
        }
    }

    // The largest font that fits the word on one line.
    const QString word = stateWord(m_state);
    QFont font = this->font();
    font.setBold(true);
    // Starting at 55% of the remaining height, the size shrinks by 10% per step until the word
    // fits. If nothing fits above 8, the last size tried stays; if the start is already 8 or less,
    // the widget's own font size is kept.
    qreal size = inner.height() * 0.55;
    for (; size > 8; size *= 0.9) {
        font.setPixelSize(int(size));
        if (QFontMetricsF(font).horizontalAdvance(word) <= inner.width())
            break;
    }
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(inner, Qt::AlignCenter, word);
}

} // namespace bw::production::ui
