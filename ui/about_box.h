#pragma once

#include <QDialog>

class QLabel;

// What the program is: its name, the version it was built as, its licence, and a paragraph on
// what goes on in the tank.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // The box's text, as shown.
    QString text() const;

private:
    QLabel* Text;
};
