/*
 * Checks the help a user can reach: the about box, the page that F1 opens, and the tool tips of
 * the control window. The tests trigger an action or press a key and then ask Program->Help for
 * the box or page that came of it. Texts are searched for key words instead of being compared
 * whole, so they can be reworded as long as those words stay.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTextBrowser>

#include "kelvor/version.h"
#include "program_fixture.h"

namespace {

using Help = ProgramTest;

TEST_F(Help, TheAboutBoxNamesTheProgramItsVersionAndLicence) {
    Program->Help.aboutAction()->trigger();
    TAboutBox* Box = Program->Help.aboutBox();
    ASSERT_NE(Box, nullptr);
    EXPECT_TRUE(Box->isVisible());
    EXPECT_EQ(Box->windowTitle(), "About Kelvor");
    const QString Shown = Box->text();
    EXPECT_TRUE(Shown.contains(QStringLiteral("Kelvor " KELVOR_VERSION))) << Shown.toStdString();
    EXPECT_TRUE(Shown.contains("MIT"));
    EXPECT_TRUE(Shown.contains("The Kelvor authors"));
    // The paragraph on what goes on covers each part of it.
    for (const char* Word : {"fitness", "food", "splits", "die", "plague", "target's length"})
        EXPECT_TRUE(Shown.contains(Word, Qt::CaseInsensitive)) << Word;
    // Asked for again, the same box comes to the front.
    Box->close();
    // Box is used again after close(), so closing may only hide the box; deleting it would leave
    // the pointer dangling.
    Program->Help.aboutAction()->trigger();
    EXPECT_EQ(Program->Help.aboutBox(), Box);
    EXPECT_TRUE(Box->isVisible());
    // It does not hold the program open when the control window closes.
    EXPECT_FALSE(Box->testAttribute(Qt::WA_QuitOnClose));
    // Nor the clock: the run goes on behind it.
    Ticks(1);
    // The tick comes while the box is open, and the count of 1 shows that it was not held back.
    EXPECT_EQ(Text("cyclesEdit"), "1");
}

TEST_F(Help, F1FromEitherWindowOpensHowItWorks) {
    // The casts give both windows the one type that the braced list needs.
    for (QWidget* Window :
         {static_cast<QWidget*>(&ControlWindow()), static_cast<QWidget*>(&TankWindow())}) {
        // The page opened from the first window is closed, so that its being visible in the second
        // round is the work of that round's F1.
        if (THelpPage* Open = Program->Help.helpPage())
            Open->close();
        Window->activateWindow();
        // A window's shortcuts act only while it is active, so the key has to wait for activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window));
        QTest::keyClick(Window->windowHandle(), Qt::Key_F1);
        THelpPage* Page = Program->Help.helpPage();
        ASSERT_NE(Page, nullptr) << Window->windowTitle().toStdString();
        EXPECT_TRUE(Page->isVisible()) << Window->windowTitle().toStdString();
    }
    // Plain text leaves out the markup, so only words the reader sees can match.
    const QString Page = Program->Help.helpPage()->browser()->toPlainText();
    for (const char* Word : {"Fitness", "Target", "Food", "Plague", "Births", "Deaths", "Space"})
        EXPECT_TRUE(Page.contains(Word)) << Word;
    EXPECT_FALSE(Program->Help.helpPage()->testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(Help, EveryControlAndReadOutOfTheControlWindowSaysWhatItMeans) {
    for (const char* Name : {"targetEdit", "aveFitnessEdit", "foodEdit", "populationEdit",
                             "birthsEdit", "cyclesEdit"}) {
        TLabeledEdit* E = Edit(Name);
        // More than 20 characters rules out a missing tip or one that just repeats a short label.
        EXPECT_GT(E->toolTip().size(), 20) << Name;
        // Label and field carry the same tip, so it shows over either.
        EXPECT_EQ(E->editLabel()->toolTip(), E->toolTip()) << Name;
    }
    EXPECT_TRUE(Edit("aveFitnessEdit")->toolTip().contains("target's length"));
    EXPECT_TRUE(Edit("foodEdit")->toolTip().contains("80"));
    EXPECT_TRUE(
        ControlWindow().findChild<QPushButton*>("plagueButton")->toolTip().contains("five newest"));
}

}  // namespace
