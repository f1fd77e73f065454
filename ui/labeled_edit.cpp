#include "labeled_edit.h"

TLabeledEdit::TLabeledEdit(QWidget* parent) : QLineEdit(parent), EditLabel(new QLabel(parent)) {
    EditLabel->setBuddy(this);
    PlaceLabel();
}

void TLabeledEdit::setLabelText(const QString& Text) {
    EditLabel->setText(Text);
    PlaceLabel();
}

void TLabeledEdit::moveEvent(QMoveEvent* Event) {
    QLineEdit::moveEvent(Event);
    PlaceLabel();
}

void TLabeledEdit::resizeEvent(QResizeEvent* Event) {
    QLineEdit::resizeEvent(Event);
    PlaceLabel();
}

void TLabeledEdit::PlaceLabel() {
    const int Width = EditLabel->fontMetrics().horizontalAdvance(EditLabel->text()) + 2;
    EditLabel->setGeometry(x(), y() - kLabelSpacing - kLabelHeight, Width, kLabelHeight);
}
