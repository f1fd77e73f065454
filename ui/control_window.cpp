/*
 * Turns typing and clicks into calls on a TSimulationHost, and writes what the host's signals
 * report back into the controls. The command buttons trigger actions, so that a click and a
 * shortcut take the same path. The window can exist before attach gives it a host; until then the
 * steering slots do nothing. Where the host's state is written back into a box or an edit, signals
 * are blocked so that it does not return to the host as a user's change. Scaling starts from the
 * geometry recorded at construction, not from the current one.
 */
#include "control_window.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <functional>

#include "labeled_edit.h"
#include "model/fixed_format.h"
#include "model/random.h"
#include "replay_progress.h"
#include "simulation_host.h"
#include "ui_control_window.h"
#include "window_fonts.h"
#include "window_placement.h"

namespace {

// An action whose shortcut works in every window of the program. Its keys are none that an
// edit takes for typing.
QAction* CommandAction(QWidget* Window, const QKeySequence& Keys) {
    auto* Action = new QAction(Window);
    Action->setShortcut(Keys);
    Action->setShortcutContext(Qt::ApplicationShortcut);
    // The shortcut works only once the action belongs to a widget; being the window's child alone
    // would not be enough.
    Window->addAction(Action);
    return Action;
}

QString KeysOf(const QAction* Action) {
    return Action->shortcut().toString(QKeySequence::NativeText);
}

// The settings key under which the choice is stored; under another name, a choice already saved
// would no longer be found.
const QString kFollowZoomKey = QStringLiteral("controls/followLabelZoom");

// The controls the window definition places: the window's own children and those of its
// boxes. An edit's caption follows its edit by itself.
std::vector<std::pair<QWidget*, QRect>> PlacedControls(QWidget& Window) {
    // Captions are collected first so that they can be left out below: they are children of the
    // window or its boxes too, and placing them as well would interfere with the edits that move
    // them.
    std::vector<QLabel*> Captions;
    for (const TLabeledEdit* Edit : Window.findChildren<TLabeledEdit*>()) {
        Captions.push_back(Edit->editLabel());
    }
    std::vector<std::pair<QWidget*, QRect>> Placed;
    for (QWidget* Control : Window.findChildren<QWidget*>()) {
        QWidget* Parent = Control->parentWidget();
        // findChildren goes all the way down, so this test drops the inner parts of compound
        // controls, which their owners lay out themselves.
        const bool InWindow = Parent == &Window || (qobject_cast<QGroupBox*>(Parent) != nullptr &&
                                                    Parent->parentWidget() == &Window);
        if (InWindow && !Control->isWindow() &&
            std::find(Captions.begin(), Captions.end(), Control) == Captions.end()) {
            Placed.emplace_back(Control, Control->geometry());
        }
    }
    return Placed;
}

// Scales the edges and not the width and height, so that controls that touch still touch after
// rounding. QRect's right and bottom are the last pixels inside, hence the 1 added and taken off.
// At 1.5, a control from 10 to 24 becomes 15 to 37, since 25 scales to 38, and its neighbour
// starting at 25 starts at 38.
QRect ScaledRect(const QRect& Rect, double Scale) {
    const auto Scaled = [Scale](int Pixels) {
        return static_cast<int>(std::lround(Pixels * Scale));
    };
    return {QPoint(Scaled(Rect.left()), Scaled(Rect.top())),
            QPoint(Scaled(Rect.right() + 1) - 1, Scaled(Rect.bottom() + 1) - 1)};
}

}  // namespace

