// The tank on a screen of two device pixels a logical pixel, as QT_SCALE_FACTOR=2 makes it,
// and the memory the panel keeps: as the tank grows and shrinks, and for the texts it renders.
#include <gtest/gtest.h>

#include <QImage>
#include <QtGlobal>
#include <memory>
#include <string>
#include <vector>

#include "kelvor_application.h"
#include "own_settings.h"
#include "program.h"
#include "tank_panel.h"
#include "text_masks.h"
#include "window_fonts.h"

namespace {

class TankPainting : public ::testing::Test {
protected:
    void SetUp() override {
        Program = std::make_unique<TProgram>(2024u);
        Program->Host.clock()->stop();  // no tick comes from the wall clock
        Tank = Program->TankWindow.tankPanel();
    }
    kelvor::TSimulation& Sim() { return Program->Host.editSimulation(); }
    void GrowTo(size_t Count) {
        Sim().ChangeFoodText(std::to_string(2 * Count));
        for (int I = 0; I < 400 && Sim().Pop().Count() < Count; ++I)
            Program->Host.onClockTick();
        ASSERT_GE(Sim().Pop().Count(), Count);
    }
    void Resize(QSize Size) {
        Program->TankWindow.resize(Size);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TProgram> Program;
    TTankPanel* Tank = nullptr;
};

// How much of a label's text is the soft edge of its glyphs: the share of the inked pixels of
// Box that are partly inked. The text is sky blue on navy, whose green is 0, so green tells
// the ink.
double SoftShare(const QImage& Picture, const QRect& Box) {
    int Inked = 0;
    int Soft = 0;
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y) {
        for (int X = Box.left(); X <= Box.right(); ++X) {
            const double Ink = qGreen(Picture.pixel(X, Y)) / 202.0;
            Inked += Ink > 0.15;
            Soft += Ink > 0.15 && Ink < 0.85;
        }
    }
    return Inked == 0 ? 1.0 : static_cast<double>(Soft) / Inked;
}

int InkedPixels(const QImage& Picture, const QRect& Box) {
    int Inked = 0;
    for (int Y = Box.top(); Y <= Box.bottom(); ++Y) {
        for (int X = Box.left(); X <= Box.right(); ++X) {
            Inked += qGreen(Picture.pixel(X, Y)) > 30;
        }
    }
    return Inked;
}

TEST_F(TankPainting, LabelsAreAsSharpAsTheScreen) {
    ASSERT_EQ(Tank->pictureScale(), 2);
    // One long label well inside the tank, the seed out of its way.
    Sim().AddCritter("Zuppel was wrong.", 2.5);
    kelvor::TCritterLabel& Long = Sim().Pop().Items(1).Label;
    Long.Left = 20;
    Long.Top = 40;
    Sim().Pop().Items(0).Label.Left = 20;
    Sim().Pop().Items(0).Label.Top = 120;
    const QRect Box(Long.Left, Long.Top, Long.Width, Long.Height);

    const QImage Screen = Tank->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(Screen.size(), Tank->size() * 2);
    QImage Logical;
    Tank->renderTank(Logical, {.Scale = 1});
    // What the fault showed: the logical picture with each pixel doubled.
    const QImage Doubled = Logical.scaled(Logical.size() * 2);
    const QRect Box2(Box.topLeft() * 2, Box.size() * 2);

    // The same text in the same place, four times the pixels ...
    const double InkRatio =
        static_cast<double>(InkedPixels(Screen, Box2)) / InkedPixels(Logical, Box);
    EXPECT_GT(InkRatio, 3.2);
    EXPECT_LT(InkRatio, 4.8);
    // ... with edges half as wide for their size, where doubling leaves them as they were.
    EXPECT_NEAR(SoftShare(Doubled, Box2), SoftShare(Logical, Box), 1e-9);
    EXPECT_LT(SoftShare(Screen, Box2), 0.75 * SoftShare(Logical, Box))
        << "at 2x " << SoftShare(Screen, Box2) << ", at 1x " << SoftShare(Logical, Box);
    // Outside the labels the panel is what it is at 1x, the bevel one logical pixel wide.
    int Differ = 0;
    for (int Y = 0; Y < Screen.height(); ++Y) {
        for (int X = 0; X < Screen.width(); ++X) {
            bool InLabel = false;
            for (const kelvor::TCritter& C : Sim().Pop().All()) {
                InLabel = InLabel || QRect(C.Label.Left * 2, C.Label.Top * 2, C.Label.Width * 2,
                                           C.Label.Height * 2)
                                         .contains(X, Y);
            }
            Differ += !InLabel && Screen.pixel(X, Y) != Doubled.pixel(X, Y);
        }
    }
    EXPECT_EQ(Differ, 0);
}

TEST_F(TankPainting, TheScreensPictureIsDrawingEveryLabelAtItsResolution) {
    GrowTo(2000);
    for (const QSize Size : {Tank->size(), QSize(150, 90)}) {
        Resize(Size);
        Program->Host.onClockTick();
        QImage Plain;
        Tank->renderTank(Plain, {.Scale = 2, .EveryLabel = true});
        const QImage Screen = Tank->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(Screen == Plain) << Size.width() << "x" << Size.height();
        EXPECT_EQ(Tank->ownPictureBytes(), 0u);
    }
}

// A tank made very large and small again keeps what the small one needs, not the large one's.
TEST_F(TankPainting, AHugeTankGivesItsBuffersBackWhenMadeSmall) {
    GrowTo(300);
    const QSize Small = Tank->size();
    QCoreApplication::processEvents();
    Tank->repaint();
    const size_t SmallBuffers = Tank->compositor().BufferBytes();
    Resize(QSize(2400, 1600));
    ASSERT_EQ(Tank->size(), QSize(2400, 1600));
    Tank->repaint();
    const size_t HugeBuffers = Tank->compositor().BufferBytes();
    // A bit a device pixel at the least.
    EXPECT_GE(HugeBuffers, size_t{4800} * 3200 / 8);
    Resize(Small);
    Tank->repaint();
    EXPECT_LE(Tank->compositor().BufferBytes(), 2 * SmallBuffers + 64 * 1024);
    // The window's backing store holds the picture; the panel keeps none of its own.
    EXPECT_EQ(Tank->ownPictureBytes(), 0u);
}

TEST(TextMasks, GenomesOfOneTextShareOneRendering) {
    TTextMasks Masks([](const kelvor::TLabelFont&) { return TahomaFont(12); });
    Masks.BeginFrame(2);
    std::vector<kelvor::TGenome> Genomes;
    for (uint64_t Key = 1; Key <= 50; ++Key) {
        Genomes.emplace_back("Zuppel", Key);
    }
    for (const kelvor::TGenome& Genome : Genomes) {
        const TTextMasks::TMask Mask = Masks.Of(Genome, kelvor::kCritterFont, 40, 15);
        EXPECT_EQ(Mask.Width, 80);
        EXPECT_EQ(Mask.Height, 30);
    }
    EXPECT_EQ(Masks.Count(), 1u);
    EXPECT_EQ(Masks.Renders(), 1u);
    // Another face is another picture of the text.
    Masks.Of(Genomes[0], kelvor::TLabelFont{}, 36, 14);
    EXPECT_EQ(Masks.Count(), 2u);
    Masks.EndFrame();
}

// A genome's key only hints at its text: two populations number their genomes alike, and a
// text forgotten between frames must be rendered afresh, not found where it was.
TEST(TextMasks, AKeySeenBeforeWithAnotherTextGetsItsOwnText) {
    TTextMasks Masks([](const kelvor::TLabelFont&) { return TahomaFont(12); });
    const auto Coverage = [&](const kelvor::TGenome& Genome) {
        const TTextMasks::TMask Mask = Masks.Of(Genome, kelvor::kCritterFont, 40, 15);
        const uint8_t* First = Masks.Pool() + Mask.Offset;
        return std::vector<uint8_t>(First, First + size_t(Mask.Width) * Mask.Height);
    };
    Masks.BeginFrame(1);
    const kelvor::TGenome Zuppel("Zuppel", 7), Walrus("Walrus", 7);
    const std::vector<uint8_t> Z = Coverage(Zuppel);
    EXPECT_NE(Coverage(Walrus), Z);
    EXPECT_EQ(Masks.Count(), 2u);
    EXPECT_EQ(Coverage(Zuppel), Z);
    Masks.EndFrame();
    // Long unused, both are forgotten; the same key then asks for its text again.
    for (int Frame = 0; Frame < 200; ++Frame) {
        Masks.BeginFrame(1);
        Masks.EndFrame();
    }
    ASSERT_EQ(Masks.Count(), 0u);
    Masks.BeginFrame(1);
    EXPECT_EQ(Coverage(Zuppel), Z);
    EXPECT_EQ(Masks.Count(), 1u);
    Masks.EndFrame();
}

// Genomes lengthen slowly at the ceiling; the texts kept must not grow with them.
TEST(TextMasks, EverLongerTextsStayWithinTheBudget) {
    TTextMasks Masks([](const kelvor::TLabelFont&) { return TahomaFont(12); });
    size_t MostReserved = 0;
    uint64_t Key = 0;
    for (int Frame = 0; Frame < 150; ++Frame) {
        Masks.BeginFrame(1);
        const int Length = 1 + Frame / 3;
        std::vector<kelvor::TGenome> Genomes;
        for (int I = 0; I < 200; ++I) {
            ++Key;
            Genomes.emplace_back(std::to_string(Key) + std::string(Length, 'x'), Key);
            Masks.Of(Genomes.back(), kelvor::kCritterFont, 10 * Length, 16);
        }
        Masks.EndFrame();
        ASSERT_LE(Masks.Bytes(), TTextMasks::Budget(1)) << "frame " << Frame;
        MostReserved = std::max(MostReserved, Masks.ReservedBytes());
    }
    // The pool grows by doubling and is compacted once a third is dead.
    EXPECT_LE(MostReserved, 4 * TTextMasks::Budget(1));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    const TOwnSettings Settings;
    if (!Settings.valid()) {
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    TKelvorApplication Application(argc, argv);
    return RUN_ALL_TESTS();
}
