#pragma once

#include "ScriptedDialogHost.h"
#include "app/MenuBar1.h"
#include "framework/runtime/MainThread.h"
#include "window/SelectedFolder.h"
#include "window/Window1.h"

#include <QPushButton>

#include <gtest/gtest.h>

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
        Module1::folderselected = nullptr;
        Module1::listed = {};
        fw::Window::releaseOpenWindows();
        quorvelle::MenuBar1::implicitInstance.exit();
        fw::forgetMainThread();
    }

    // Presses the button as a person would: a disabled button does nothing.
    static void click(const fw::Ref<fw::PushButton>& button) {
        static_cast<QPushButton*>(button->widget())->click();
    }

    testing_support::ScopedDialogScript dialogs;
    fw::Ref<quorvelle::Window1> window;
};
