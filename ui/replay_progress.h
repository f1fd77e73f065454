#pragma once

#include <QProgressDialog>
#include <QString>
#include <cstdint>

// A progress dialog for a run being replayed, shown only once the replay has taken over half
// a second; the user may give it up.
class TReplayProgress {
public:
    TReplayProgress(QWidget* Parent, const QString& Title, const QString& Text);
    ~TReplayProgress();

    // Tells the progress, Done cycles of Cycles; false once the user gave up.
    bool operator()(int64_t Done, int64_t Cycles);

private:
    QProgressDialog Dialog;
};
