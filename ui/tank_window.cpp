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

TForm2::TForm2(QWidget* parent)
    : QWidget(parent),
      Components(std::make_unique<Ui::TForm2>()),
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
    Tank()->setTankFont(TahomaFont(Scaled(kDesignFontPixels)));
    move(0, 0);
    show();
}

TForm2::~TForm2() = default;

TTankPanel* TForm2::Tank() const {
    return Components->Tank;
}

void TForm2::setMenuActions(const QList<QAction*>& Actions) {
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

void TForm2::showPaused(bool Paused, const QString& Hint) {
    setWindowTitle(Paused ? tr("Kelvor Tank (paused)") : tr("Kelvor Tank"));
    PauseBadge->setText(Hint);
    PauseBadge->setVisible(Paused);
    PauseBadge->placeOver(Tank()->geometry());
}

void TForm2::closeEvent(QCloseEvent* Event) {
    // Some window managers draw a close button the window did not ask for. A close from
    // there would leave the simulation running with nothing to show it, so only the program
    // itself closes the tank, when it ends.
    if (Event->spontaneous()) {
        Event->ignore();
        return;
    }
    QWidget::closeEvent(Event);
}

void TForm2::contextMenuEvent(QContextMenuEvent* Event) {
    if (Menu->isEmpty()) {
        return;
    }
    // From the Menu key the menu opens near the tank's top-left corner, not wherever the mouse
    // happens to be.
    const QPoint At = Event->reason() == QContextMenuEvent::Mouse
                          ? Event->globalPos()
                          : Tank()->mapToGlobal(QPoint(Tank()->width() / 8, Tank()->height() / 8));
    Menu->popup(At);
}

void TForm2::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    PauseBadge->placeOver(Tank()->geometry());
}
