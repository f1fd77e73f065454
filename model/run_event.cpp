/*
 * Turns one recorded user action into a single call on the simulation or its tank, chosen by kind.
 */
#include "run_event.h"

namespace kelvor {

// Event.Cycle is not checked here, so the caller must pick the moment and keep the events' order.
void Apply(const TRunEvent& Event, TSimulation& Sim, TResizableTank& Tank) {
    switch (Event.Kind) {
        case TRunEvent::EKind::Target:
            Sim.ChangeTargetText(Event.Text);
            break;
        case TRunEvent::EKind::Food:
            Sim.ChangeFoodText(Event.Text);
            break;
        case TRunEvent::EKind::Plague:
            Sim.Plague();
            break;
        case TRunEvent::EKind::Tank:
            // This bypasses Sim, so Tank must be the one Sim uses.
            Tank.Resize(Event.Width, Event.Height);
            break;
        case TRunEvent::EKind::Selection:
            Sim.SetSelection(Event.Selection);
            break;
    }
}

}  // namespace kelvor
