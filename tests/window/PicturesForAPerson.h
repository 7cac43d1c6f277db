#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>

// Saves a picture that a test checks under the name, in the folder named by
// QUORVELLE_TEST_OUTPUT when it is set, for a person to look at.
inline void keepForAPerson(const QImage& image, const char* name) {
    const QString outputFolder = qEnvironmentVariable("QUORVELLE_TEST_OUTPUT");
    if (outputFolder.isEmpty())
        return;
    std::filesystem::create_directories(outputFolder.toStdString());
    EXPECT_TRUE(image.save(outputFolder + "/" + name, "PNG")) << name;
}
