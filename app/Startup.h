#pragma once

// The program's road from the process entry to the exit status.
namespace quorvelle {

// The whole run; returns the exit status.
int programMain();

// Registers every class table: the framework's, then Window1, App and MenuBar1.
void initializeModule();
// Start-up and the event loop, inside the program's one catch of last resort. (The process entry
// is ::main, in main.cpp, which runs programMain.)
void main();
void earlyStartup();
void newAppInstance();
void lateStartup();
void makeDefaultView();
// Releases the module-level objects: the framework's, then the program's three.
void finalizeModule();

} // namespace quorvelle
