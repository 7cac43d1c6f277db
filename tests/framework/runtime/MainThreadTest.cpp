/*
 * Checks that uiTrap raises ThreadAccessingUIException, with its fixed message, on any thread but
 * the recorded main thread. While no main thread is recorded, it raises nothing on any thread.
 */
#include "framework/runtime/MainThread.h"
#include "framework/runtime/Exceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

namespace {

class MainThreadCheck : public testing::Test {
protected:
    // Records the test's thread as main for each test and forgets it afterwards, so no other test
    // sees a recorded main thread.
    void SetUp() override { fw::recordMainThread(); }
    void TearDown() override { fw::forgetMainThread(); }
};

// What uiTrap() raises on a thread of its own: the exception's class and message, or nothing.
std::optional<std::pair<std::string, std::string>> trapOnAnotherThread() {
    std::optional<std::pair<std::string, std::string>> raised;
    // join before returning, because the thread writes raised through the captured reference.
    std::thread([&] {
        try {
            fw::uiTrap();
        } catch (const fw::RuntimeException& e) {
            raised.emplace(e.className(), e.message());
        }
    }).join();
    return raised;
}

TEST_F(MainThreadCheck, AnotherThreadRaisesThreadAccessingUIException) {
    auto raised = trapOnAnotherThread();
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->first, "ThreadAccessingUIException");
    EXPECT_EQ(raised->second,
              "A thread has attempted to manipulate a user interface element. This can only be "
              "done from the application's main thread.");
}

TEST_F(MainThreadCheck, MainThreadPasses) {
    EXPECT_NO_THROW(fw::uiTrap());
    EXPECT_TRUE(fw::onMainThread());
}

TEST(MainThread, EveryThreadPassesWhileNoMainThreadIsRecorded) {
    // Recording and then forgetting shows that forgetting undoes a record, not only that none was
    // made.
    fw::recordMainThread();
    fw::forgetMainThread();
    EXPECT_FALSE(trapOnAnotherThread());
    EXPECT_NO_THROW(fw::uiTrap());
}

} // namespace
