#include "tests/support/TempFolder.h"
#include "tests/support/UnservedXDisplay.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// The program started without a display, as over ssh: it must not abort with Qt's advice to
// reinstall, but say on one line why no window can open and end with status 1.
TEST(NoDisplay, TheProgramSaysWhyOnOneLineAndExitsWithStatusOne) {
    TempFolder runtimeDir; // an empty runtime folder: no Wayland socket in it
    const QString unservedDisplay = QString::fromStdString(unservedXDisplay());
    struct Case {
        QString display; // empty: DISPLAY is not set
        QString line;
    };
    const Case cases[] = {
        {{},
         "Quorvelle: no display could be opened: DISPLAY is not set and WAYLAND_DISPLAY is not "
         "set\n"},
        {unservedDisplay, "Quorvelle: no display could be opened: the X display \"" +
                              unservedDisplay +
                              "\" does not answer and WAYLAND_DISPLAY is not set\n"},
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
            environment.remove(name);
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(runtimeDir.path()));
        if (!c.display.isEmpty())
            environment.insert("DISPLAY", c.display);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QUORVELLE_BINARY, {});
        ASSERT_TRUE(program.waitForFinished(30000)) << "the program did not end";

        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "it crashed or aborted";
        EXPECT_EQ(program.exitCode(), 1);
        EXPECT_EQ(program.readAllStandardError().toStdString(), c.line.toStdString());
        EXPECT_TRUE(program.readAllStandardOutput().isEmpty());
    }
}

} // namespace
