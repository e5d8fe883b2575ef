#include "Features/Preferences/Models/PreferencesQuickAccessSettingsModel.h"

#include "Features/Preferences/Models/QuickAccessPaneRig.h"
#include "Shared/Extensions/WholeNumberText.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;
using Model = PreferencesQuickAccessSettingsModel;

namespace {
const QString positionKey = u"floatingDadevoviza.position"_s;

void storePosition(UserDefaults& defaults, const QString& raw)
{
    defaults.set(positionKey, raw);
}
} // namespace

TEST(PreferencesQuickAccessSettingsModel, TheScreenEdgeShowsTheStoredSideAndMovesALeftStackToTheBottomLeft)
{
    // Opening the pane over a stack on the left is a change of side from Right: it stores the
    // bottom-left corner. A stack on the right stays where it is.
    const struct {
        const char* stored;
        bool showsLeft;
        const char* afterOpening;
    } cases[] = {{"topLeft", true, "bottomLeft"},
                 {"bottomLeft", true, "bottomLeft"},
                 {"topRight", false, "topRight"},
                 {"bottomRight", false, "bottomRight"},
                 {nullptr, false, nullptr}};
    for (const auto& c : cases) {
        QuickAccessPaneRig rig([&](UserDefaults& d) {
            if (c.stored)
                storePosition(d, QString::fromLatin1(c.stored));
        });
        Model model(*rig.manager, rig.trackpad, rig.defaults);
        model.appear();
        EXPECT_EQ(model.positionIsLeft(), c.showsLeft) << c.stored;
        const std::optional<QString> expected = c.afterOpening ? std::optional(QString::fromLatin1(c.afterOpening)) : std::nullopt;
        EXPECT_EQ(rig.defaults.string(positionKey), expected) << c.stored;
        // Showing it again and picking the side shown change nothing.
        model.appear();
        model.pickSide(c.showsLeft);
        EXPECT_EQ(rig.defaults.string(positionKey), expected) << c.stored;
    }

    QuickAccessPaneRig rig([](UserDefaults& d) { storePosition(d, u"topRight"_s); });
    Model model(*rig.manager, rig.trackpad, rig.defaults);
    model.appear();
    model.pickSide(true);
    EXPECT_EQ(rig.defaults.string(positionKey), u"bottomLeft"_s);
    EXPECT_EQ(rig.manager->position(), QuickAccessPosition::bottomLeft);
    model.pickSide(false);
    EXPECT_EQ(rig.defaults.string(positionKey), u"bottomRight"_s);
    EXPECT_FALSE(model.positionIsLeft());
}

TEST(PreferencesQuickAccessSettingsModel, SlidersKeepAStoredValueOutsideTheirRangeUntilMoved)
{
    QuickAccessPaneRig rig([](UserDefaults& d) {
        d.set(u"floatingDadevoviza.overlayScale"_s, 2.0);
        d.set(u"floatingDadevoviza.autoDismissDelay"_s, 45.0);
        d.set(u"floatingDadevoviza.swipeSensitivity"_s, 0.1);
    });
    Model model(*rig.manager, rig.trackpad, rig.defaults);
    model.appear();
    EXPECT_EQ(model.overlayScale().get(), 2.0);
    EXPECT_EQ(Model::sliderPosition(2.0, Model::overlayScaleRange), Model::sliderPositions);
    EXPECT_EQ(model.closeAfterValueText(), u"45s"_s);
    EXPECT_EQ(model.autoCloseDescription(), u"Closes after 45 seconds"_s);
    EXPECT_EQ(model.swipeSensitivityValueText(), u"10%"_s);
    EXPECT_EQ(Model::sliderPosition(0.1, Model::swipeSensitivityRange), 0);
    EXPECT_EQ(rig.defaults.doubleValue(u"floatingDadevoviza.autoDismissDelay"_s), 45.0);

    // The first movement stores a grid value inside the range.
    const struct {
        Binding<double> binding;
        Model::SliderRange range;
        int position;
        QString key;
        double stored;
    } moves[] = {
        {model.overlayScale(), Model::overlayScaleRange, Model::sliderPositions - 1, u"floatingDadevoviza.overlayScale"_s, 1.5},
        {model.overlayScale(), Model::overlayScaleRange, 420, u"floatingDadevoviza.overlayScale"_s, 1.0},
        {model.autoDismissDelay(), Model::autoDismissDelayRange, 0, u"floatingDadevoviza.autoDismissDelay"_s, 3},
        {model.autoDismissDelay(), Model::autoDismissDelayRange, 500, u"floatingDadevoviza.autoDismissDelay"_s, 17},
        {model.swipeSensitivity(), Model::swipeSensitivityRange, 100, u"floatingDadevoviza.swipeSensitivity"_s, 0.75},
        {model.swipeSensitivity(), Model::swipeSensitivityRange, Model::sliderPositions, u"floatingDadevoviza.swipeSensitivity"_s, 3.0},
    };
    for (const auto& m : moves) {
        m.binding.set(Model::sliderValue(m.position, m.range));
        EXPECT_EQ(rig.defaults.doubleValue(m.key), m.stored) << m.key.toStdString() << " at " << m.position;
    }
    // A value that lands half-way between two grid values goes away from zero.
    model.overlayScale().set(0.875);
    EXPECT_EQ(rig.manager->overlayScale(), 1.0);
    model.overlayScale().set(-5);
    EXPECT_EQ(rig.manager->overlayScale(), 0.75);
}

