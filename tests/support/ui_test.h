#pragma once
// Driving windows in tests: the scripted user and a clean toolkit state per test.
//
//   class MyWindowTest : public UiTest {};
//   TEST_F(MyWindowTest, AsksBeforeStopping) {
//       script().expectMessage("Calculation in progress!", tk::Yes);
//       ...
//   }   // TearDown fails the test if an expected box never came
#include <gtest/gtest.h>
#include "platform/messages.h"

// Makes every box and dialog scripted for the whole test program (called by main) and
// resets the toolkit's seams before each test.
void installScriptedUi();

// Fixture for window tests: its TearDown checks that every expected box and dialog came.
class UiTest : public ::testing::Test {
protected:
    tk::UiScript& script() { return tk::uiScript(); }
    void TearDown() override;
};
