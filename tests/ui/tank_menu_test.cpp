/*
 * Drives the tank window's context menu, its shortcuts and its close button with synthetic Qt
 * events, and checks what the menu lists and what its commands do to the host and the simulation.
 * Mouse and menu-key requests go straight to the tank panel, while shortcut keys go to the window
 * handle, so that Qt's own shortcut and focus handling decides where they land. That depends on
 * which window is active, so the tests that press keys activate the tank first.
 */
#include <gtest/gtest.h>

#include <QtTest/qtestspontaneevent.h>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>

#include "program_fixture.h"
#include "tank_panel.h"

namespace {

using TankMenu = ProgramTest;

// The entries of the tank's menu as the user reads them: text, and the shortcut shown.
std::vector<std::pair<QString, QString>> Entries(const QMenu& Menu) {
    std::vector<std::pair<QString, QString>> Shown;
    // A separator has no text of its own, so "--" stands for it and its place in the order is
    // compared too.
    for (const QAction* A : Menu.actions())
        Shown.emplace_back(A->isSeparator() ? QStringLiteral("--") : A->text(),
                           A->shortcut().toString());
    return Shown;
}

// Keys reach shortcuts only in the active window, and activation may arrive late, hence the wait.
// A failed ASSERT leaves just this helper: the calling test carries on with the failure recorded.
void ActivateTank(TTankWindow& Tank) {
    Tank.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Tank));
}

TEST_F(TankMenu, ListsItsCommandsWithTheirShortcuts) {
    // The whole list is compared, so an entry added, dropped or moved fails here. The ampersand
    // marks the mnemonic letter, the e in "Pr&esets". In "Ctrl++" the second plus is the key.
    EXPECT_EQ(Entries(*TankWindow().contextMenu()),
              (std::vector<std::pair<QString, QString>>{{"&Pause", "Space"},
                                                        {"&Step One Cycle", "S"},
                                                        {"--", ""},
                                                        {"&New Run...", "Ctrl+N"},
                                                        {"Pr&esets", ""},
                                                        {"&Open Run...", "Ctrl+O"},
                                                        {"Sa&ve Run...", "Ctrl+S"},
                                                        {"Save Tank P&icture...", ""},
                                                        {"Save S&tatistics...", ""},
                                                        {"--", ""},
                                                        {"Live &Chart", "C"},
                                                        {"&Larger Labels", "Ctrl++"},
                                                        {"S&maller Labels", "Ctrl+-"},
                                                        {"Normal Label Si&ze", "Ctrl+0"},
                                                        {"Read-outs &Grow with Labels", ""},
                                                        {"--", ""},
                                                        {"How It &Works", "F1"},
                                                        {"&About Kelvor", ""}}));
}

TEST_F(TankMenu, NothingOfItIsOnAtStart) {
    EXPECT_FALSE(Host().isPaused());
    EXPECT_EQ(TankWindow().windowTitle(), "Kelvor Tank");
    EXPECT_FALSE(TankWindow().contextMenu()->isVisible());
    // Null, not merely hidden: neither window exists until it is asked for.
    EXPECT_EQ(Program->Help.helpPage(), nullptr);
    EXPECT_EQ(Program->Help.aboutBox(), nullptr);
    // findChildren descends to every depth, so a nested widget that shows itself at start is
    // caught as well, and the message names its class.
    for (const QWidget* W : TankWindow().findChildren<QWidget*>())
        EXPECT_TRUE(W == TankWindow().tankPanel() || !W->isVisible())
            << W->metaObject()->className();
}

TEST_F(TankMenu, ARightClickOnTheTankOpensIt) {
    TTankPanel* Tank = TankWindow().tankPanel();
    const QPoint At(40, 30);
    QContextMenuEvent Click(QContextMenuEvent::Mouse, At, Tank->mapToGlobal(At));
    QCoreApplication::sendEvent(Tank, &Click);
    QMenu* Menu = TankWindow().contextMenu();
    // sendEvent has already returned here, so the handler must open the menu without waiting for a
    // choice, as QMenu::exec() would.
    ASSERT_TRUE(Menu->isVisible());
    EXPECT_EQ(Menu->pos(), Tank->mapToGlobal(At));
    Menu->close();
}

