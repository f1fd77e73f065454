#include "tank_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <cmath>

#include "pause_badge.h"
#include "tank_panel.h"
#include "ui_tank_window.h"
#include "window_fonts.h"

TTankWindow::TTankWindow(QWidget* parent)
    : QWidget(parent),
      Components(std::make_unique<Ui::TTankWindow>()),
      Menu(new QMenu(this)),
      PauseBadge(nullptr) {
    Components->setupUi(this);
    PauseBadge = new TPauseBadge(this);
    // A thin caption bar and no buttons: the tank only moves and resizes, and closes with the
    // control window.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window definition's size is the tank's at the design resolution.
    const double Scale = logicalDpiY() / kDesignDpi;
    const auto Scaled = [Scale](int Pixels) {
        return static_cast<int>(std::lround(Pixels * Scale));
    };
    resize(Scaled(width()), Scaled(height()));
    tankPanel()->setTankFont(TahomaFont(Scaled(kDesignFontPixels)));
    move(0, 0);
    show();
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

void TTankWindow::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    PauseBadge->placeOver(tankPanel()->geometry());
}
