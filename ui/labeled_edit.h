#pragma once

#include <QLabel>
#include <QLineEdit>

// An edit box with its caption label just above it, left-aligned, 3 pixels clear. The label
// is a sibling in the same parent and follows the edit when it moves.
class TLabeledEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString labelText READ labelText WRITE setLabelText)

public:
    static constexpr int kLabelHeight = 12;
    static constexpr int kLabelSpacing = 3;

    explicit TLabeledEdit(QWidget* parent = nullptr);

    QString labelText() const { return EditLabel->text(); }
    void setLabelText(const QString& Text);
    QLabel* editLabel() const { return EditLabel; }

protected:
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PlaceLabel();
    QLabel* EditLabel;
};
