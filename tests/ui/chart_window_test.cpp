#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <memory>
#include <set>

#include "chart_window.h"
#include "labeled_edit.h"
#include "model/run_history.h"
#include "program.h"
#include "program_fixture.h"
#include "run_chart.h"
#include "when_open.h"

namespace {

using ERunEvent = kelvor::TRunEvent::EKind;

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        Paints += Event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

class Chart : public ProgramTest {
protected:
    const kelvor::TRunHistory& History() { return Program->Recorder.history(); }
    TChartWindow& Window() { return Program->Chart; }
    void ClickPlague() {
        QTest::mouseClick(Program->ControlWindow.findChild<QPushButton*>("plagueButton"),
                          Qt::LeftButton);
    }
    // A few hundred cycles with each kind of event, as the chart is meant to show them.
    void RunWithEveryEvent() {
        Ticks(100);
        Retype("foodEdit", "300");
        Ticks(100);
        Retype("targetEdit", "Zuppel was right after all.");
        Ticks(150);
        ClickPlague();
        Ticks(150);
    }
};

TEST_F(Chart, TheHistoryHoldsEveryCycleFromTheSeedOn) {
    ASSERT_EQ(History().SamplesRecorded(), 1u);
    EXPECT_EQ(History().First().Cycle, 0);
    EXPECT_EQ(History().First().Population, 1);
    EXPECT_EQ(History().First().AveFitness, 1.0);
    Ticks(30);
    EXPECT_EQ(History().SamplesRecorded(), 31u);
    const kelvor::TRunSample Now = kelvor::SampleOf(Sim());
    const kelvor::TRunSample& Latest = History().Latest();
    EXPECT_EQ(Latest.Cycle, 30);
    EXPECT_EQ(Latest.Population, Now.Population);
    EXPECT_EQ(Latest.AveFitness, Now.AveFitness);
    EXPECT_EQ(Latest.BestFitness, Now.BestFitness);
    EXPECT_EQ(Latest.TargetLength, 17);
}

TEST_F(Chart, EditsAndPlaguesAreMarkedBeforeTheCycleTheyActOn) {
    Ticks(5);
    ClickPlague();  // too few critters for anyone to die: no event
    Retype("foodEdit", "400");
    Ticks(60);
    ASSERT_GT(Sim().Pop().Count(), 5u);
    Retype("targetEdit", "Hello");
    // The food as it was, typed again, and a target edit that changed nothing: no events.
    QTest::keyClick(Edit("foodEdit"), Qt::Key_Home);
    QTest::keyClick(Edit("foodEdit"), '0');
    ASSERT_EQ(Edit("foodEdit")->text(), "0400");
    kelvor::TRunEvent Unchanged;
    Unchanged.Kind = ERunEvent::Target;
    Unchanged.Cycle = Sim().Cycles() + 1;
    Program->Recorder.noteEvent(Unchanged);
    Ticks(10);
    ClickPlague();
    Ticks(1);

    const auto Marks = History().Marks();
    ASSERT_EQ(Marks.size(), 3u);
    EXPECT_EQ(Marks[0].Kind, ERunEvent::Food);
    EXPECT_EQ(Marks[0].Cycle, 6);
    EXPECT_EQ(Marks[0].Food, 400);
    EXPECT_EQ(Marks[0].Merged, 3u);  // "4", "40", "400"; the empty text keeps the default 80
    EXPECT_EQ(Marks[1].Kind, ERunEvent::Target);
    EXPECT_EQ(Marks[1].Cycle, 66);
    EXPECT_EQ(Marks[1].Target, "Hello");
    EXPECT_EQ(Marks[1].TargetLength, 5);
    // Typed between two ticks, the edits are scored once, before the next cycle: one event.
    EXPECT_EQ(Marks[1].Merged, 1u);
    EXPECT_EQ(Marks[2].Kind, ERunEvent::Plague);
    EXPECT_EQ(Marks[2].Cycle, 76);
    // The cycle the target acted on is the first whose length the history has as 5.
    EXPECT_EQ(History().Buckets()[65].TargetLength, 17);
    EXPECT_EQ(History().Buckets()[66].TargetLength, 5);
}

TEST_F(Chart, ItDrawsOnlyWhileShownAndAtMostOncePerTick) {
    TPaintCounter Counter;
    Window().installEventFilter(&Counter);
    Ticks(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(Counter.Paints, 0);

    Window().showChart();
    EXPECT_TRUE(Window().isVisible());
    QCoreApplication::processEvents();
    EXPECT_GE(Counter.Paints, 1);
    const int AfterShow = Counter.Paints;
    Ticks(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Counter.Paints, AfterShow + 1);
    Ticks(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Counter.Paints, AfterShow + 2);
    // An edit shows at the next cycle, not at each keystroke.
    Retype("targetEdit", "Zuppel");
    QCoreApplication::processEvents();
    EXPECT_EQ(Counter.Paints, AfterShow + 2);

    Window().hide();
    Ticks(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(Counter.Paints, AfterShow + 2);
}

TEST_F(Chart, ShowingItBringsItBackFromMinimisedInFront) {
    Window().showChart();
    Window().showMinimized();
    ASSERT_TRUE(Window().isMinimized());
    Window().showChart();
    EXPECT_FALSE(Window().isMinimized());
    EXPECT_TRUE(Window().isVisible());
    // It is no reason for the program to stay when the control window closes.
    EXPECT_FALSE(Window().testAttribute(Qt::WA_QuitOnClose));
}

// The text of every <text> element, and for each stroke colour the segments of its polylines.
struct TSvgContent {
    std::set<QString> Texts;
    std::map<QString, qsizetype> Segments;
};

TSvgContent ReadSvg(const QByteArray& Svg, QString& Error) {
    TSvgContent Content;
    QXmlStreamReader Xml(Svg);
    std::vector<QString> Strokes{QString()};
    while (!Xml.atEnd()) {
        Xml.readNext();
        if (Xml.isStartElement()) {
            const QString Stroke = Xml.attributes().value("stroke").toString();
            Strokes.push_back(Stroke.isEmpty() ? Strokes.back() : Stroke);
            if (Xml.name() == QLatin1String("polyline")) {
                const qsizetype Points = Xml.attributes()
                                             .value("points")
                                             .toString()
                                             .split(' ', Qt::SkipEmptyParts)
                                             .size();
                Content.Segments[Strokes.back()] += Points - 1;
            } else if (Xml.name() == QLatin1String("text")) {
                Content.Texts.insert(Xml.readElementText().simplified());
                Strokes.pop_back();
            }
        } else if (Xml.isEndElement()) {
            Strokes.pop_back();
        }
    }
    Error = Xml.hasError() ? Xml.errorString() : QString();
    return Content;
}

QString Hex(QRgb Colour) {
    return QColor::fromRgba(Colour).name();
}

TEST_F(Chart, ItSavesAsSvgWithEverySeriesAndEvent) {
    RunWithEveryEvent();
    QTemporaryDir Folder;
    const QString Path = Folder.filePath("run.svg");
    ASSERT_EQ(Window().saveChart(Path), QString());
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    QString Error;
    TSvgContent Svg = ReadSvg(File.readAll(), Error);
    ASSERT_EQ(Error, QString());
    for (const char* Text : {"average fitness", "best fitness", "target length", "population",
                             "cycle", "fitness", "plague", "target: Zuppel was right after all.",
                             "food: 300", "target length 17", "target length 27"}) {
        EXPECT_TRUE(Svg.Texts.count(Text)) << Text;
    }
    // Cycles 0 to 500, fewer than the pixels across, at a point each: 500 segments for each
    // series, and one for its legend's key.
    for (QRgb Series : {TRunChart::kAverage, TRunChart::kBest, TRunChart::kPopulation}) {
        EXPECT_EQ(Svg.Segments[Hex(Series)], 500 + 1) << Hex(Series).toStdString();
    }
}

TEST_F(Chart, ItSavesAsPngOfTheWindowsSize) {
    RunWithEveryEvent();
    Window().resize(720, 450);
    QTemporaryDir Folder;
    const QString Path = Folder.filePath("run.PNG");
    ASSERT_EQ(Window().saveChart(Path), QString());
    const QImage Image(Path, "PNG");
    ASSERT_EQ(Image.size(), QSize(720, 450));
    std::map<QRgb, int> Colours;
    for (int Y = 0; Y < Image.height(); ++Y) {
        for (int X = 0; X < Image.width(); ++X) {
            ++Colours[Image.pixel(X, Y) | 0xff000000];
        }
    }
    EXPECT_GT(Colours[qRgb(255, 255, 255)], Image.width() * Image.height() / 2);
    for (QRgb Series : {TRunChart::kAverage, TRunChart::kPopulation}) {
        EXPECT_GT(Colours[Series], 100) << Hex(Series).toStdString();
    }
}

// Answers the file dialog the chart opens, once it is up, as a user does: the next type down
// the list of types when asked, then a name without a suffix, then Save.
void AnswerTheDialog(const QString& Name, bool NextType) {
    WhenOpen<QFileDialog>([Name, NextType](QFileDialog& Dialog) {
        auto* Types = Dialog.findChild<QComboBox*>("fileTypeCombo");
        ASSERT_NE(Types, nullptr);
        if (NextType) {
            QTest::keyClick(Types, Qt::Key_Down);
        }
        Dialog.selectFile(Name);
        static_cast<QDialog&>(Dialog).accept();  // as the Save button does
    });
}

TEST_F(Chart, TheSaveDialogGivesTheNameTheChosenTypesSuffix) {
    Ticks(20);
    QTemporaryDir Folder;
    const QString Name = Folder.filePath("run");
    AnswerTheDialog(Name, true);
    Window().saveChartAs();
    EXPECT_EQ(QImage(Name + ".png", "PNG").size(), Window().size());
    AnswerTheDialog(Name, false);
    Window().saveChartAs();
    QFile Svg(Name + ".svg");
    ASSERT_TRUE(Svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(Svg.readAll().contains("<svg"));
    EXPECT_FALSE(QFile::exists(Name));
}

TEST_F(Chart, SavingFailsWithAMessageAndWritesNothing) {
    QTemporaryDir Folder;
    const QString Text = Folder.filePath("run.txt");
    EXPECT_TRUE(Window().saveChart(Text).contains(".svg or .png"));
    EXPECT_FALSE(QFile::exists(Text));
    const QString Missing = Folder.filePath("no/such/folder/run.svg");
    EXPECT_TRUE(Window().saveChart(Missing).startsWith("Cannot save"));
    EXPECT_FALSE(QFile::exists(Missing));
}

}  // namespace