TEST_F(TankMenu, TheMenuKeyOpensIt) {
    // The desktop turns the Menu key into a context menu request from the keyboard, at
    // wherever the mouse happens to be: far off the tank, say.
    ActivateTank(TankWindow());
    TTankPanel* Tank = TankWindow().tankPanel();
    QContextMenuEvent Key(QContextMenuEvent::Keyboard, QPoint(-500, -500), QPoint(-500, -500));
    QCoreApplication::sendEvent(Tank, &Key);
    QMenu* Menu = TankWindow().contextMenu();
    ASSERT_TRUE(Menu->isVisible());
    // The event's own position lies outside the panel, so the menu can pass only by being placed
    // from the panel's geometry.
    EXPECT_TRUE(QRect(Tank->mapToGlobal(QPoint(0, 0)), Tank->size()).contains(Menu->pos()));
    // Picking an entry from the keyboard runs it.
    QTest::keyClick(Menu, Qt::Key_Down);
    // Down in a freshly opened menu selects its first entry, Pause, so Return must both close the
    // menu and pause the host.
    QTest::keyClick(Menu, Qt::Key_Return);
    EXPECT_FALSE(Menu->isVisible());
    EXPECT_TRUE(Host().isPaused());
}

TEST_F(TankMenu, SpacePausesAndResumesAndSStepsOnTheTankOnly) {
    ActivateTank(TankWindow());
    QTest::keyClick(TankWindow().windowHandle(), Qt::Key_Space);
    ASSERT_TRUE(Host().isPaused());
    // While paused, cycles come from S alone: two presses make exactly 2.
    QTest::keyClick(TankWindow().windowHandle(), Qt::Key_S);
    QTest::keyClick(TankWindow().windowHandle(), Qt::Key_S);
    EXPECT_EQ(Sim().Cycles(), 2);
    EXPECT_EQ(Text("cyclesEdit"), "2");
    QTest::keyClick(TankWindow().windowHandle(), Qt::Key_Space);
    EXPECT_FALSE(Host().isPaused());
    // Resuming may set the clock going, and a timed tick would spoil the count of 2 that is
    // compared again below.
    Host().clock()->stop();

    // In the control window the same keys are typing.
    ControlWindow().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ControlWindow()));
    TLabeledEdit* Target = Edit("targetEdit");
    Target->setFocus();
    // Moves the cursor behind the text without selecting, so the keys append instead of replacing
    // what is there.
    Target->end(false);
    QTest::keyClick(ControlWindow().windowHandle(), Qt::Key_Space);
    QTest::keyClick(ControlWindow().windowHandle(), Qt::Key_S, Qt::NoModifier);
    EXPECT_FALSE(Host().isPaused());
    EXPECT_EQ(Sim().Cycles(), 2);
    // The space and the s land behind "Zuppel was wrong.", and the simulation has the new target
    // without Enter being pressed.
    EXPECT_EQ(Sim().Target(), "Zuppel was wrong. s");
}

TEST_F(TankMenu, TheTankRefusesToBeClosedOnItsOwn) {
    // As a window manager's close button or Alt+F4 would ask.
    QCloseEvent Request;
    // Qt marks events from the window system as spontaneous, which is how a close asked for by the
    // user differs from one made by calling close().
    QSpontaneKeyEvent::setSpontaneous(&Request);
    // Delivered with notify() because sendEvent() would clear the spontaneous flag just set.
    QCoreApplication::instance()->notify(&TankWindow(), &Request);
    // A close event starts out accepted, so this holds only if the window ignored it.
    EXPECT_FALSE(Request.isAccepted());
    EXPECT_TRUE(TankWindow().isVisible());
    // The simulation goes on and the tank still shows it.
    Ticks(2);
    EXPECT_FALSE(TankWindow().tankPanel()->grab().isNull());
    EXPECT_TRUE(TankWindow().isVisible());
}

}  // namespace
