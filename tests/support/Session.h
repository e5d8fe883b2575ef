#pragma once

#include <gtest/gtest.h>

#include <QtGlobal>

// Tests that need the X server or the D-Bus session call these first. Under the test command
// (DZ_REQUIRE_SESSION=1) a missing session fails the test; run alone, the test is skipped.
bool sessionRequired();

// Fails (under the test command) or skips the test when `missing` holds.
#define DZ_REQUIRE_SESSION_PART(missing, failText, skipText) \
    do {                                                     \
        if (missing) {                                       \
            if (sessionRequired())                           \
                FAIL() << failText;                          \
            GTEST_SKIP() << skipText;                        \
        }                                                    \
    } while (0)

#define DZ_REQUIRE_X11()                                                                                   \
    DZ_REQUIRE_SESSION_PART(qEnvironmentVariableIsEmpty("DISPLAY"),                                        \
                            "DISPLAY is not set; the test command starts Xvfb for these tests", "needs an X server (DISPLAY)")

#define DZ_REQUIRE_DBUS()                                                                                       \
    DZ_REQUIRE_SESSION_PART(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),                            \
                            "no D-Bus session; the test command runs these tests inside dbus-run-session", \
                            "needs a D-Bus session")

// The Wayland desktop of the wayland test programs: Qt runs on it and a compositor answers.
bool waylandSessionPresent();

#define DZ_REQUIRE_WAYLAND()                                                                                  \
    DZ_REQUIRE_SESSION_PART(!waylandSessionPresent(),                                                         \
                            "no Wayland desktop; the test command starts a headless sway for these tests", \
                            "needs a Wayland desktop (WAYLAND_DISPLAY)")
