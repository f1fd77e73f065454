#pragma once

#include <QLabel>
#include <QLineEdit>

// An edit box with its caption label just above it, left-aligned, 3 pixels clear. The label
// is a sibling in the same parent, follows the edit when it moves, and explains what the edit
// explains. The edit keeps its designed width and top, and grows downward when its style's
// frame leaves its font too little room, so that no style clips the text.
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

    // The height at which the style's frame leaves the font's full height for the text.
    int heightForFont() const;
    // The room the style leaves for the text inside the frame.
    QRect textArea() const;

protected:
    bool event(QEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PlaceLabel();
    void FitHeightToFont();
    QLabel* EditLabel;
};
