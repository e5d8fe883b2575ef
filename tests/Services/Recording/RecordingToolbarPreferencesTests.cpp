// The readers of the recording settings: built-in defaults for missing keys and wrong kinds.

#include "Services/Recording/RecordingToolbarPreferences.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace P = RecordingToolbarPreferences;
namespace S = RecordingSettingKeys;

namespace {

struct FlagReader {
    const Setting<bool>* setting;
    bool (*read)(const UserDefaults&);
    bool builtIn;
};

const FlagReader flagReaders[] = {
    {&S::hoverBarVisible, P::hoverBarVisible, true},     {&S::showTimeOnMenuBar, P::showTimeOnMenuBar, true},
    {&S::captureAudio, P::captureAudio, true},           {&S::captureMicrophone, P::captureMicrophone, false},
    {&S::captureCamera, P::captureCamera, false},        {&S::highlightClicks, P::highlightClicks, false},
    {&S::highlightCursor, P::highlightCursor, false},    {&S::showKeystrokes, P::showKeystrokes, false},
    {&S::showCursor, P::showCursor, true},               {&S::dimNonSelectedArea, P::dimNonSelectedArea, true},
};

} // namespace

TEST(RecordingToolbarPreferences, FlagsReadTheirStoredBooleanElseTheBuiltInDefault)
{
    for (const FlagReader& r : flagReaders) {
        const QString key = r.setting->name();
        UserDefaults defaults{QString()};
        EXPECT_EQ(r.read(defaults), r.builtIn) << key.toStdString() << " missing";
        defaults.set(key, QVariant(!r.builtIn));
        EXPECT_EQ(r.read(defaults), !r.builtIn) << key.toStdString() << " stored";
        // Text, a number: not a Boolean, so the built-in default, also over a registered one.
        for (const QVariant& wrong : {QVariant(u"true"_s), QVariant(qint64(0)), QVariant(u"false"_s)}) {
            defaults.set(key, wrong);
            EXPECT_EQ(r.read(defaults), r.builtIn) << key.toStdString() << " holding " << wrong.toString().toStdString();
        }
    }
}

TEST(RecordingToolbarPreferences, EnumerationsMatchTheirRawValuesExactly)
{
    UserDefaults defaults{QString()};
    EXPECT_EQ(P::outputMode(defaults), RecordingOutputMode::video);
    EXPECT_EQ(P::selectedFormat(defaults), VideoFormat::mp4);
    EXPECT_EQ(P::selectedQuality(defaults), VideoQuality::high);

    defaults.set(S::outputMode.name(), QVariant(u"gif"_s));
    defaults.set(S::format.name(), QVariant(u"mov"_s));
    defaults.set(S::quality.name(), QVariant(u"low"_s));
    EXPECT_EQ(P::outputMode(defaults), RecordingOutputMode::gif);
    EXPECT_EQ(P::selectedFormat(defaults), VideoFormat::mov);
    EXPECT_EQ(P::selectedQuality(defaults), VideoQuality::low);

    defaults.set(S::outputMode.name(), QVariant(u"GIF"_s));
    defaults.set(S::format.name(), QVariant(u"MOV"_s));
    defaults.set(S::quality.name(), QVariant(qint64(1)));
    EXPECT_EQ(P::outputMode(defaults), RecordingOutputMode::video);
    EXPECT_EQ(P::selectedFormat(defaults), VideoFormat::mp4);
    EXPECT_EQ(P::selectedQuality(defaults), VideoQuality::high);
}

TEST(RecordingToolbarPreferences, DeviceIDsFallBackToTheSystemDefault)
{
    const struct {
        const char* what;
        QVariant stored;
        QString id;
    } cases[] = {
        {"missing", QVariant(), u"system-default"_s},
        {"empty", QVariant(u""_s), u"system-default"_s},
        {"not a text", QVariant(true), u"system-default"_s},
        {"the sentinel", QVariant(u"system-default"_s), u"system-default"_s},
        {"a device", QVariant(u"alsa_input.usb"_s), u"alsa_input.usb"_s},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        defaults.set(S::microphoneDeviceID.name(), c.stored);
        defaults.set(S::cameraDeviceID.name(), c.stored);
        EXPECT_EQ(P::microphoneDeviceID(defaults), c.id) << c.what;
        EXPECT_EQ(P::cameraDeviceID(defaults), c.id) << c.what;
    }
}
