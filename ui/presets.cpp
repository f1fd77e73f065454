/*
 * Builds a submenu from a fixed table of scenarios and, when an entry is triggered, pushes that
 * scenario's values through the control window and the host, then opens a note that doesn't block
 * the run.
 */
#include "presets.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>

#include "control_window.h"
#include "simulation_host.h"

TPresets::TPresets(TControlWindow& ControlWindow, TSimulationHost& SimulationHost, QWidget* Parent)
    : Controls(ControlWindow),
      Host(SimulationHost),
      HintParent(Parent),
      Menu(std::make_unique<QMenu>()) {
    Menu->setTitle(tr("Pr&esets"));
    for (const TPreset& Preset : all()) {
        QAction* Entry = Menu->addAction(Preset.Name);
        Entry->setToolTip(Preset.WatchFor);
        // Captures the preset by value, since the list from all() is gone once the constructor's
        // loop ends.
        connect(Entry, &QAction::triggered, this, [this, Preset] { apply(Preset); });
    }
}

// Defined here because the unique_ptr needs the complete QMenu to delete it, and the header only
// declares that class.
TPresets::~TPresets() = default;

QList<TPresets::TPreset> TPresets::all() {
    return {
        {tr("A short target"),
         tr("Watch the average fitness climb to the target's length of 3 within a few minutes, "
            "and the tank fill with \"Hi!\"."),
         QStringLiteral("Hi!"), std::nullopt, true, false},
        {tr("Starvation"),
         tr("Watch the population shrink to a handful: with so few critters, fewer children "
            "carry a lucky edit, and the fitness rises more slowly."),
         std::nullopt, QStringLiteral("8"), std::nullopt, false},
        {tr("Plague and recovery"),
         tr("Watch the five survivors' offspring fill the tank again; the fitness they carried "
            "survives with them."),
         std::nullopt, std::nullopt, std::nullopt, true},
        {tr("Selection off"),
         tr("Watch the average fitness stop climbing and wander: without selection nothing "
            "steers the strings toward the target."),
         std::nullopt, std::nullopt, false, false},
    };
}

void TPresets::apply(const TPreset& Preset) {
    Controls.setTargetText(Preset.Target);
    Controls.setFoodText(Preset.Food);
    // Tests for presence, not truth: "Selection off" holds false and so unchecks the box, while
    // "Starvation" holds nothing and leaves it alone.
    if (Preset.Selection) {
        Controls.setSelectionChecked(*Preset.Selection);
    }
    if (Preset.Plague) {
        Host.plague();
    }
    auto* Hint = new QMessageBox(QMessageBox::Information, Preset.Name, Preset.WatchFor,
                                 QMessageBox::Ok, HintParent);
    // No pointer to the note is kept, so it deletes itself when closed.
    Hint->setAttribute(Qt::WA_DeleteOnClose);
    Hint->setModal(false);
    Hint->show();
}
