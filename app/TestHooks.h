#pragma once

// The program's hooks for tests, and its only ones: the program itself never sets them.

namespace quorvelle {

class MenuBar1;

namespace test_hooks {

// When set, called with the bar as the Edit menu's builder begins (a test makes it fail there).
extern void (*beforeEditMenu)(MenuBar1& bar);

} // namespace test_hooks

} // namespace quorvelle
