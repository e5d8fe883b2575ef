#pragma once

#include <gtest/gtest.h>

#include <QtGlobal>

// Tests that need the X server or the D-Bus session call these first. Under the test command
// (DZ_REQUIRE_SESSION=1) a missing session fails the test; run alone, the test is skipped.
bool sessionRequired();

#define DZ_REQUIRE_X11()                                                                      \
    do {                                                                                      \
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {                                         \
            if (sessionRequired())                                                            \
                FAIL() << "DISPLAY is not set; the test command starts Xvfb for these tests"; \
            GTEST_SKIP() << "needs an X server (DISPLAY)";                                    \
        }                                                                                     \
    } while (0)

#define DZ_REQUIRE_DBUS()                                                                                        \
    do {                                                                                                         \
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {                                           \
            if (sessionRequired())                                                                               \
                FAIL() << "no D-Bus session; the test command runs these tests inside dbus-run-session";         \
            GTEST_SKIP() << "needs a D-Bus session";                                                             \
        }                                                                                                        \
    } while (0)
