#pragma once

namespace fw {

// Records the calling thread as the one that started the framework.
void recordMainThread();
void forgetMainThread();
bool onMainThread();
// The main-thread check of every user-interface operation: raises ThreadAccessingUIException
// when the framework is started and the caller runs on another thread.
void uiTrap();

} // namespace fw
