/*
 * Plain ways of scoring and painting, for the benchmarks to time. Scoring fills a whole
 * edit-distance matrix twice, once on the text as it is and once case-folded. Painting either
 * draws every critter's label in turn or keeps one Qt widget per critter and moves them all before
 * each render.
 */
#include "naive_forms.h"

#include <QLabel>
#include <QPainter>

#include "colours.h"
#include "model/fitness.h"

namespace kelvor::bench {
namespace {

// The style hint lets Qt choose another sans serif where Tahoma is not installed.
QFont CritterFont() {
    QFont F(QStringLiteral("Tahoma"));
    F.setStyleHint(QFont::SansSerif);
    F.setPointSize(10);
    F.setBold(true);
    return F;
}

// The matrix as a dynamic array of rows 0..n, each of columns 0..m, made on every call.
int32_t FullMatrixDistance(const std::string& S, const std::string& T) {
    const size_t N = S.size(), M = T.size();
    if (N == 0)
        return static_cast<int32_t>(M);
    if (M == 0)
        return static_cast<int32_t>(N);
    std::vector<std::vector<int32_t>> D(N + 1, std::vector<int32_t>(M + 1));
    for (size_t I = 0; I <= N; ++I)
        D[I][0] = static_cast<int32_t>(I);
    for (size_t J = 0; J <= M; ++J)
        D[0][J] = static_cast<int32_t>(J);
    for (size_t I = 1; I <= N; ++I) {
        const char C = S[I - 1];
        for (size_t J = 1; J <= M; ++J) {
            const int32_t Cost = T[J - 1] == C ? 0 : 1;
            D[I][J] = Min3(D[I - 1][J] + 1, D[I][J - 1] + 1, D[I - 1][J - 1] + Cost);
        }
    }
    return D[N][M];
}

}  // namespace

double FullMatrixFitness(const std::string& Genome, const std::string& Target) {
    const int32_t A = FullMatrixDistance(Target, Genome);
    const int32_t B = FullMatrixDistance(FoldAsciiUpper(Target), FoldAsciiUpper(Genome));
    // Halving as a double keeps the half: distances 2 and 1 on a 17-byte target give 15.5.
    return static_cast<double>(Target.size()) - static_cast<double>(A + B) / 2.0;
}

void PaintEveryLabel(QImage& Image, const TPop& Pop) {
    QPainter Painter(&Image);
    const QColor Navy = ToQColor(clNavy);
    Painter.fillRect(Image.rect(), Navy);
    Painter.setFont(CritterFont());
    for (const TCritter& C : Pop.All()) {
        const QRect Box(C.Label.Left, C.Label.Top, C.Label.Width, C.Label.Height);
        // Clearing the box first lets a later critter cover those painted before it.
        Painter.fillRect(Box, Navy);
        Painter.setPen(ToQColor(C.Label.Font.Color));
        const std::string_view G = C.Genome.View();
        Painter.drawText(Box, Qt::AlignLeft | Qt::AlignTop,
                         QString::fromLatin1(G.data(), static_cast<qsizetype>(G.size())));
    }
}

TLabelWidgetTank::TLabelWidgetTank(const TPop& Pop) {
    Panel.resize(643, 344);
    Panel.setAutoFillBackground(true);
    QPalette Navy = Panel.palette();
    Navy.setColor(QPalette::Window, ToQColor(clNavy));
    Panel.setPalette(Navy);
    const QFont Font = CritterFont();
    for (const TCritter& C : Pop.All()) {
        const std::string_view G = C.Genome.View();
        // The panel, as parent, deletes the label; Labels only points to it.
        auto* Label =
            new QLabel(QString::fromLatin1(G.data(), static_cast<qsizetype>(G.size())), &Panel);
        Label->setFont(Font);
        QPalette P = Label->palette();
        P.setColor(QPalette::WindowText, ToQColor(C.Label.Font.Color));
        Label->setPalette(P);
        Label->adjustSize();
        // Places and Labels grow together, as Frame pairs them by index.
        Places.push_back({C.Label.Left, C.Label.Top});
        Label->move(Places.back());
        Labels.push_back(Label);
    }
}

void TLabelWidgetTank::Frame(QImage& Image, int Shift) {
    for (size_t I = 0; I < Labels.size(); ++I) {
        // Shifting from the stored place, not the current one, keeps labels from drifting over
        // many frames.
        Labels[I]->move(Places[I] + QPoint(Shift, Shift));
    }
    Panel.render(&Image);
}

}  // namespace kelvor::bench
