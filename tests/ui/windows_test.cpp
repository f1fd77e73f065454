/*
 * Checks the control window and the tank window against the simulation behind them. The tests
 * type, paste, click or resize, then compare the model's state, the read-outs and the painted
 * pixels. A typed edit is expected in what Sim() returns straight away, while the read-outs wait
 * for a tick, so tests of a read-out run Ticks first. The painting tests render once with
 * EveryLabel set as the reference and demand identical pixels from the other paths. Where they
 * place labels by hand, they do so after the last tick, since a tick may move them.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kelvor_application.h"
#include "labeled_edit.h"
#include "model/fitness.h"
#include "model/food_text.h"
#include "program.h"
#include "program_fixture.h"
#include "tank_panel.h"

namespace {

// The program as started: the control window first, then the tank window, then the seed
// critter and the clock. Ticks are driven by calling the tick handler.
class Windows : public ProgramTest {
protected:
    // The default locale belongs to the whole process, so a test that sets another one would
    // change the number format for the tests after it.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Raises the food supply and ticks until Count critters live, giving up after 400 ticks.
    // GrowTo(20) types 2000 and GrowTo(3000) types 6000, so the supply is at least twice the
    // number wanted. The typed supply stays in force after the helper returns.
    void GrowTo(size_t Count) {
        Retype("foodEdit", QString::number(std::max<size_t>(2000, 2 * Count)));
        for (int I = 0; I < 400 && Sim().Pop().Count() < Count; ++I)
            Ticks(1);
        // Tells a population that grew too slowly from a failure in what the test is really about.
        // It ends this helper alone, not the calling test.
        ASSERT_GE(Sim().Pop().Count(), Count);
    }
};

TEST_F(Windows, StartUpPlantsTheSeedAndStartsTheClock) {
    // Stops the test here if the population is empty, because the next line takes a reference to
    // its first critter.
    ASSERT_EQ(Sim().Pop().Count(), 1u);
    const kelvor::TCritter& Seed = Sim().Pop().Items(0);
    EXPECT_EQ(Seed.Genome, "a");
    EXPECT_EQ(Seed.Energy, 2.5);
    // The target has 17 characters and one of them is an "a", so the seed is 16 insertions away:
    // 17 - 16 = 1.
    EXPECT_EQ(Seed.Fitness, 1.0);
    EXPECT_EQ(Seed.Age, 0);
    EXPECT_EQ(Sim().Target(), "Zuppel was wrong.");
    EXPECT_EQ(Sim().Food(), 80);
    EXPECT_EQ(Sim().Cycles(), 0);
    EXPECT_EQ(Program->Host.clock()->interval(), 100);
    EXPECT_EQ(ControlWindow().windowTitle(), "Kelvor");
    EXPECT_EQ(TankWindow().windowTitle(), "Kelvor Tank");
    // Both windows carry the program's icon, drawn from its picture.
    EXPECT_FALSE(ControlWindow().windowIcon().pixmap(32).isNull());
    EXPECT_FALSE(TankWindow().windowIcon().pixmap(32).isNull());
    // The designed 197 x 195 of the edits and the plague, and below them the run's own controls.
    EXPECT_EQ(ControlWindow().size(), QSize(197, 318));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(ControlWindow().minimumSize(), ControlWindow().maximumSize());
    EXPECT_EQ(Text("targetEdit"), "Zuppel was wrong.");
    EXPECT_EQ(Text("foodEdit"), "80");
    // Nothing has been counted before the first tick, so the read-outs start blank rather than at
    // zero.
    for (const char* ReadOut : {"aveFitnessEdit", "populationEdit", "birthsEdit", "cyclesEdit"}) {
        EXPECT_TRUE(Text(ReadOut).isEmpty()) << ReadOut;
        EXPECT_TRUE(Edit(ReadOut)->isReadOnly()) << ReadOut;
    }
    EXPECT_EQ(Edit("populationEdit")->editLabel()->text(), "Population");
    // QRect::bottom() is the last row inside the label, so + 1 gives the first row below it and +
    // 3 the gap before the edit.
    EXPECT_EQ(Edit("populationEdit")->editLabel()->geometry().bottom() + 1 + 3,
              Edit("populationEdit")->y());
    EXPECT_EQ(ControlWindow().findChild<QPushButton*>("plagueButton")->text(), "&Plague");
    // The seed's label sits on the tank with its extent in the critter font.
    const QFont LabelFont = TankWindow().tankPanel()->labelFont(Seed.Label.Font);
    EXPECT_TRUE(LabelFont.bold());
    EXPECT_EQ(LabelFont.pointSize(), 10);
    // The model's label width has to agree with the font the panel paints in, or the text would be
    // cut off or leave a gap.
    EXPECT_EQ(Seed.Label.Width, QFontMetrics(LabelFont).horizontalAdvance("a"));
}

TEST_F(Windows, TabOrderFollowsTheWindowDefinition) {
    std::vector<QString> Order;
    QWidget* W = Edit("targetEdit");
    for (int I = 0; I < 7; ++I, W = W->nextInFocusChain()) {
        // The focus chain links every widget of the window, labels included. Those that take no
        // focus are passed over, so that Order holds just the seven stops a user reaches with Tab.
        while (W->focusPolicy() == Qt::NoFocus)
            W = W->nextInFocusChain();
        Order.push_back(W->objectName());
    }
    EXPECT_EQ(Order,
              (std::vector<QString>{"targetEdit", "aveFitnessEdit", "foodEdit", "populationEdit",
                                    "birthsEdit", "cyclesEdit", "plagueButton"}));
}

TEST_F(Windows, TheFirstTickFillsEveryReadOutButBirths) {
    Ticks(1);
    EXPECT_EQ(Text("cyclesEdit"), "1");
    EXPECT_EQ(Text("aveFitnessEdit"), "1.00");
    EXPECT_EQ(Text("populationEdit"), "1");
    EXPECT_TRUE(Text("birthsEdit").isEmpty());
    // Births come by chance and energy, not at a fixed cycle, so the test ticks until there is one
    // and then expects the read-out to match the model.
    while (Sim().Births() == 0)
        Ticks(1);
    EXPECT_EQ(Text("birthsEdit"), QString::number(Sim().Births()));
    EXPECT_EQ(Text("cyclesEdit"), QString::number(Sim().Cycles()));
}

TEST_F(Windows, TypingTheTargetRescoresEveryCritterAtOnce) {
    GrowTo(20);
    // The cursor goes to the end first, so that Backspace takes off the full stop and leaves 16
    // characters.
    QTest::keyClick(Edit("targetEdit"), Qt::Key_End);
    QTest::keyClick(Edit("targetEdit"), Qt::Key_Backspace);
    EXPECT_EQ(Sim().Target(), "Zuppel was wrong");
    for (const kelvor::TCritter& C : Sim().Pop().All()) {
        ASSERT_EQ(C.Fitness, kelvor::Fitness(C.Genome.View(), "Zuppel was wrong"));
    }
    // Pasting a character outside Latin-1 puts "?" in the target.
    Edit("targetEdit")->insert(QString::fromUtf8("\xE2\x82\xAC"));
    // The three bytes decode to a single character, hence one "?" and not three.
    EXPECT_EQ(Sim().Target(), "Zuppel was wrong?");
}

TEST_F(Windows, AnIdenticalRetypeDoesNotRescore) {
    Sim().Pop().Items(0).Fitness = 99.0;  // would be put right by any rescoring
    TLabeledEdit* Target = Edit("targetEdit");
    // Selecting the last character and typing the same one over it is a real edit whose resulting
    // text is unchanged.
    Target->setSelection(Target->text().size() - 1, 1);
    QTest::keyClicks(Target, ".");
    EXPECT_EQ(Target->text(), "Zuppel was wrong.");
    ControlWindow().onTargetChanged();  // as the edit's change event would, with the same text
    EXPECT_EQ(Sim().Pop().Items(0).Fitness, 99.0);
    QTest::keyClicks(Target, "!");
    // The control for the checks above: a text that does differ replaces the planted 99. The
    // target is now 18 long and 17 edits away from "a", which gives 1 again.
    EXPECT_EQ(Sim().Pop().Items(0).Fitness, 1.0);
}

TEST_F(Windows, ClearingTheTargetScoresMinusTheGenomesLength) {
    GrowTo(10);
    Retype("targetEdit", "");
    EXPECT_EQ(Sim().Target(), "");
    for (const kelvor::TCritter& C : Sim().Pop().All()) {
        // Against an empty target every letter must be deleted, so a genome of three letters
        // scores 0 - 3 = -3.
        ASSERT_EQ(C.Fitness, -static_cast<double>(C.Genome.Length()));
    }
}

TEST_F(Windows, FoodTextsReachTheFoodAsTheEditReadsThem) {
    TLabeledEdit* Food = Edit("foodEdit");
    Retype("foodEdit", "");
    // An empty text falls back to the default supply of 80, as do the unreadable texts below.
    EXPECT_EQ(Sim().Food(), 80);
    std::vector<int32_t> Seen;
    // The supply follows each key and does not wait for the edit to be finished, so the partial
    // numbers 1 and 12 are seen on the way to 120.
    for (const char* Key : {"1", "2", "0"}) {
        QTest::keyClicks(Food, Key);
        Seen.push_back(Sim().Food());
    }
    EXPECT_EQ(Seen, (std::vector<int32_t>{1, 12, 120}));
    struct TCase {
        QString Text;
        int32_t Food;
    };
    // A leading space is accepted but a trailing one makes the text unreadable, and "$" marks
    // hexadecimal, so "$20" is 2 * 16 = 32. "0" shows that a supply of zero is kept and not taken
    // for a missing number.
    for (const TCase& C : {TCase{"abc", 80}, TCase{"-10", -10}, TCase{" 42", 42}, TCase{"42 ", 80},
                           TCase{"$20", 32}, TCase{"0", 0}}) {
        Retype("foodEdit", C.Text);
        EXPECT_EQ(Sim().Food(), C.Food) << C.Text.toStdString();
        EXPECT_EQ(Food->text(), C.Text);  // the edit keeps what was typed
    }
}

TEST_F(Windows, APlagueClickKeepsTheFiveNewest) {
    GrowTo(30);
    const size_t Count = Sim().Pop().Count();
    // New critters are added at the end, so the last five are the newest. Their label positions
    // serve to recognise them afterwards, when their indices have become 0 to 4.
    std::vector<std::pair<int32_t, int32_t>> Newest;
    for (size_t I = Count - 5; I < Count; ++I) {
        Newest.push_back({Sim().Pop().Items(I).Label.Left, Sim().Pop().Items(I).Label.Top});
    }
    QTest::mouseClick(ControlWindow().findChild<QPushButton*>("plagueButton"), Qt::LeftButton);
    ASSERT_EQ(Sim().Pop().Count(), 5u);
    for (size_t I = 0; I < 5; ++I) {
        EXPECT_EQ(Sim().Pop().Items(I).Label.Left, Newest[I].first);
        EXPECT_EQ(Sim().Pop().Items(I).Label.Top, Newest[I].second);
    }
    // The read-outs wait for the next cycle.
    EXPECT_NE(Text("populationEdit"), "5");
}

TEST_F(Windows, FitnessReadOutUsesTheLocalesSeparator) {
    // The locale is changed before the tick because the read-out's text is made during it; a text
    // already shown would keep its old separator.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Ticks(1);
    EXPECT_EQ(Text("aveFitnessEdit"), "1,00");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Ticks(1);
    EXPECT_EQ(Text("aveFitnessEdit"), "1.00");
}

TEST_F(Windows, WhileMinimisedTheTitleCarriesTheAverage) {
    // The window's state is looked at in a tick, so each change of state is followed by one before
    // the title is read.
    ControlWindow().showMinimized();
    Ticks(1);
    EXPECT_EQ(ControlWindow().windowTitle(), "Kelvor 1.00");
    ControlWindow().showNormal();
    Ticks(1);
    EXPECT_EQ(ControlWindow().windowTitle(), "Kelvor");
}

TEST_F(Windows, ResizingTheTankResizesTheWorldAndMovesNoLabel) {
    GrowTo(20);
    std::vector<std::pair<int32_t, int32_t>> Before;
    for (const kelvor::TCritter& C : Sim().Pop().All())
        Before.push_back({C.Label.Left, C.Label.Top});
    TankWindow().resize(120, 80);
    // Lets the pending resize and layout events run, so that the panel and the world have their
    // new size before they are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(TankWindow().tankPanel()->tank().Width(), 120);
    EXPECT_EQ(TankWindow().tankPanel()->tank().Height(), 80);
    std::vector<std::pair<int32_t, int32_t>> After;
    for (const kelvor::TCritter& C : Sim().Pop().All())
        After.push_back({C.Label.Left, C.Label.Top});
    EXPECT_EQ(Before, After);
    // From then on critters outside are turned back, by at most five pixels a cycle.
    Ticks(1);
    for (const kelvor::TCritter& C : Sim().Pop().All()) {
        // Tops grow downwards, so these critters lie below the new floor, and a DY of zero or less
        // means they do not sink further. Critters in their first cycle are left out.
        if (C.Age > 1 && C.Label.Top > 80) {
            EXPECT_LE(C.DY, 0);
        }
    }
}

TEST_F(Windows, TheTankPaintsEachLabelInItsColourOnNavy) {
    Ticks(1);
    // Copied after the tick, so that it holds the position the panel paints at.
    const kelvor::TCritterLabel L = Sim().Pop().Items(0).Label;
    const QImage Picture = TankWindow().tankPanel()->grab().toImage();
    const QColor Navy(0, 0, 128);
    bool TextDrawn = false;
    for (int X = L.Left; X < L.Left + L.Width; ++X) {
        for (int Y = L.Top; Y < L.Top + L.Height; ++Y) {
            // Glyphs leave much of the label's box in the background colour, so a single pixel
            // that differs is enough.
            TextDrawn = TextDrawn || Picture.pixelColor(X, Y) != Navy;
        }
    }
    EXPECT_TRUE(TextDrawn);
    // A pixel just right of the label must still be background, which shows that the text stays
    // inside its extent.
    EXPECT_EQ(Picture.pixelColor(L.Left + L.Width + 3, L.Top), Navy);
}

// Throws out of a Qt event handler on a User event and handles other events as usual, so that just
// the event posted by the test raises the error.
class Thrower : public QObject {
public:
    bool event(QEvent* E) override {
        if (E->type() == QEvent::User)
            throw std::runtime_error("Range check error");
        return QObject::event(E);
    }
};

TEST_F(Windows, AnErrorInAHandlerIsReportedAndTheClockGoesOn) {
    // The cast holds because main builds a TKelvorApplication as the one application object.
    auto* App = static_cast<TKelvorApplication*>(QCoreApplication::instance());
    QStringList Reported;
    App->setErrorReporter([&](const QString& Message) { Reported << Message; });
    Thrower Target;
    // The event is allocated with new because postEvent takes ownership of it and deletes it after
    // delivery.
    QCoreApplication::postEvent(&Target, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(Reported, QStringList{"Range check error"});
    Ticks(1);
    EXPECT_EQ(Text("cyclesEdit"), "1");
}

}  // namespace

namespace {

// Compares the picture drawn without hidden labels to the one with every label, over two tank
// sizes, two scales and several splits into bands.
TEST_F(Windows, SkippingHiddenLabelsLeavesThePictureAsDrawingThemAll) {
    GrowTo(3000);
    TTankPanel* Tank = TankWindow().tankPanel();
    for (const QSize Size : {Tank->size(), QSize(150, 90)}) {
        TankWindow().resize(Size);  // the smaller tank leaves labels half outside
        QCoreApplication::processEvents();
        Ticks(1);
        for (const int Scale : {1, 2}) {
            QImage Plain, InOnePiece;
            Tank->renderTank(Plain, {.Scale = Scale, .EveryLabel = true});
            // The picture is measured in scaled pixels: a panel of 150 x 90 at scale 2 gives 300 x
            // 180.
            ASSERT_EQ(Plain.size(), Tank->size() * Scale);
            // Bands of a tile row each, of several, and fewer than there are threads.
            for (const int Bands : {1, 2, 3, 7, 100}) {
                QImage Fast;
                Tank->renderTank(Fast, {.Scale = Scale, .Bands = Bands});
                EXPECT_TRUE(Fast == Plain)
                    << "pictures differ at " << Size.width() << "x" << Size.height() << ", scale "
                    << Scale << ", " << Bands << " bands";
                // Without this bound, a renderer that skipped nothing would pass the comparison
                // too.
                EXPECT_LT(Tank->compositor().LabelsDrawn(), Sim().Pop().Count() / 2)
                    << "hidden labels were drawn";
            }
        }
    }
}

// The oldest labels flush with each wall and in each corner, where only such labels reach and
// the newer ones leave pixels open: shown zoomed, and repainted in part at an offset, the
// picture is still that of drawing every label.
TEST_F(Windows, LabelsFlushWithTheWallsShowZoomedAndInPart) {
    GrowTo(3000);
    Ticks(1);
    TTankPanel* Tank = TankWindow().tankPanel();
    for (const int Zoom : {1, 3}) {
        Tank->setZoom(Zoom);
        // Read after setZoom, so that the labels are placed by the walls of the tank as it is at
        // this zoom.
        const int W = Tank->tank().Width();
        const int H = Tank->tank().Height();
        for (size_t I = 0; I < 40; ++I) {
            kelvor::TCritterLabel& L = Sim().Pop().Items(I).Label;
            const int Along = static_cast<int>(I) * 16;
            // The first four places run along the left, right, top and bottom walls, the last four
            // are the corners. Forty labels give each place five. Label 9 takes place 1, flush
            // right, at a top of 9 * 16 = 144, wrapped to the tank's height.
            const int Place[][2] = {{0, Along % H},   {W - L.Width, Along % H},
                                    {Along % W, 0},   {Along % W, H - L.Height},
                                    {0, 0},           {W - L.Width, H - L.Height},
                                    {W - L.Width, 0}, {0, H - L.Height}};
            L.Left = Place[I % 8][0];
            L.Top = Place[I % 8][1];
        }
        QImage Plain;
        Tank->renderTank(Plain, {.Scale = Zoom, .EveryLabel = true});
        // Comparing QImages takes in their pixel format, so the grabbed picture is converted to
        // that of the reference.
        const QImage Screen = Tank->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(Screen == Plain.copy(Tank->rect())) << "zoom " << Zoom;
        // A repaint of part of the panel paints that part alone, at its offset.
        for (const QRect Part : {QRect(37, 21, 200, 100), QRect(0, 0, 70, Tank->height()),
                                 QRect(Tank->width() - 61, Tank->height() - 45, 61, 45)}) {
            QImage Shown(Part.size(), QImage::Format_RGB32);
            // Magenta stands out from the tank's picture, so a pixel the repaint misses makes the
            // comparison fail.
            Shown.fill(Qt::magenta);
            Tank->render(&Shown, QPoint(), QRegion(Part));
            EXPECT_TRUE(Shown == Plain.copy(Part))
                << "zoom " << Zoom << ", part at " << Part.x() << "," << Part.y();
            EXPECT_EQ(Tank->ownPictureBytes(), 0u);
        }
    }
}

// The newest labels cover a block of the tank and leave the rest open; older labels reach one
// to eight pixels past the block, where nothing newer covers them. Those must show, however
// close the full part of the tank comes to holding them.
TEST_F(Windows, OlderLabelsJustPastAFullBlockShow) {
    // The population is split by age: the newest half may tile the block, the labels down to a
    // quarter are hidden beneath it, and the oldest quarter peeps out past its right and lower
    // edges.
    GrowTo(3000);
    Ticks(1);
    const size_t N = Sim().Pop().Count();
    constexpr int kBlockWidth = 400;
    constexpr int kBlockHeight = 296;
    int X = 0;
    int Y = 0;
    size_t I = N;
    while (Y < kBlockHeight && I > N / 2) {
        kelvor::TCritterLabel& L = Sim().Pop().Items(--I).Label;
        // Pulls the last label of a row back inside the block. One 30 wide at X = 390 moves to 370
        // and ends flush at 400, overlapping its neighbour and leaving no gap.
        L.Left = std::max(0, std::min(X, kBlockWidth - L.Width));
        L.Top = std::min(Y, kBlockHeight - L.Height);
        X += std::max<int>(L.Width, 1);
        if (X >= kBlockWidth) {
            X = 0;
            Y += L.Height;
        }
    }
    ASSERT_GE(Y, kBlockHeight) << "too few labels to cover the block";
    // The labels between lie in the block, under the newest.
    while (I > N / 4) {
        kelvor::TCritterLabel& L = Sim().Pop().Items(--I).Label;
        L.Left = 0;
        L.Top = 0;
    }
    for (size_t Old = 0; Old < N / 4; ++Old) {
        kelvor::TCritterLabel& L = Sim().Pop().Items(Old).Label;
        // Halving Old first lets the even and the odd labels each run through all eight distances.
        // Labels 0 and 1 reach 1 pixel past, 14 and 15 reach 8, and 16 starts again at 1.
        const int Past = 1 + static_cast<int>(Old / 2 % 8);
        const bool Right = Old % 2 == 0;
        // Even labels end Past pixels right of the block: label 4 has Past = 3, so its right edge
        // is at 403 and three columns show. Odd ones do the same below the lower edge. The
        // remainders spread them along those edges.
        L.Left =
            Right ? kBlockWidth + Past - L.Width : static_cast<int>(Old % (kBlockWidth - L.Width));
        L.Top = Right ? static_cast<int>(Old % (kBlockHeight - L.Height))
                      : kBlockHeight + Past - L.Height;
    }
    TTankPanel* Tank = TankWindow().tankPanel();
    for (const int Scale : {1, 2}) {
        QImage Plain;
        Tank->renderTank(Plain, {.Scale = Scale, .EveryLabel = true});
        for (const int Bands : {1, 2}) {
            QImage Fast;
            Tank->renderTank(Fast, {.Scale = Scale, .Bands = Bands});
            EXPECT_TRUE(Fast == Plain) << "scale " << Scale << ", " << Bands << " bands";
        }
    }
}

// What the window shows is what the panel painted straight into its backing store.
TEST_F(Windows, TheTankPaintsIntoTheWindowAndKeepsNoPictureOfItsOwn) {
    GrowTo(500);
    TTankPanel* Tank = TankWindow().tankPanel();
    Tank->repaint();
    QCoreApplication::processEvents();
    // The window is grabbed by its own coordinates, so the panel's corner has to be translated
    // into them.
    const QPoint At = Tank->mapTo(&TankWindow(), QPoint(0, 0));
    const QImage Shown =
        TankWindow()
            .screen()
            ->grabWindow(TankWindow().winId(), At.x(), At.y(), Tank->width(), Tank->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    QImage Plain;
    Tank->renderTank(Plain, {.EveryLabel = true});
    EXPECT_TRUE(Shown == Plain);
    EXPECT_EQ(Tank->ownPictureBytes(), 0u);
}

}  // namespace

namespace {

TEST_F(Windows, ALongestTargetPastedWithTenThousandCrittersAlive) {
    GrowTo(10000);
    const QString Longest(Edit("targetEdit")->maxLength(), QChar('z'));
    // The paste has to replace the old text: added to it, the whole would pass the edit's maximum
    // length and be cut.
    Edit("targetEdit")->selectAll();
    Edit("targetEdit")->insert(Longest);
    ASSERT_EQ(Sim().Target().size(), 32767u);
    // Every critter scored against it: z-free genomes score at most their own length.
    for (const kelvor::TCritter& C : Sim().Pop().All()) {
        // Turning n letters into 32767 takes at least 32767 - n insertions, which leaves a score
        // of n at most.
        ASSERT_LE(C.Fitness, static_cast<double>(C.Genome.Length()));
    }
    Ticks(3);
    EXPECT_EQ(Text("cyclesEdit"), QString::number(Sim().Cycles()));
}

TEST_F(Windows, TheTankShrunkToNothingAndEnlargedAgain) {
    GrowTo(500);
    // Goes through one pixel, no area at all, far larger than before, and an ordinary size,
    // ticking at each so that critters also move and breed in a world without room.
    for (const QSize Size : {QSize(1, 1), QSize(0, 0), QSize(3000, 2000), QSize(561, 300)}) {
        TankWindow().resize(Size);
        QCoreApplication::processEvents();
        Ticks(5);
        QImage Picture;
        TankWindow().tankPanel()->renderTank(Picture);
        EXPECT_EQ(Picture.size(), TankWindow().tankPanel()->size());
    }
    EXPECT_GT(Sim().Pop().Count(), 5u);
}

TEST_F(Windows, EveryFoodTextTypedLiveBetweenTicks) {
    const char* Texts[] = {
        "abc",  "-10", " 42", "42 ",        "$20",        "x1F",         "0x10",
        "-$10", "+7",  "0",   "2147483647", "2147483648", "-2147483648", "99999999999999999999",
        ""};
    for (const char* Text : Texts) {
        // Emptying the edit and ticking makes each text start from the default supply and not from
        // the one before.
        Retype("foodEdit", "");
        Ticks(1);
        // A tick after each key runs a cycle on every unfinished text as well: "-10" passes
        // through "-" and "-1". The empty text types nothing and checks the cleared edit.
        for (const char* C = Text; *C != '\0'; ++C) {
            QTest::keyClicks(Edit("foodEdit"), QString(QChar(*C)));
            Ticks(1);
        }
        // The expected value comes from the model's own reader, so this checks that live typing
        // ends where reading the whole text at once does, also at and beyond the ends of 32 bits.
        EXPECT_EQ(Sim().Food(), kelvor::ReadFoodText(Text)) << Text;
    }
    EXPECT_GE(Sim().Pop().Count(), 1u);
}

}  // namespace
