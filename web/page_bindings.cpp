// What the page's script sees of the model: one run it starts, opens, steers, reads and saves.
// Texts come in as UTF-8, as the browser gives them; the model's bytes (genomes, the target)
// go out as Latin-1 bytes for the script to decode, since each byte is one character.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

#include "label_painter.h"
#include "model/fixed_format.h"
#include "model/run_file.h"
#include "output/report.h"
#include "output/text_output.h"
#include "page_run.h"
#include "visible_labels.h"

namespace kelvor::web {
namespace {

using emscripten::typed_memory_view;
using emscripten::val;

val BytesOf(std::string_view Bytes) {
    return val(typed_memory_view(Bytes.size(), reinterpret_cast<const uint8_t*>(Bytes.data())));
}

class TPage {
public:
    TPage(uint32_t Seed, const std::string& Target, const std::string& FoodText, int32_t Width,
          int32_t Height)
        : Run(std::make_unique<TPageRun>(Seed, Target, FoodText, Width, Height)) {}

    // A saved run's text: it replaces this run and says "", or stays and says what is wrong.
    std::string Open(const std::string& Text) {
        try {
            Run = std::make_unique<TPageRun>(ReadRunFile(Text));
            return "";
        } catch (const TRunFileError& Error) {
            return Error.what();
        }
    }

    void Tick() { Run->Tick(); }
    void ChangeTargetText(const std::string& Text) { Run->ChangeTargetText(Text); }
    void ChangeFoodText(const std::string& Text) { Run->ChangeFoodText(Text); }
    void Plague() { Run->Plague(); }
    void SetSelection(bool On) { Run->SetSelection(On); }
    bool SelectionOn() const { return Sim().SelectionOn(); }
    void Resize(int32_t Width, int32_t Height) { Run->Resize(Width, Height); }
    std::string RunFile() const { return Run->RunFile(); }
    uint32_t Seed() const { return Run->Seed(); }
    std::string TargetText() const { return Run->TargetText(); }
    std::string FoodText() const { return Run->FoodText(); }

    double Cycles() const { return static_cast<double>(Sim().Cycles()); }
    double Births() const { return static_cast<double>(Sim().Births()); }
    double Population() const { return static_cast<double>(Sim().Pop().Count()); }
    double AverageFitness() const { return Sim().Pop().AveFitness; }
    std::string AverageText(const std::string& Separator) const {
        return FormatFixed2(Sim().Pop().AveFitness, Separator);
    }
    val Target() const { return BytesOf(Sim().Target()); }
    int32_t Food() const { return Sim().Food(); }
    double BestFitness() { return Sim().Survey().BestFitness; }

    // The header and the rows of every critter as they stand, as kelvor-sim --dump writes them
    // after a cycle.
    val Dump() {
        sim::TOutput Out;
        sim::TReport Report(Out, sim::EFormat::Table, true);
        Report.Header();
        Report.Row(Sim());
        DumpText = Out.TakeText();
        return BytesOf(DumpText);
    }

    // The glyphs' masks, as TLabelPainter takes them, from the browser's font.
    void SetGlyphs(const val& Masks) {
        Painter.SetGlyphs(emscripten::convertJSArrayToNumberVector<uint8_t>(Masks));
    }
    // The tank as RGBA pixels, row by row, for an ImageData of the tank's size.
    val Paint() {
        const int32_t Width = Run->Tank().Width();
        const int32_t Height = Run->Tank().Height();
        const auto Labels = Visible.Select(Sim().Pop(), Width, Height);
        Drawn = Labels.size();
        const auto Pixels = Painter.Paint(Sim().Pop(), Labels, Width, Height);
        return val(typed_memory_view(Pixels.size(), Pixels.data()));
    }
    // How many labels the last picture drew.
    double LabelsDrawn() const { return static_cast<double>(Drawn); }

private:
    const TSimulation& Sim() const { return Run->Simulation(); }

    std::unique_ptr<TPageRun> Run;
    TVisibleLabels Visible;
    TLabelPainter Painter;
    size_t Drawn = 0;
    std::string DumpText;
};

}  // namespace
}  // namespace kelvor::web

EMSCRIPTEN_BINDINGS(kelvor) {
    using kelvor::web::TPage;
    emscripten::class_<TPage>("Run")
        .constructor<uint32_t, const std::string&, const std::string&, int32_t, int32_t>()
        .function("open", &TPage::Open)
        .function("tick", &TPage::Tick)
        .function("changeTargetText", &TPage::ChangeTargetText)
        .function("changeFoodText", &TPage::ChangeFoodText)
        .function("plague", &TPage::Plague)
        .function("setSelection", &TPage::SetSelection)
        .function("selectionOn", &TPage::SelectionOn)
        .function("resize", &TPage::Resize)
        .function("runFile", &TPage::RunFile)
        .function("seed", &TPage::Seed)
        .function("targetText", &TPage::TargetText)
        .function("foodText", &TPage::FoodText)
        .function("cycles", &TPage::Cycles)
        .function("births", &TPage::Births)
        .function("population", &TPage::Population)
        .function("averageFitness", &TPage::AverageFitness)
        .function("averageText", &TPage::AverageText)
        .function("bestFitness", &TPage::BestFitness)
        .function("target", &TPage::Target)
        .function("food", &TPage::Food)
        .function("dump", &TPage::Dump)
        .function("setGlyphs", &TPage::SetGlyphs)
        .function("paint", &TPage::Paint)
        .function("labelsDrawn", &TPage::LabelsDrawn);
}
