#include <gtest/gtest.h>

#include <QProxyStyle>
#include <QStyleFactory>
#include <memory>

#include "program_fixture.h"

namespace {

// A style with a deep frame round the text, as some desktop themes draw their edits.
class TDeepFrameStyle : public QProxyStyle {
public:
    explicit TDeepFrameStyle(int Depth)
        : QProxyStyle(QStyleFactory::create("Fusion")), Depth(Depth) {}
    QRect subElementRect(SubElement Element, const QStyleOption* Option,
                         const QWidget* Widget) const override {
        const QRect R = QProxyStyle::subElementRect(Element, Option, Widget);
        return Element == SE_LineEditContents ? R.adjusted(0, Depth, 0, -Depth) : R;
    }

private:
    int Depth;
};

struct TDesign {
    const char* Name;
    QRect Geometry;
};
const TDesign kEdits[] = {
    {"targetEdit", {9, 26, 165, 20}},  {"aveFitnessEdit", {9, 67, 55, 20}},
    {"foodEdit", {9, 109, 42, 20}},    {"populationEdit", {9, 150, 48, 20}},
    {"birthsEdit", {105, 67, 69, 20}}, {"cyclesEdit", {105, 109, 69, 20}},
};

class EditHeights : public ProgramTest {
protected:
    void ExpectEveryLineWhole(const std::string& Style) {
        for (const TDesign& D : kEdits) {
            TLabeledEdit* E = Edit(D.Name);
            EXPECT_GE(E->textArea().height(), E->fontMetrics().height()) << Style << " " << D.Name;
            // Only the height may grow, and only downward.
            EXPECT_EQ(E->pos(), D.Geometry.topLeft()) << Style << " " << D.Name;
            EXPECT_EQ(E->width(), D.Geometry.width()) << Style << " " << D.Name;
            EXPECT_GE(E->height(), D.Geometry.height()) << Style << " " << D.Name;
            // No edit reaches the caption below it, nor the group's edge.
            for (const TDesign& Other : kEdits) {
                const QRect Caption = Edit(Other.Name)->editLabel()->geometry();
                EXPECT_FALSE(E->geometry().intersects(Caption)) << Style << " " << D.Name;
            }
            EXPECT_LE(E->geometry().bottom(), E->parentWidget()->height() - 2) << Style;
        }
        EXPECT_EQ(ControlWindow().size(), QSize(197, 318)) << Style;
    }
};

TEST_F(EditHeights, TheDesignHeightStandsWhereTheFontFits) {
    QApplication::processEvents();
    for (const TDesign& D : kEdits)
        EXPECT_EQ(Edit(D.Name)->geometry(), D.Geometry) << D.Name;
    ExpectEveryLineWhole("default");
}

TEST_F(EditHeights, UnderEveryStyleNoEditClipsItsText) {
    for (const QString& Key : QStyleFactory::keys()) {
        QStyle* Style = QStyleFactory::create(Key);
        ControlWindow().setStyle(Style);
        for (QWidget* W : ControlWindow().findChildren<QWidget*>())
            W->setStyle(Style);
        QApplication::processEvents();
        ExpectEveryLineWhole(Key.toStdString());
        delete Style;
    }
}

TEST_F(EditHeights, UnderAdwaitaDarkTheTargetKeepsItsDescenders) {
    // The style the fault was seen under (scripts/install-deps brings it in).
    std::unique_ptr<QStyle> Style(QStyleFactory::create("Adwaita-Dark"));
    if (Style == nullptr)
        GTEST_SKIP() << "the Adwaita-Dark style is not installed";
    for (QWidget* W : ControlWindow().findChildren<QWidget*>())
        W->setStyle(Style.get());
    QApplication::processEvents();
    ExpectEveryLineWhole("Adwaita-Dark");
    // Its frame leaves less than a line at the design height: the edit grew, by what the font
    // needs and not to the style's own preferred height.
    TLabeledEdit* Target = Edit("targetEdit");
    EXPECT_GT(Target->height(), 20);
    EXPECT_LT(Target->height(), Target->sizeHint().height());
}

TEST_F(EditHeights, ADeepFrameMakesTheEditsGrowByWhatTheFontNeeds) {
    TDeepFrameStyle Deep(4);
    for (const TDesign& D : kEdits)
        Edit(D.Name)->setStyle(&Deep);
    QApplication::processEvents();
    ExpectEveryLineWhole("deep frame");
    for (const TDesign& D : kEdits) {
        TLabeledEdit* E = Edit(D.Name);
        // The frame left too little room at the design height: the edit grew until exactly
        // the font's height is left for the text, and no further.
        EXPECT_GT(E->height(), D.Geometry.height()) << D.Name;
        EXPECT_EQ(E->textArea().height(), E->fontMetrics().height()) << D.Name;
    }
}

}  // namespace