TControlWindow::TControlWindow(QWidget* parent)
    : QWidget(parent),
      Components(std::make_unique<Ui::TControlWindow>()),
      PauseAction(CommandAction(this, QKeySequence(Qt::Key_F5))),
      StepAction(CommandAction(this, QKeySequence(Qt::Key_F6))),
      NewRunAction(CommandAction(this, QKeySequence(Qt::CTRL | Qt::Key_N))),
      FollowZoomAction(new QAction(this)) {
    Components->setupUi(this);
    // Taken straight after setupUi, while every control still stands at its design position;
    // ShowAtScale relies on these being unscaled.
    DesignGeometry = PlacedControls(*this);
    DesignSize = size();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(ControlFont());
    // The entries keep the order of kSpeeds, because onSpeedChosen uses the box's index directly
    // as an index into that array. A speed of 0 stands for running as fast as possible.
    for (const double Speed : TSimulationHost::kSpeeds) {
        Components->speedBox->addItem(Speed == 0 ? tr("Fastest")
                                                 : tr("%1x").arg(QLocale().toString(Speed)));
    }
    // No host is attached yet, so this only sets what the box shows; attach does not pass the
    // speed on either.
    Components->speedBox->setCurrentIndex(1);
    NewRunAction->setText(tr("&New Run..."));
    StepAction->setText(tr("S&tep"));
    Components->stepButton->setText(StepAction->text());
    Components->stepButton->setAccessibleName(tr("Step"));
    Components->stepButton->setToolTip(
        tr("Run one cycle while paused (%1, or S on the tank).").arg(KeysOf(StepAction)));
    Components->newRunButton->setText(NewRunAction->text());
    Components->newRunButton->setAccessibleName(tr("New Run"));
    Components->newRunButton->setToolTip(
        tr("Start again from one critter, with a seed of your choice; the target and the food "
           "stay as they are (%1).")
            .arg(KeysOf(NewRunAction)));
    connect(Components->pauseButton, &QPushButton::clicked, PauseAction, &QAction::trigger);
    connect(Components->stepButton, &QPushButton::clicked, StepAction, &QAction::trigger);
    connect(Components->newRunButton, &QPushButton::clicked, NewRunAction, &QAction::trigger);
    connect(NewRunAction, &QAction::triggered, this, &TControlWindow::startNewRun);
    FollowZoomAction->setText(tr("Read-outs &Grow with Labels"));
    FollowZoomAction->setCheckable(true);
    // Restored before toggled is connected, so that reading the stored choice does not write it
    // back. The scale needs no update here, as LabelZoom is still 1.
    FollowZoomAction->setChecked(QSettings().value(kFollowZoomKey, false).toBool());
    connect(FollowZoomAction, &QAction::toggled, this, [this](bool On) {
        QSettings().setValue(kFollowZoomKey, On);
        ShowAtScale();
    });
    ShowPaused(false);
}

// Defined here, where Ui::TControlWindow is a complete type; the header only declares it, and
// unique_ptr needs the whole type to delete it.
TControlWindow::~TControlWindow() = default;

QString TControlWindow::targetText() const {
    return Components->targetEdit->text();
}

// The host is not owned and has to outlive its use here. Connections to an earlier host are not
// undone, so this is meant to be called once.
void TControlWindow::attach(TSimulationHost& NewHost) {
    Host = &NewHost;
    connect(Host, &TSimulationHost::cycleRan, this, &TControlWindow::showCycle);
    connect(PauseAction, &QAction::triggered, Host, &TSimulationHost::togglePause);
    connect(StepAction, &QAction::triggered, Host, &TSimulationHost::step);
    connect(Host, &TSimulationHost::pausedChanged, this, &TControlWindow::ShowPaused);
    connect(Host, &TSimulationHost::selectionChanged, this, [this](bool On) {
        const QSignalBlocker Quiet(Components->selectionBox);
        Components->selectionBox->setChecked(On);
    });
    connect(Host, &TSimulationHost::runStarted, this, &TControlWindow::ShowRunStarted);
    // pausedChanged tells only of later changes, so the present state is fetched once.
    ShowPaused(Host->isPaused());
}

