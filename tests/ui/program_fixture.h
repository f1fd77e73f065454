#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "labeled_edit.h"
#include "program.h"

// The program as started, with the wall clock held so that ticks come only from calling the
// tick handler.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { Program = Start(2024u); }

    static std::unique_ptr<TProgram> Start(uint32_t Seed) {
        auto Started = std::make_unique<TProgram>(Seed);
        Started->ControlWindow.show();
        Started->Host.clock()->stop();
        return Started;
    }

    TControlWindow& ControlWindow() { return Program->ControlWindow; }
    TTankWindow& TankWindow() { return Program->TankWindow; }
    TSimulationHost& Host() { return Program->Host; }
    // The model as the next cycle will find it, what was typed scored; open to change, for
    // tests that set up a state by hand.
    kelvor::TSimulation& Sim() {
        Program->Host.takeInEdits();
        return Program->Host.editSimulation();
    }

    static TLabeledEdit* Edit(TProgram& P, const char* Name) {
        return P.ControlWindow.findChild<TLabeledEdit*>(Name);
    }
    TLabeledEdit* Edit(const char* Name) { return Edit(*Program, Name); }
    QString Text(const char* Name) { return Edit(Name)->text(); }
    static void Ticks(TProgram& P, int N) {
        for (int I = 0; I < N; ++I)
            P.Host.onClockTick();
    }
    void Ticks(int N) { Ticks(*Program, N); }
    static void Retype(TProgram& P, const char* Name, const QString& NewText) {
        TLabeledEdit* E = Edit(P, Name);
        E->selectAll();
        QTest::keyClick(E, Qt::Key_Delete);
        QTest::keyClicks(E, NewText);
    }
    void Retype(const char* Name, const QString& NewText) { Retype(*Program, Name, NewText); }

    std::unique_ptr<TProgram> Program;
};
