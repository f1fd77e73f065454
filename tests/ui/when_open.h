#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

// Runs Act once the next modal window is open (a dialog or a message box), on that window. The
// timer fires in the window's own event loop, while the call that opened it waits.
template <typename TWindow, typename TAct>
void WhenOpen(TAct Act) {
    QTimer::singleShot(0, [Act] {
        auto* Window = qobject_cast<TWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(Window, nullptr);
        Act(*Window);
    });
}