void TControlWindow::showCentred(const QWidget* Beside) {
    if (const QScreen* Screen = screen()) {
        const QRect Desktop = Screen->availableGeometry();
        // Centres the outer frame, as move places the frame's corner and not that of the inner
        // area.
        move(Desktop.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    }
    if (Beside != nullptr) {
        MoveClearOf(*this, *Beside);
    }
    show();
}

void TControlWindow::followLabelZoom(int Zoom) {
    LabelZoom = Zoom;
    ShowAtScale();
}

// As large as the screen's free area holds, frame and all.
double TControlWindow::LargestScale() const {
    const QScreen* Screen = screen();
    if (Screen == nullptr) {
        return 1;
    }
    // Before the window manager has framed the window, room for a title bar.
    const QSize Frame = (frameGeometry().size() - size()).expandedTo(QSize(8, 32));
    const QSize Room = Screen->availableGeometry().size() - Frame;
    // The tighter direction decides: a 400 by 300 design in a room of 1000 by 600 gives the
    // smaller of 2.5 and 2, so 2. On a screen too small for the design the result is still 1, so
    // the window never shrinks below it.
    return std::max(1.0, std::min(static_cast<double>(Room.width()) / DesignSize.width(),
                                  static_cast<double>(Room.height()) / DesignSize.height()));
}

void TControlWindow::ShowAtScale() {
    // The scale need not be whole: with a zoom of 3 and room for 2.4, the window is drawn at 2.4.
    const double Wanted =
        FollowZoomAction->isChecked() ? std::min<double>(LabelZoom, LargestScale()) : 1.0;
    if (Wanted == Scale) {
        return;
    }
    Scale = Wanted;
    const QSize Frame = frameGeometry().size() - size();
    // Font and geometry are computed from the design values each time, so rounding errors do not
    // build up as the zoom goes up and down.
    setFont(TahomaFont(static_cast<int>(std::lround(ControlFont().pixelSize() * Scale))));
    for (const auto& [Control, Designed] : DesignGeometry) {
        Control->setGeometry(ScaledRect(Designed, Scale));
    }
    setFixedSize(ScaledRect(QRect(QPoint(0, 0), DesignSize), Scale).size());
    // Grown, it stays on the screen.
    if (const QScreen* Screen = screen(); Screen != nullptr && isVisible()) {
        const QRect Room = Screen->availableGeometry();
        const QSize Outer = size() + Frame;
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. A window 1200 wide in a room of 1000 starting at 0 gets 0 for both
        // bounds, so its left edge stays in view.
        move(std::clamp(x(), Room.left(), std::max(Room.left(), Room.right() + 1 - Outer.width())),
             std::clamp(y(), Room.top(), std::max(Room.top(), Room.bottom() + 1 - Outer.height())));
    }
}

void TControlWindow::onTargetChanged() {
    if (Host != nullptr) {
        Host->changeTargetText(Components->targetEdit->text());
    }
}

void TControlWindow::onFoodChanged() {
    if (Host != nullptr) {
        Host->changeFoodText(Components->foodEdit->text());
    }
}

void TControlWindow::onPlagueClicked() {
    if (Host != nullptr) {
        Host->plague();
    }
}

void TControlWindow::onSelectionToggled(bool On) {
    if (Host != nullptr) {
        Host->setSelection(On);
    }
}

void TControlWindow::onCompareToggled(bool On) {
    if (Host == nullptr) {
        return;
    }
    TReplayProgress Progress(this, tr("Compare"), tr("Running the twin without selection..."));
    // std::ref passes this very progress object instead of a copy.
    Host->setCompare(On, std::ref(Progress));
    const QSignalBlocker Quiet(Components->compareBox);
    // The box shows whether there is a twin now, not what was clicked, so it goes back to
    // unchecked if none came of it.
    Components->compareBox->setChecked(Host->twin() != nullptr);
}

void TControlWindow::onSpeedChosen(int Index) {
    // A combo box reports -1 when nothing is chosen, so the index is checked at both ends.
    if (Host != nullptr && Index >= 0 &&
        Index < static_cast<int>(std::size(TSimulationHost::kSpeeds))) {
        Host->setSpeed(TSimulationHost::kSpeeds[Index]);
    }
}

void TControlWindow::setTargetText(const std::optional<QString>& Text) {
    if (Text) {
        // Signals are left on here, unlike in ShowRunStarted, so that the new text counts as
        // typed.
        Components->targetEdit->setText(*Text);
    }
}

void TControlWindow::setFoodText(const std::optional<QString>& Text) {
    if (Text) {
        Components->foodEdit->setText(*Text);
    }
}

void TControlWindow::setSelectionChecked(bool On) {
    Components->selectionBox->setChecked(On);
}

std::optional<uint32_t> TControlWindow::askSeed(uint32_t Suggested) {
    QInputDialog Dialog(this);
    Dialog.setWindowTitle(tr("New Run"));
    Dialog.setLabelText(
        tr("The new run starts from one critter, as the program does. The same seed, target "
           "and food give the same run again.\n\nSeed (0 to 4294967295):"));
    // Text input, because the dialog's integer mode holds an int and would stop at 2147483647,
    // half way through the seeds.
    Dialog.setInputMode(QInputDialog::TextInput);
    Dialog.setTextValue(QString::number(Suggested));
    // The sentence in lines of a readable width, not one as wide as the screen.
    if (auto* Label = Dialog.findChild<QLabel*>()) {
        Label->setWordWrap(true);
        Label->setMinimumWidth(Label->fontMetrics().averageCharWidth() * 48);
    }
    while (Dialog.exec() == QDialog::Accepted) {
        bool Valid = false;
        // An empty text, a negative number or 4294967296 fails here, and the same dialog opens
        // again with the text still in it.
        const uint32_t Seed = Dialog.textValue().trimmed().toUInt(&Valid);
        if (Valid) {
            return Seed;
        }
        Dialog.setLabelText(tr("A seed is a whole number from 0 to 4294967295.\n\nSeed:"));
    }
    return std::nullopt;
}

void TControlWindow::startNewRun() {
    if (Host == nullptr) {
        return;
    }
    if (const std::optional<uint32_t> Seed = askSeed(kelvor::SeedFromClock())) {
        Host->newRun(*Seed);
        // The new run starts going even if the old one was paused; cancelling leaves both the run
        // and the pause as they were.
        Host->setPaused(false);
    }
}

void TControlWindow::showCycle(const kelvor::TTickReport& Report) {
    const kelvor::TSimulation& Sim = Host->simulation();
    ShowAveFitness(Report.Cycle.AveFitness);
    // Births and population are rewritten only when the cycle had a birth or fed someone;
    // otherwise the last figures stay. A cycle with Fed at 0 therefore does not show a population
    // of 0.
    if (Report.Cycle.AnyBirth) {
        Components->birthsEdit->setText(QString::number(Sim.Births()));
    }
    if (Report.Cycle.Fed > 0) {
        Components->populationEdit->setText(QString::number(Report.Cycle.Fed));
    }
    Components->cyclesEdit->setText(QString::number(Sim.Cycles()));
}

// A new run shows nothing until its first cycle, as the program's start does; a run opened
// shows where it stands.
void TControlWindow::ShowRunStarted() {
    const kelvor::TSimulation& Sim = Host->simulation();
    {
        // Without the blockers, filling in the host's own texts could come back to it through
        // onTargetChanged and onFoodChanged as new typing.
        const QSignalBlocker QuietTarget(Components->targetEdit);
        const QSignalBlocker QuietFood(Components->foodEdit);
        Components->targetEdit->setText(Host->typedTarget());
        Components->foodEdit->setText(Host->typedFood());
    }
    for (TLabeledEdit* ReadOut : {Components->aveFitnessEdit, Components->populationEdit,
                                  Components->birthsEdit, Components->cyclesEdit}) {
        ReadOut->clear();
    }
    if (Sim.Cycles() > 0) {
        ShowAveFitness(Sim.Pop().AveFitness);
        Components->populationEdit->setText(QString::number(Sim.Pop().Count()));
        Components->birthsEdit->setText(QString::number(Sim.Births()));
        Components->cyclesEdit->setText(QString::number(Sim.Cycles()));
    }
    // Needed for a run without cycles, where the average was just cleared and a minimised window's
    // title would still carry the old one.
    ShowTitle();
}

void TControlWindow::ShowPaused(bool Paused) {
    PauseAction->setText(Paused ? tr("&Resume") : tr("Pa&use"));
    Components->pauseButton->setText(PauseAction->text());
    Components->pauseButton->setAccessibleName(Paused ? tr("Resume") : tr("Pause"));
    Components->pauseButton->setToolTip(
        (Paused ? tr("Let the clock run again (%1, or Space on the tank).")
                : tr("Hold the clock; the edits and the plague still work (%1, or Space on the "
                     "tank)."))
            .arg(KeysOf(PauseAction)));
    // Stepping is offered only while paused; action and button are switched together so that
    // shortcut and click agree.
    StepAction->setEnabled(Paused);
    Components->stepButton->setEnabled(Paused);
}

void TControlWindow::ShowAveFitness(double AveFitness) {
    const QString Text = QString::fromStdString(
        kelvor::FormatFixed2(AveFitness, QLocale().decimalPoint().toStdString()));
    // Set before ShowTitle, which reads the average back from this edit.
    Components->aveFitnessEdit->setText(Text);
    ShowTitle();
}

void TControlWindow::ShowTitle() {
    // The taskbar shows this window's title; it carries the average while minimised.
    const QString AveFitness = Components->aveFitnessEdit->text();
    setWindowTitle(isMinimized() && !AveFitness.isEmpty() ? QStringLiteral("Kelvor ") + AveFitness
                                                          : QStringLiteral("Kelvor"));
}

void TControlWindow::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    // A running clock brings the title up to date within a tick; a paused one would leave it
    // behind until the run goes on.
    if (Event->type() == QEvent::WindowStateChange && Host != nullptr && Host->isPaused()) {
        ShowTitle();
    }
}
