#include "Services/Sound/SoundManager.h"

#include "Platform/Audio/SoundPlayer.h"
#include "Platform/Core/UserDefaults.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Plays nothing; remembers what was loaded and started. Sounds not in `known` do not exist, and
// those in `failing` exist but do not start.
class RecordingSoundPlayer : public SoundPlayer {
public:
    QStringList known{u"screen-capture"_s, u"complete"_s, u"message"_s};
    QStringList failing;
    QStringList preloaded, played;

    bool preload(const QString& eventID) override
    {
        preloaded.append(eventID);
        return known.contains(eventID);
    }
    bool play(const QString& eventID) override
    {
        if (!known.contains(eventID) || failing.contains(eventID))
            return false;
        played.append(eventID);
        return true;
    }
};

} // namespace

TEST(SoundManager, ScreenshotSoundFollowsTheSettingAndFallsBackToGlass)
{
    const struct {
        const char* name;
        std::optional<QVariant> playSounds;
        bool shutterExists;
        bool shutterStarts;
        QStringList played;
    } cases[] = {
        {"absent", std::nullopt, true, true, {}},
        {"a text, not a Boolean", QVariant(u"true"_s), true, true, {}},
        {"off", QVariant(false), true, true, {}},
        {"on", QVariant(true), true, true, {u"screen-capture"_s}},
        {"on, no shutter in the theme", QVariant(true), false, true, {u"complete"_s}},
        {"on, shutter does not start", QVariant(true), true, false, {u"complete"_s}},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        if (c.playSounds)
            defaults.set(u"playSounds"_s, *c.playSounds);
        auto player = std::make_shared<RecordingSoundPlayer>();
        if (!c.shutterExists)
            player->known.removeAll(u"screen-capture"_s);
        if (!c.shutterStarts)
            player->failing.append(u"screen-capture"_s);
        SoundManager sounds(defaults, player);
        sounds.playDadevoviza();
        EXPECT_EQ(player->played, c.played) << c.name;
    }
}

TEST(SoundManager, ShutterLoadsOnceAndOverlapsAndTheSettingAppliesToTheNextSound)
{
    UserDefaults defaults{QString()};
    defaults.set(u"playSounds"_s, true);
    auto player = std::make_shared<RecordingSoundPlayer>();
    SoundManager sounds(defaults, player);

    sounds.playDadevoviza();
    sounds.playDadevoviza();
    EXPECT_EQ(player->preloaded, QStringList{u"screen-capture"_s});
    EXPECT_EQ(player->played, (QStringList{u"screen-capture"_s, u"screen-capture"_s}));

    defaults.set(u"playSounds"_s, false);
    sounds.playDadevoviza();
    sounds.playSystemSound(u"Pop");
    EXPECT_EQ(player->played.size(), 2);
}

TEST(SoundManager, SystemSoundsByName)
{
    UserDefaults defaults{QString()};
    defaults.set(u"playSounds"_s, true);
    auto player = std::make_shared<RecordingSoundPlayer>();
    SoundManager sounds(defaults, player);
    sounds.playSystemSound(u"Pop");
    sounds.playSystemSound(u"Glass");
    sounds.playSystemSound(u"glass");     // names are exact
    sounds.playSystemSound(u"Sosumi");    // not in the table
    EXPECT_EQ(player->played, (QStringList{u"message"_s, u"complete"_s}));
}
