// The desktop probes of the Permissions pane against real parts: an accessibility bus of the
// test's own, a private PulseAudio daemon with or without a null source, and a session bus
// without accessibility.

#include "Features/Preferences/Components/PreferencesPermissionsSettingsModel.h"

#include "support/PrivateAccessibilityBus.h"
#include "support/PrivatePulseAudio.h"
#include "support/PrivateSessionBus.h"
#include "support/Session.h"

#include <gtest/gtest.h>


using namespace Qt::StringLiterals;
using Model = PreferencesPermissionsSettingsModel;

namespace {

Model::Dependencies desktopProbes(const QString& sessionBusAddress = {})
{
    Model::Dependencies d;
    Model::addDesktopProbes(d, sessionBusAddress);
    return d;
}

} // namespace

TEST(PreferencesPermissionProbesDBus, AccessibilityIsOnWhereTheAccessibilityBusAnswers)
{
    DZ_REQUIRE_DBUS();
    PrivateAccessibilityBus accessibility;
    ASSERT_TRUE(accessibility.isRunning()) << accessibility.failure().toStdString();
    EXPECT_TRUE(desktopProbes(accessibility.sessionAddress()).isAccessibilityEnabled());

    PrivateSessionBus plain;
    EXPECT_FALSE(desktopProbes(plain.address()).isAccessibilityEnabled());
}

TEST(PreferencesPermissionProbesDBus, MicrophoneIsAPulseAudioSourceThatIsNoMonitor)
{
    DZ_REQUIRE_PULSEAUDIO();
    {
        PrivatePulseAudio pulse({u"module-null-source source_name=test_mic"_s});
        ASSERT_TRUE(pulse.isRunning());
        EXPECT_TRUE(desktopProbes().hasMicrophone());
    }
    {
        // A null sink brings only its monitor source.
        PrivatePulseAudio pulse({u"module-null-sink sink_name=test_out"_s});
        ASSERT_TRUE(pulse.isRunning());
        EXPECT_FALSE(desktopProbes().hasMicrophone());
    }
    // No server behind the address.
    AbsentPulseAudio absent;
    EXPECT_FALSE(desktopProbes().hasMicrophone());
}
