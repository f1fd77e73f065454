#pragma once

#include <QWidget>
#include <memory>

class TForm1;
class TTankPanel;

namespace Ui {
class TForm2;
}

// The tank window: a resizable tool window filled by the panel the critters live in.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    // The size the window was designed at, and the resolution it was designed for.
    static constexpr int kDesignWidth = 643;
    static constexpr int kDesignHeight = 344;
    static constexpr double kDesignDpi = 110.0;
    static constexpr int kDesignFontPixels = 12;

    explicit TForm2(TForm1& Form1, QWidget* parent = nullptr);
    ~TForm2() override;

    TTankPanel* Tank() const;

private:
    void FormCreate(TForm1& Form1);

    std::unique_ptr<Ui::TForm2> Components;
};
