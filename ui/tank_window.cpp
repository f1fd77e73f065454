#include "tank_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <cmath>

#include "pause_badge.h"
#include "tank_panel.h"
#include "ui_tank_window.h"
#include "window_fonts.h"

TTankWindow::TTankWindow(QWidget* parent)
    : QWidget(parent),
      Components(std::make_unique<Ui::TTankWindow>()),
      Menu(new QMenu(this)),
      PauseBadge(nullptr),
      ZoomIn(new QAction(this)),
      ZoomOut(new QAction(this)),
      ZoomReset(new QAction(this)),
      SavePicture(new QAction(this)) {
    Components->setupUi(this);
    PauseBadge = new TPauseBadge(this);
    // A thin caption bar and no buttons: the tank only moves and resizes, and closes with the
    // control window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAcceptDrops(true);
    // The window definition's size is the tank's at the design resolution.
    const double Scale = logicalDpiY() / kDesignDpi;
    const auto Scaled = [Scale](int Pixels) {
        return static_cast<int>(std::lround(Pixels * Scale));
    };
    // No larger than the screen has room for.
    QSize Wanted(Scaled(width()), Scaled(height()));
    if (const QScreen* Screen = screen()) {
        Wanted = Wanted.boundedTo(Screen->availableGeometry().size() -
                                  (frameGeometry().size() - size()));
    }
    resize(Wanted);
    tankPanel()->setTankFont(TahomaFont(Scaled(kDesignFontPixels)));
    move(0, 0);
    ZoomIn->setText(tr("&Larger Labels"));
    ZoomIn->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ZoomOut->setText(tr("S&maller Labels"));
    ZoomOut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ZoomReset->setText(tr("Normal Label Si&ze"));
    ZoomReset->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    for (QAction* Zoom : zoomActions()) {
        Zoom->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(ZoomIn, &QAction::triggered, this, [this] { setZoom(tankPanel()->zoom() + 1); });
    connect(ZoomOut, &QAction::triggered, this, [this] { setZoom(tankPanel()->zoom() - 1); });
    connect(ZoomReset, &QAction::triggered, this, [this] { setZoom(1); });
    SavePicture->setText(tr("Save Tank P&icture..."));
    connect(SavePicture, &QAction::triggered, this, &TTankWindow::saveTankPictureAs);
    tankPanel()->setZoom(QSettings().value(QStringLiteral("tank/labelZoom"), 1).toInt());
    show();
}

QString TTankWindow::saveTankPicture(const QString& Path) const {
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || !tankPanel()->grab().save(&File, "PNG") ||
        !File.commit()) {
        return File.errorString();
    }
    return {};
}

void TTankWindow::saveTankPictureAs() {
    const QString Path = QFileDialog::getSaveFileName(
        this, tr("Save tank picture"), QDir::home().filePath(QStringLiteral("kelvor-tank.png")),
        tr("PNG image (*.png)"));
    if (Path.isEmpty()) {
        return;
    }
    if (const QString Error = saveTankPicture(Path); !Error.isEmpty()) {
        QMessageBox::warning(this, tr("Save tank picture"),
                             tr("Cannot save %1: %2").arg(QDir::toNativeSeparators(Path), Error));
    }
}

void TTankWindow::setZoom(int Factor) {
    tankPanel()->setZoom(Factor);
    QSettings().setValue(QStringLiteral("tank/labelZoom"), tankPanel()->zoom());
    emit zoomChanged(tankPanel()->zoom());
}

TTankWindow::~TTankWindow() = default;

TTankPanel* TTankWindow::tankPanel() const {
    return Components->tankPanel;
}

void TTankWindow::setMenuActions(const QList<QAction*>& Actions) {
    for (QAction* Previous : Menu->actions()) {
        removeAction(Previous);
    }
    Menu->clear();
    for (QAction* Entry : Actions) {
        if (Entry == nullptr) {
            Menu->addSeparator();
            continue;
        }
        Menu->addAction(Entry);
        // On the window too, so that the shortcut works without the menu.
        addAction(Entry);
    }
}

void TTankWindow::showPaused(bool Paused, const QString& Hint) {
    setWindowTitle(Paused ? tr("Kelvor Tank (paused)") : tr("Kelvor Tank"));
    PauseBadge->setText(Hint);
    PauseBadge->setVisible(Paused);
    PauseBadge->placeOver(tankPanel()->geometry());
}

void TTankWindow::closeEvent(QCloseEvent* Event) {
    // Some window managers draw a close button the window did not ask for. A close from
    // there would leave the simulation running with nothing to show it, so only the program
    // itself closes the tank, when it ends.
    if (Event->spontaneous()) {
        Event->ignore();
        return;
    }
    QWidget::closeEvent(Event);
}

void TTankWindow::contextMenuEvent(QContextMenuEvent* Event) {
    if (Menu->isEmpty()) {
        return;
    }
    // From the Menu key the menu opens near the tank's top-left corner, not wherever the mouse
    // happens to be.
    const QPoint At =
        Event->reason() == QContextMenuEvent::Mouse
            ? Event->globalPos()
            : tankPanel()->mapToGlobal(QPoint(tankPanel()->width() / 8, tankPanel()->height() / 8));
    Menu->popup(At);
}

namespace {

// The one local file a drag carries, or nothing.
QString DroppedFile(const QMimeData* Data) {
    if (Data == nullptr || Data->urls().size() != 1 || !Data->urls().constFirst().isLocalFile()) {
        return {};
    }
    return Data->urls().constFirst().toLocalFile();
}

}  // namespace

void TTankWindow::dragEnterEvent(QDragEnterEvent* Event) {
    if (!DroppedFile(Event->mimeData()).isEmpty()) {
        Event->acceptProposedAction();
    }
}

void TTankWindow::dropEvent(QDropEvent* Event) {
    const QString Path = DroppedFile(Event->mimeData());
    if (!Path.isEmpty()) {
        Event->acceptProposedAction();
        emit runFileDropped(Path);
    }
}

void TTankWindow::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    PauseBadge->placeOver(tankPanel()->geometry());
}
