#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>
#include <cstring>

// One QApplication per test process. The X11 binary talks to the X server the test command
// started; every other binary renders offscreen.
int main(int argc, char** argv)
{
    const bool x11 = std::strstr(argv[0], "x11") != nullptr;
    if (!x11)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    else
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    testing::InitGoogleTest(&argc, argv);
    // Listing tests must not need a display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
