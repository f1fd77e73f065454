#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <optional>

#include "critter_inspector.h"
#include "model/alignment.h"
#include "model/fixed_format.h"
#include "model/label_hit.h"
#include "program.h"
#include "program_fixture.h"
#include "tank_panel.h"

namespace {

// The inspector as the program wires it: a click on a label in the tank opens it on that
// critter, and it follows the critter over the ticks until it dies.
class Inspector : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Tank = Program->TankWindow.tankPanel();
    }

    const kelvor::TPop& Pop() { return Sim().Pop(); }
    TInspectorWindow& Window() { return Program->Inspector.window(); }
    QString Shown(const char* Name) { return Window().findChild<QLabel*>(Name)->text(); }
    QString Descent() { return Window().findChild<QPlainTextEdit*>("mmDescent")->toPlainText(); }
    bool SaysItDied() {
        const QLabel* Status = Window().findChild<QLabel*>("lbStatus");
        return Status->isVisible() && Status->text() == "This critter has died.";
    }
    void GrowTo(size_t Count) {
        Program->ControlWindow.findChild<QLineEdit*>("foodEdit")->setText("2000");
        for (int I = 0; I < 400 && Pop().Count() < Count; ++I)
            Ticks(1);
        ASSERT_GE(Pop().Count(), Count);
    }
    QPoint Centre(size_t Index) {
        const kelvor::TCritterLabel& L = Pop().Items(Index).Label;
        return {L.Left + L.Width / 2, L.Top + L.Height / 2};
    }
    // The newest critter outside the five newest whose label shows at its centre, so that a
    // plague kills it.
    std::optional<size_t> ClickableOlderCritter() {
        for (size_t I = Pop().Count() - 5; I-- > 0;) {
            const QPoint At = Centre(I);
            if (kelvor::TopmostLabelAt(Pop(), At.x(), At.y(), Tank->width(), Tank->height()) == I)
                return I;
        }
        return std::nullopt;
    }
    void ExpectShows(size_t Index) {
        const kelvor::TCritter& C = Pop().Items(Index);
        EXPECT_EQ(Shown("lbIndex"), QString::number(Index));
        EXPECT_EQ(Shown("lbGenome"), "\"" + QString::fromLatin1(C.Genome.Str()) + "\"");
        EXPECT_EQ(Shown("lbAge"), QString::number(C.Age));
        EXPECT_EQ(Shown("lbEnergy"), QString::fromStdString(kelvor::FormatFixed2(C.Energy)));
        EXPECT_EQ(Shown("lbFitness"), QString::fromStdString(kelvor::FormatFixed2(C.Fitness)) +
                                          " against \"" + QString::fromLatin1(Sim().Target()) +
                                          "\"");
        const QColor Colour(C.Label.Font.Color & 0xFF, (C.Label.Font.Color >> 8) & 0xFF,
                            (C.Label.Font.Color >> 16) & 0xFF);
        EXPECT_EQ(Shown("lbColour"), Colour.name().toUpper());
        EXPECT_EQ(Window().findChild<QLabel*>("lbSwatch")->palette().color(QPalette::Window),
                  Colour);
    }

    TTankPanel* Tank = nullptr;
};

TEST_F(Inspector, AClickOnALabelFollowsThatCritterUntilItDies) {
    ASSERT_NO_FATAL_FAILURE(GrowTo(40));
    const std::optional<size_t> Clicked = ClickableOlderCritter();
    ASSERT_TRUE(Clicked);
    const uint64_t GenomeKey = Pop().Items(*Clicked).Genome.Key();
    int32_t Age = Pop().Items(*Clicked).Age;
    QTest::mouseClick(Tank, Qt::LeftButton, {}, Centre(*Clicked));
    ASSERT_TRUE(Window().isVisible());
    EXPECT_FALSE(Window().isModal());
    EXPECT_TRUE(Window().followsACritter());
    EXPECT_EQ(Pop().Followed(), Clicked);
    ExpectShows(*Clicked);
    EXPECT_FALSE(SaysItDied());

    // Older critters die and its index falls; the window follows it there, a cycle older each
    // cycle and with the genome it was born with.
    bool IndexFell = false;
    for (int I = 0; I < 30 && !IndexFell; ++I) {
        Ticks(1);
        const std::optional<size_t> Now = Pop().Followed();
        ASSERT_TRUE(Now) << "it died before any older critter did";
        ASSERT_EQ(Pop().Items(*Now).Age, ++Age);
        ASSERT_EQ(Pop().Items(*Now).Genome.Key(), GenomeKey);
        ExpectShows(*Now);
        IndexFell = *Now < *Clicked;
    }
    EXPECT_TRUE(IndexFell);

    const QString LastIndex = Shown("lbIndex");
    const QString LastGenome = Shown("lbGenome");
    const QString LastDescent = Descent();
    ASSERT_GT(Pop().Count() - *Pop().Followed(), 5u);
    QTest::mouseClick(Program->ControlWindow.findChild<QPushButton*>("plagueButton"),
                      Qt::LeftButton);
    ASSERT_EQ(Pop().Followed(), std::nullopt);
    EXPECT_TRUE(SaysItDied());
    EXPECT_TRUE(Window().followedCritterDied());
    // It keeps what it showed, cycles later too.
    Ticks(3);
    EXPECT_TRUE(SaysItDied());
    EXPECT_EQ(Shown("lbIndex"), LastIndex);
    EXPECT_EQ(Shown("lbGenome"), LastGenome);
    EXPECT_EQ(Descent(), LastDescent);
}

