#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QWidget>

class QAction;
class THistoryRecorder;

// The run's chart in a window of its own. It follows the recorder, drawing again after each
// cycle while it is shown and not at all while hidden, and saves the chart as SVG or PNG.
// Closing it only hides it; the history goes on being kept.
class TChartWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kDefaultSize{960, 600};

    explicit TChartWindow(const THistoryRecorder& Recorder, QWidget* parent = nullptr);

    // The window opens beside Keep, sized to the room the screen has there, and clear of Avoid
    // where the screen has room for that.
    void openBeside(const QWidget& Keep, const QWidget* Avoid = nullptr) {
        Beside = &Keep;
        Clear = Avoid;
    }

    // The tank menu's entry for showChart.
    QAction* showAction() const { return ShowAction; }

    // The chart at the window's size, as the window shows it.
    QImage renderImage() const;
    QByteArray renderSvg() const;
    // Saves the chart to Path as SVG or PNG, by its suffix, replacing the file only once the
    // whole chart is written. Returns what went wrong, or an empty string.
    QString saveChart(const QString& Path) const;

public slots:
    // Shows the window, brought back if minimised, in front of the others.
    void showChart();
    // Asks for a file and saves the chart there.
    void saveChartAs();

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    const THistoryRecorder& Recorder;
    QAction* ShowAction;
    QString SaveFolder;
    const QWidget* Beside = nullptr;
    const QWidget* Clear = nullptr;
    bool Placed = false;
};
