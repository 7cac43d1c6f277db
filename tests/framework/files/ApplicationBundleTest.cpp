#include "framework/files/ApplicationBundle.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(ApplicationBundle, ResourcesLieInTheFolderAboveTheExecutablesFolder) {
    EXPECT_EQ(fw::GetApplicationBundleResources("/opt/Quorvelle/bin/quorvelle")->path(),
              "/opt/Quorvelle/Resources");
    EXPECT_EQ(fw::GetApplicationBundleResources("/bin/quorvelle")->path(), "/Resources");

    auto executable = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(fw::GetApplicationBundleResources()->path(),
              (executable.parent_path().parent_path() / "Resources").string());
}

TEST(ApplicationBundle, NoFolderTwoLevelsUpRaisesNilObjectException) {
    for (const char* executable : {"/quorvelle", "/", ""}) {
        SCOPED_TRACE(executable);
        EXPECT_THROW(fw::GetApplicationBundleResources(executable), fw::NilObjectException);
    }
}
