/*
 * Keeps the caption's geometry and the edit's least height in step with the fonts and style by
 * measuring again on each text, move, resize, font or style event handled here. The event handlers
 * let QLineEdit act first, so that they measure the new state.
 */
#include "labeled_edit.h"

#include <QEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent), EditLabel(new QLabel(parent)) {
    EditLabel->setBuddy(this);
    PlaceLabel();
}

void TLabeledEdit::setLabelText(const QString& Text) {
    EditLabel->setText(Text);
    PlaceLabel();
}

QRect TLabeledEdit::textArea() const {
    QStyleOptionFrame Panel;
    initStyleOption(&Panel);
    const QRect Contents = style()->subElementRect(QStyle::SE_LineEditContents, &Panel, this);
    return Contents.marginsRemoved(textMargins());
}

// With a height of 21, a text area of 13 and a font of 16, the frame takes 8 and the result is 24.
int TLabeledEdit::heightForFont() const {
    // The frame takes the same room at any height; what is left must hold a whole line.
    const int Frame = height() - textArea().height();
    return Frame + fontMetrics().height();
}

bool TLabeledEdit::event(QEvent* Event) {
    const bool Handled = QLineEdit::event(Event);
    switch (Event->type()) {
        case QEvent::ToolTipChange:
            EditLabel->setToolTip(toolTip());
            break;
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
            FitHeightToFont();
            break;
        default:
            break;
    }
    return Handled;
}

void TLabeledEdit::moveEvent(QMoveEvent* Event) {
    QLineEdit::moveEvent(Event);
    PlaceLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent* Event) {
    QLineEdit::resizeEvent(Event);
    PlaceLabel();
    FitHeightToFont();
}

void TLabeledEdit::FitHeightToFont() {
    const int Needed = heightForFont();
    // Only ever grows the edit. The resize leads back here through resizeEvent, and that pass
    // stops because the height now equals Needed.
    if (height() < Needed) {
        resize(width(), Needed);
    }
}

void TLabeledEdit::PlaceLabel() {
    const int Width = EditLabel->fontMetrics().horizontalAdvance(EditLabel->text()) + 2;
    // Taller where a larger font needs it.
    const int Height = std::max(kLabelHeight, EditLabel->fontMetrics().height());
    // In the parent's coordinates, which both widgets share: an edit at y 40 with a 12-pixel label
    // puts the label's top at 25.
    EditLabel->setGeometry(x(), y() - kLabelSpacing - Height, Width, Height);
}