TEST(PreferencesQuickAccessSettingsModel, ValueTextsAndTheAutoCloseDescription)
{
    const double huge = 1e300, infinity = std::numeric_limits<double>::infinity();
    const struct {
        bool autoClose;
        double delay;
        double sensitivity;
        QString description, delayText, sensitivityText;
    } cases[] = {
        {true, 10, 1.25, u"Closes after 10 seconds"_s, u"10s"_s, u"125%"_s},
        {true, 3.9, 0.5, u"Closes after 3 seconds"_s, u"3s"_s, u"50%"_s},
        {false, 10, 1.0, u"Keep overlay open until dismissed"_s, u"10s"_s, u"100%"_s},
        {true, -2.5, -0.015, u"Closes after -2 seconds"_s, u"-2s"_s, u"-1%"_s},
        // Huge and not finite: no out-of-range conversion; the number as written (the count of
        // the description at the 64-bit limit), or a dash.
        {true, huge, huge, u"Closes after 9223372036854775807 seconds"_s, u"1e+300s"_s, u"1e+302%"_s},
        {true, -huge, -infinity, u"Closes after -9223372036854775808 seconds"_s, u"-1e+300s"_s, u"\u2013"_s},
    };
    for (const auto& c : cases) {
        // Stored by hand: the setters hold what they store to the ranges.
        QuickAccessPaneRig reread([&](UserDefaults& d) {
            d.set(u"floatingDadevoviza.autoDismissEnabled"_s, c.autoClose);
            d.set(u"floatingDadevoviza.autoDismissDelay"_s, c.delay);
            d.set(u"floatingDadevoviza.swipeSensitivity"_s, c.sensitivity);
        });
        Model shown(*reread.manager, reread.trackpad, reread.defaults);
        EXPECT_EQ(shown.autoCloseDescription(), c.description) << c.delay;
        EXPECT_EQ(shown.closeAfterValueText(), c.delayText) << c.delay;
        EXPECT_EQ(shown.showsAutoCloseRows(), c.autoClose);
        if (std::isfinite(c.sensitivity))
            EXPECT_EQ(shown.swipeSensitivityValueText(), c.sensitivityText) << c.sensitivity;
    }
    // A sensitivity that is not finite cannot be stored in the file; the text itself says so.
    EXPECT_EQ(wholeNumberText(std::nan(""), u"%"_s), u"\u2013"_s);
    EXPECT_EQ(wholeNumberText(-infinity, u"%"_s), u"\u2013"_s);
}

TEST(PreferencesQuickAccessSettingsModel, RowsFollowTheirSwitchesAndTheSoundAndTrackpadSettingsAreStored)
{
    QuickAccessPaneRig rig;
    Model model(*rig.manager, rig.trackpad, rig.defaults);
    QSignalSpy changed(&model, &Model::changed);
    EXPECT_TRUE(model.showsAutoCloseRows());
    EXPECT_TRUE(model.showsSwipeRows());
    rig.manager->setAutoDismissEnabled(false);
    rig.manager->setTwoFingerSwipeToDismissEnabled(false);
    EXPECT_FALSE(model.showsAutoCloseRows());
    EXPECT_FALSE(model.showsSwipeRows());
    EXPECT_GE(changed.count(), 2);

    EXPECT_FALSE(model.playSounds());
    model.setPlaySounds(true);
    EXPECT_EQ(rig.defaults.boolValue(u"quickAccess.playSounds"_s), true);
    EXPECT_TRUE(model.playSounds());

    EXPECT_EQ(model.trackpadSwipeMode(), QuickAccessTrackpadSwipeMode::inverted);
    EXPECT_FALSE(rig.defaults.hasStoredValue(u"quickAccess.trackpad.swipe.mode"_s));
    model.setTrackpadSwipeMode(QuickAccessTrackpadSwipeMode::natural);
    EXPECT_EQ(rig.defaults.string(u"quickAccess.trackpad.swipe.mode"_s), u"natural"_s);
}
