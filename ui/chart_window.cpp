/*
 * Draws the recorder's run history through TRunChart to three targets: the window, a raster image
 * and an SVG document, so that a saved chart has the size and font of the one on the screen. Every
 * drawing reads the histories afresh from the recorder, which is held by reference and has to
 * outlive the window. Saving runs from the file dialog to saveChart, which picks the renderer by
 * suffix and hands back an error text for the dialog's caller to show.
 */
#include "chart_window.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "history_recorder.h"
#include "run_chart.h"
#include "window_placement.h"

TChartWindow::TChartWindow(const THistoryRecorder& RunRecorder, QWidget* parent)
    : QWidget(parent),
      Recorder(RunRecorder),
      ShowAction(new QAction(this)),
      SaveFolder(QDir::homePath()) {
    ShowAction->setText(tr("Live &Chart"));
    ShowAction->setShortcut(QKeySequence(Qt::Key_C));
    // C is the tank's: in the control window it is typing.
    ShowAction->setShortcutContext(Qt::WindowShortcut);
    connect(ShowAction, &QAction::triggered, this, &TChartWindow::showChart);
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("Kelvor Chart"));
    // The program ends with the control window, whatever else is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setMinimumSize(480, 320);
    resize(kDefaultSize);
    auto* Save = new QAction(tr("&Save Chart..."), this);
    Save->setShortcut(QKeySequence::Save);
    connect(Save, &QAction::triggered, this, &TChartWindow::saveChartAs);
    addAction(Save);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(&Recorder, &THistoryRecorder::recorded, this, [this] {
        // A hidden window can skip the repaint, because showing it again paints from the
        // recorder's current history.
        if (isVisible()) {
            update();
        }
    });
}

void TChartWindow::showChart() {
    // Only the first showing places the window; later ones leave it where the user has moved it.
    // Placed is set even when there is no Beside, so openBeside has to come before the first
    // showChart to have an effect.
    if (!Placed && Beside != nullptr) {
        OpenBeside(*this, *Beside, kDefaultSize, Clear);
    }
    Placed = true;
    // Clears the minimised state alone, so a window that was also maximised comes back maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TChartWindow::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    TRunChart::paint(Painter, rect(), Recorder.history(), Recorder.twinHistory());
}

QImage TChartWindow::renderImage() const {
    QImage Image(size(), QImage::Format_RGB32);
    QPainter Painter(&Image);
    // A painter on an image starts with the application's font, unlike one on the window, so the
    // window's font is set here.
    Painter.setFont(font());
    TRunChart::paint(Painter, Image.rect(), Recorder.history(), Recorder.twinHistory());
    return Image;
}

QByteArray TChartWindow::renderSvg() const {
    QBuffer Out;
    QSvgGenerator Svg;
    Svg.setOutputDevice(&Out);
    Svg.setSize(size());
    Svg.setViewBox(rect());
    // Text as large beside the lines as the window shows it.
    Svg.setResolution(logicalDpiY());
    Svg.setTitle(tr("Kelvor run chart"));
    Svg.setDescription(
        tr("Average and best fitness, the target's length and the population "
           "over %n cycles",
           nullptr, static_cast<int>(Recorder.history().Latest().Cycle)));
    {
        // The generator writes out the document when its painter ends, so the painter has to be
        // gone before the buffer is read.
        QPainter Painter(&Svg);
        Painter.setFont(font());
        TRunChart::paint(Painter, rect(), Recorder.history(), Recorder.twinHistory());
    }
    return Out.data();
}

QString TChartWindow::saveChart(const QString& Path) const {
    const QString Name = QDir::toNativeSeparators(Path);
    const QString Suffix = QFileInfo(Path).suffix().toLower();
    if (Suffix != QLatin1String("svg") && Suffix != QLatin1String("png")) {
        return tr("Cannot save %1: the name must end in .svg or .png.").arg(Name);
    }
    // The data goes to a temporary file until commit puts it in place. A failed write skips
    // commit, and a file already at Path then stays as it was.
    QSaveFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) {
        return tr("Cannot save %1: %2").arg(Name, File.errorString());
    }
    bool Written = false;
    if (Suffix == QLatin1String("svg")) {
        const QByteArray Svg = renderSvg();
        Written = File.write(Svg) == Svg.size();
    } else {
        Written = renderImage().save(&File, "PNG");
    }
    if (!Written || !File.commit()) {
        return tr("Cannot save %1: %2").arg(Name, File.errorString());
    }
    return {};
}

// The dialog adds the chosen type's suffix to a name without one before it asks about
// replacing a file, so that no file is replaced unasked.
void TChartWindow::saveChartAs() {
    const QString Svg = tr("SVG image (*.svg)");
    const QString Png = tr("PNG image (*.png)");
    QFileDialog Dialog(this, tr("Save Chart"), SaveFolder);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setNameFilters({Svg, Png});
    Dialog.setDefaultSuffix(QStringLiteral("svg"));
    connect(&Dialog, &QFileDialog::filterSelected, &Dialog, [&Dialog, Png](const QString& Filter) {
        Dialog.setDefaultSuffix(Filter == Png ? QStringLiteral("png") : QStringLiteral("svg"));
    });
    Dialog.selectFile(QStringLiteral("kelvor-chart.svg"));
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString Path = Dialog.selectedFiles().constFirst();
    // Remembered before the save is tried, so the next dialog opens in this folder even after a
    // failure.
    SaveFolder = QFileInfo(Path).absolutePath();
    if (const QString Error = saveChart(Path); !Error.isEmpty()) {
        QMessageBox::warning(this, tr("Save Chart"), Error);
    }
}
