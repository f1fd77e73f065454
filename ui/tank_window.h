#pragma once

#include <QWidget>
#include <memory>

class TTankPanel;

namespace Ui {
class TForm2;
}

// The tank window: a resizable tool window filled by the panel the critters live in. It is
// shown, at its design size scaled to the screen, from the moment it is made.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    // The resolution the window was designed for, and its font's height there.
    static constexpr double kDesignDpi = 110.0;
    static constexpr int kDesignFontPixels = 12;

    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    TTankPanel* Tank() const;

private:
    std::unique_ptr<Ui::TForm2> Components;
};
