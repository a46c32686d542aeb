// The plot tests draw text: they need a GUI application (offscreen) and the
// fonts set up as the program sets them up at start.

#include "plot/labels/FontRatios.h"
#include "plot/labels/TextMeasure.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    veltar::InstallFontSubstitutions();
    veltar::MeasureFontRatios(veltar::kSerifFamily, veltar::kJapaneseFamily);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
