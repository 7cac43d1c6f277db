/*
 * Keeps the recorded main thread's id in an atomic. Until one is recorded, or after it is
 * forgotten, every thread counts as main, so uiTrap raises nothing.
 */
#include "MainThread.h"

#include "Exceptions.h"

#include <atomic>
#include <thread>

namespace fw {

namespace {
std::atomic<std::thread::id> mainThread{};
}

void recordMainThread() {
    mainThread = std::this_thread::get_id();
}
void forgetMainThread() {
    mainThread = std::thread::id();
}

bool onMainThread() {
    std::thread::id recorded = mainThread;
    return recorded == std::thread::id() || recorded == std::this_thread::get_id();
}

void uiTrap() {
    if (!onMainThread())
        throw ThreadAccessingUIException();
}

} // namespace fw
