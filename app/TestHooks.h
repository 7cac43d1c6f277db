#pragma once

// Where tests change the program's course from inside; the program itself never sets these.

namespace quorvelle {

class MenuBar1;

namespace test_hooks {

// When set, called with the bar as the Edit menu's builder begins (a test makes it fail there).
extern void (*beforeEditMenu)(MenuBar1& bar);

} // namespace test_hooks

} // namespace quorvelle
