/*
 * Shows how far a replay has come and carries the user's wish to stop back to it. The replay calls
 * the object after some of its cycles, and the returned false is what tells it to give up.
 */
#include "replay_progress.h"

#include <QCoreApplication>

namespace {

// The bar's steps; a run's cycles may be more than an int holds.
constexpr int kSteps = 1000;
constexpr int kShownAfterMilliseconds = 500;

}  // namespace

TReplayProgress::TReplayProgress(QWidget* Parent, const QString& Title, const QString& Text)
    : Dialog(Text, QCoreApplication::translate("TReplayProgress", "Cancel"), 0, kSteps, Parent) {
    Dialog.setWindowTitle(Title);
    Dialog.setWindowModality(Qt::WindowModal);
    Dialog.setMinimumDuration(kShownAfterMilliseconds);
    Dialog.setValue(0);
}

TReplayProgress::~TReplayProgress() {
    // Hides the dialog however the replay ended.
    Dialog.reset();
}

bool TReplayProgress::operator()(int64_t Done, int64_t Cycles) {
    // Multiplied before divided, so that whole numbers keep the fraction: 3 of 8 cycles give 3000
    // / 8 = 375 steps. The least divisor of 1 covers a run of no cycles.
    Dialog.setValue(static_cast<int>(Done * kSteps / std::max<int64_t>(Cycles, 1)));
    // Lets a click on Cancel arrive while the replay keeps this thread busy; wasCanceled could not
    // see it otherwise.
    QCoreApplication::processEvents();
    return !Dialog.wasCanceled();
}