TEST_F(Inspector, TheLineOfDescentRunsFromTheSeedAlignedAgainstTheCurrentTarget) {
    ASSERT_NO_FATAL_FAILURE(GrowTo(150));
    // The critter with the longest line, so that there are mutations to show.
    size_t Deepest = 0;
    size_t Depth = 0;
    for (size_t I = 0; I < Pop().Count(); ++I) {
        const size_t D = Sim().Ancestry()->Descent(Pop().Items(I).Genome).size();
        if (D > Depth) {
            Deepest = I;
            Depth = D;
        }
    }
    ASSERT_GE(Depth, 2u);
    Program->Inspector.inspectCritter(Deepest);
    const auto Expected = [&] {
        const auto Line = Sim().Ancestry()->Descent(Pop().Items(Deepest).Genome);
        QStringList Marks;
        for (const kelvor::TLineage::TAncestor& Node : Line) {
            Marks << QString::fromLatin1(kelvor::Align(Node.Genome, Sim().Target()).Marks);
        }
        return Marks;
    };
    const auto MarksShown = [&] {
        QStringList Marks;
        const QStringList Lines = Descent().split('\n');
        for (int L = 0; L + 1 < Lines.size(); ++L) {
            if (Lines[L].startsWith("    target  "))
                Marks << Lines[L + 1].mid(12);
        }
        return Marks;
    };
    EXPECT_TRUE(Descent().startsWith(QString::number(Depth) + " genomes from the seed"));
    EXPECT_TRUE(Descent().contains("cycle 0  fitness 1.00  edits 16  \"a\""))
        << Descent().toStdString();
    EXPECT_EQ(MarksShown(), Expected());

    // While paused a new target rescores the critter and realigns its line at once, with no
    // cycle to wait for; running, the next tick would show it.
    Program->Host.setPaused(true);
    QLineEdit* Target = Program->ControlWindow.findChild<QLineEdit*>("targetEdit");
    Target->setText("abc");
    ASSERT_EQ(Sim().Target(), "abc");
    ExpectShows(Deepest);
    EXPECT_TRUE(Descent().contains("against \"abc\"")) << Descent().toStdString();
    EXPECT_TRUE(Descent().contains("cycle 0  fitness 1.00  edits 2  \"a\""))
        << Descent().toStdString();
    EXPECT_EQ(MarksShown(), Expected());
}

TEST_F(Inspector, OpenWaterAndOtherButtonsOpenNothing) {
    ASSERT_NO_FATAL_FAILURE(GrowTo(5));
    // A point no label covers: every label's box is left of it or above it, or past it.
    QPoint Water(-1, -1);
    for (int Y = 0; Y < Tank->height() && Water.x() < 0; Y += 3) {
        for (int X = 0; X < Tank->width(); X += 3) {
            if (!kelvor::TopmostLabelAt(Pop(), X, Y, Tank->width(), Tank->height())) {
                Water = {X, Y};
                break;
            }
        }
    }
    ASSERT_GE(Water.x(), 0);
    QTest::mouseClick(Tank, Qt::LeftButton, {}, Water);
    EXPECT_FALSE(Window().isVisible());
    QTest::mouseClick(Tank, Qt::RightButton, {}, Centre(Pop().Count() - 1));
    EXPECT_FALSE(Window().isVisible());
    Program->Inspector.inspectCritter(Pop().Count());  // past the end
    EXPECT_FALSE(Window().isVisible());
    EXPECT_FALSE(Window().followsACritter());
    QTest::mouseClick(Tank, Qt::LeftButton, {}, Centre(Pop().Count() - 1));
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Pop().Followed(), Pop().Count() - 1);
}

}  // namespace
