#pragma once

#include <QList>
#include <QWidget>
#include <memory>

class QAction;
class QMenu;
class TPauseBadge;
class TTankPanel;

namespace Ui {
class TTankWindow;
}

// The tank window: a resizable tool window filled by the panel the critters live in. It is
// shown, at its design size scaled to the screen, from the moment it is made. It lives as long
// as the control window: a close request of its own is refused.
class TTankWindow : public QWidget {
    Q_OBJECT

public:
    // The resolution the window was designed for, and its font's height there.
    static constexpr double kDesignDpi = 110.0;
    static constexpr int kDesignFontPixels = 12;

    explicit TTankWindow(QWidget* parent = nullptr);
    ~TTankWindow() override;

    TTankPanel* tankPanel() const;

    // The tank's context menu, top to bottom; a null entry is a separator. The entries'
    // shortcuts work whenever the tank window is active, with the menu open or not.
    void setMenuActions(const QList<QAction*>& Actions);
    QMenu* contextMenu() const { return Menu; }
    // The label zoom for a projector: larger, smaller and back, the choice kept for the next
    // start.
    QList<QAction*> zoomActions() const { return {ZoomIn, ZoomOut, ZoomReset}; }
    void setZoom(int Factor);
    // "Save tank picture...": the tank as it is shown, as a PNG, for a worksheet.
    QAction* savePictureAction() const { return SavePicture; }
    // Writes the tank's picture to Path; returns why it failed, or an empty text.
    QString saveTankPicture(const QString& Path) const;

public slots:
    void saveTankPictureAs();
    // While paused the tank says so, in its title and over the top of the tank.
    void showPaused(bool Paused, const QString& Hint);

signals:
    // A file was dropped on the tank, to be opened as a saved run.
    void runFileDropped(const QString& Path);
    // The label zoom is now Factor.
    void zoomChanged(int Factor);

protected:
    void closeEvent(QCloseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    std::unique_ptr<Ui::TTankWindow> Components;
    QMenu* Menu;
    TPauseBadge* PauseBadge;
    QAction* ZoomIn;
    QAction* ZoomOut;
    QAction* ZoomReset;
    QAction* SavePicture;
};
