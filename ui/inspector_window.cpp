/*
 * Shows one critter's current values and its line of descent. follow marks the critter through the
 * host and resets the window's state; each refresh then asks the population where that critter is
 * now and fills in the labels. The descent text is rebuilt only when it is out of date, while the
 * labels are rewritten on every refresh of a living critter.
 */
#include "inspector_window.h"

#include "simulation_host.h"

#include <QFontDatabase>
#include <QLocale>
#include <QPalette>

#include "colours.h"
#include "model/alignment.h"
#include "model/fixed_format.h"
#include "model/target_scorer.h"
#include "ui_inspector_window.h"

namespace {

// Genomes and targets are bytes, shown one character a byte as the tank shows them.
QString Bytes(std::string_view Text) {
    // Latin-1 maps each byte to exactly one character, so string lengths equal byte counts. The
    // alignment rows rely on this; decoding as UTF-8 could merge bytes and shift the columns.
    return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
}

QString Quoted(std::string_view Text) {
    return QStringLiteral("\"") + Bytes(Text) + QStringLiteral("\"");
}

}  // namespace

TInspectorWindow::TInspectorWindow(TSimulationHost& SimulationHost, QWidget* parent)
    : QWidget(parent, Qt::Window),
      Host(SimulationHost),
      Components(std::make_unique<Ui::TInspectorWindow>()) {
    Components->setupUi(this);
    // Closing the control window ends the program, whether or not a critter is being watched.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The alignment in the descent text is made with spaces, so it needs a fixed-width font.
    Components->mmDescent->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

TInspectorWindow::~TInspectorWindow() = default;

void TInspectorWindow::follow(size_t Index) {
    // The mark has to be set before refresh looks for it, and Died cleared, since refresh returns
    // early for a dead critter. Clearing DescentShown forces new text even if the target is the
    // same.
    Host.follow(Index);
    Following = true;
    Died = false;
    DescentShown = false;
    Components->lbStatus->hide();
    refresh();
}

void TInspectorWindow::refresh() {
    if (!Following || Died) {
        return;
    }
    const std::optional<size_t> Index = Sim().Pop().Followed();
    // No index means the followed critter has left the population. Died then makes later refreshes
    // return at the top, so the last values stay until follow is called again.
    if (!Index) {
        Died = true;
        Components->lbStatus->setText(tr("This critter has died."));
        Components->lbStatus->show();
        return;
    }
    const kelvor::TCritter& Critter = Sim().Pop().Items(*Index);
    ShowCritter(*Index, Critter);
    // Comparing the target's text also catches edits made since the last refresh, whichever way
    // they came.
    if (!DescentShown || DescentTarget != Sim().Target()) {
        ShowDescent(Critter);
    }
}

void TInspectorWindow::ShowCritter(size_t Index, const kelvor::TCritter& Critter) {
    Components->lbGenome->setText(Quoted(Critter.Genome.View()));
    Components->lbFitness->setText(
        tr("%1 against %2").arg(Number(Critter.Fitness), Quoted(Sim().Target())));
    Components->lbEnergy->setText(Number(Critter.Energy));
    Components->lbAge->setText(QString::number(Critter.Age));
    const QColor Colour = ToQColor(Critter.Label.Font.Color);
    QPalette Swatch = Components->lbSwatch->palette();
    Swatch.setColor(QPalette::Window, Colour);
    Components->lbSwatch->setPalette(Swatch);
    Components->lbColour->setText(Colour.name(QColor::HexRgb).toUpper());
    Components->lbIndex->setText(QString::number(Index));
}

void TInspectorWindow::ShowDescent(const kelvor::TCritter& Critter) {
    Components->mmDescent->setPlainText(DescentText(Critter));
    DescentShown = true;
    DescentTarget = Sim().Target();
}

QString TInspectorWindow::DescentText(const kelvor::TCritter& Critter) const {
    // The ancestry can be null, so this check must come before Descent is called on it.
    if (Sim().Ancestry() == nullptr) {
        return tr("No line of descent is kept in this run.");
    }
    const auto Descent = Sim().Ancestry()->Descent(Critter.Genome);
    // One scorer serves the whole list, so every ancestor is scored against the target as it is
    // now, not the one in force when it was born.
    const kelvor::TTargetScorer Scorer(Sim().Target());
    const QString Count =
        Descent.size() == 1 ? tr("1 genome") : tr("%1 genomes").arg(Descent.size());
    QString Text =
        tr("%1 from the seed, against %2").arg(Count, Quoted(Sim().Target())) +
        QStringLiteral("\n") +
        tr("marks: | match, * substitution, - byte the genome lacks, + byte it has over") +
        QStringLiteral("\n");
    for (const kelvor::TLineage::TAncestor& Node : Descent) {
        const std::string_view Genome = Node.Genome;
        const kelvor::TAlignment A = kelvor::Align(Genome, Sim().Target());
        Text += QStringLiteral("\n") +
                tr("cycle %1  fitness %2  edits %3  %4")
                    .arg(QString::number(Node.BornInCycle), Number(Scorer.Fitness(Genome)),
                         QString::number(A.Edits), Quoted(Genome)) +
                QStringLiteral("\n");
        // The three rows line up column for column under captions of one width.
        const QString TargetCaption = tr("target");
        const QString GenomeCaption = tr("genome");
        // Translated captions may differ in length, so both are padded to the longer. With
        // "target" and "genome" Width is 6, and all three rows start their bytes after 4 + 6 + 2 =
        // 12 characters.
        const int Width = static_cast<int>(std::max(TargetCaption.size(), GenomeCaption.size()));
        const QString Indent(4, QLatin1Char(' '));
        Text += Indent + TargetCaption.leftJustified(Width) + QStringLiteral("  ") +
                Bytes(A.Target) + QStringLiteral("\n");
        Text += Indent + QString(Width, QLatin1Char(' ')) + QStringLiteral("  ") + Bytes(A.Marks) +
                QStringLiteral("\n");
        Text += Indent + GenomeCaption.leftJustified(Width) + QStringLiteral("  ") +
                Bytes(A.Genome) + QStringLiteral("\n");
    }
    return Text;
}

// Fitness and energy as the control window shows the average: two decimals, the locale's
// decimal point.
QString TInspectorWindow::Number(double Value) const {
    return QString::fromStdString(
        kelvor::FormatFixed2(Value, QLocale().decimalPoint().toStdString()));
}
