#pragma once

#include "MainWindowActions.h"
#include "ScriptedDialogHost.h"
#include "framework/runtime/MainThread.h"
#include "window/Window1.h"

#include <QTest>

#include <gtest/gtest.h>

// The window's tests press its buttons with click(button).
using testing_support::click;

// The main window, built afresh for each test with scripted dialogs, and everything it leaves
// behind released after.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        fw::recordMainThread();
        window = quorvelle::Window1::Window1_();
    }

    void TearDown() override {
        window = nullptr;
        testing_support::releaseMainWindow();
        fw::forgetMainThread();
    }

    // Makes the window the active one, as a person's click on it would.
    void activateWindow() {
        window->widget()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window->widget()));
    }

    testing_support::ScopedDialogScript dialogs;
    fw::Ref<quorvelle::Window1> window;
};
