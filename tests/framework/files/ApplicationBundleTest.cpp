/*
 * Tests how the resources folder is derived from an executable's path: go up two levels, then add
 * share/quorvelle. A path with no folder above the executable's folder raises NilObjectException.
 */
#include "framework/files/ApplicationBundle.h"

#include <gtest/gtest.h>

#include <filesystem>

// The resources lie where the install puts them: share/quorvelle beside the executable's bin/.
TEST(ApplicationBundle, ResourcesLieInShareBesideTheExecutablesFolder) {
    EXPECT_EQ(fw::getApplicationBundleResources("/usr/bin/quorvelle")->path(),
              "/usr/share/quorvelle");
    EXPECT_EQ(fw::getApplicationBundleResources("/home/me/.local/bin/quorvelle")->path(),
              "/home/me/.local/share/quorvelle");
    EXPECT_EQ(fw::getApplicationBundleResources("/bin/quorvelle")->path(), "/share/quorvelle");

    // Without an argument the running binary's own path is used, so the expectation is derived the
    // same way from /proc/self/exe.
    auto executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(fw::getApplicationBundleResources()->path(),
              (executable.parent_path().parent_path() / "share" / "quorvelle").string());
}

TEST(ApplicationBundle, NoFolderAboveTheExecutablesFolderRaisesNilObjectException) {
    // Covers a binary at the root, the root itself, and the empty path.
    for (const char* executable : {"/quorvelle", "/", ""}) {
        SCOPED_TRACE(executable);
        EXPECT_THROW(fw::getApplicationBundleResources(executable), fw::NilObjectException);
    }
}
