#include "Shared/Styles/AppearanceMode.h"
#include "Shared/Styles/ThemeManager.h"
#include "Shared/Styles/WindowSurfacePalette.h"

#include "Platform/Desktop/SystemAppearance.h"
#include "Platform/Core/UserDefaults.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AppearanceMode, RawValuesAreCaseSensitiveAndListedInOrder)
{
    const struct {
        AppearanceMode mode;
        QString raw;
    } cases[] = {{AppearanceMode::system, u"System"_s}, {AppearanceMode::light, u"Light"_s}, {AppearanceMode::dark, u"Dark"_s}};
    ASSERT_EQ(std::size(cases), kAppearanceModes.size());
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(kAppearanceModes[i], cases[i].mode);
        EXPECT_EQ(toRaw(cases[i].mode), cases[i].raw);
        EXPECT_EQ(appearanceModeFromRaw(cases[i].raw), cases[i].mode);
        EXPECT_FALSE(displayName(cases[i].mode).isEmpty());
    }
    for (const QString& other : {u"dark"_s, u"SYSTEM"_s, u""_s, u" Light"_s})
        EXPECT_EQ(appearanceModeFromRaw(other), std::nullopt) << other;
    EXPECT_EQ(displayName(AppearanceMode::dark), u"Dark"_s);
}

namespace {

struct ThemeFixture {
    UserDefaults defaults {QString()};
    FixedSystemAppearance system {SystemColorScheme::light};
};

} // namespace

TEST(ThemeManager, AStoredValueThatIsNoModeFollowsTheSystem)
{
    const struct {
        QVariant stored;
        AppearanceMode expected;
    } cases[] = {
        {QVariant(), AppearanceMode::system},
        {QVariant(u"dark"_s), AppearanceMode::system},
        {QVariant(u"Sepia"_s), AppearanceMode::system},
        {QVariant(3), AppearanceMode::system},
        {QVariant(u"Dark"_s), AppearanceMode::dark},
        {QVariant(u"Light"_s), AppearanceMode::light},
    };
    for (const auto& c : cases) {
        ThemeFixture f;
        f.system.setColorScheme(SystemColorScheme::dark);
        f.defaults.set(u"appearanceMode"_s, c.stored);
        ThemeManager manager(f.defaults, f.system);
        SCOPED_TRACE(c.stored.toString().toStdString());
        EXPECT_EQ(manager.preferredAppearance(), c.expected);
        if (c.expected == AppearanceMode::system) {
            EXPECT_EQ(manager.nsAppearance(), std::nullopt);
            EXPECT_EQ(manager.systemAppearance(), ColorScheme::dark);
        }
    }
}

TEST(ThemeManager, AnExplicitChoiceWinsOverTheSystemAndPublishesOnlyChanges)
{
    ThemeFixture f;
    ThemeManager manager(f.defaults, f.system);
    QSignalSpy published(&manager, &ThemeManager::systemAppearanceChanged);
    EXPECT_EQ(manager.systemAppearance(), ColorScheme::light);

    manager.setPreferredAppearance(AppearanceMode::dark);
    EXPECT_EQ(f.defaults.string(u"appearanceMode"_s), u"Dark"_s);
    EXPECT_EQ(manager.systemAppearance(), ColorScheme::dark);
    EXPECT_EQ(manager.nsAppearance(), ColorScheme::dark);
    ASSERT_EQ(published.size(), 1);
    EXPECT_EQ(published.takeFirst().at(0).value<ColorScheme>(), ColorScheme::dark);

    // The system turning dark too publishes nothing new; its turning light changes nothing.
    f.system.setColorScheme(SystemColorScheme::dark);
    f.system.setColorScheme(SystemColorScheme::light);
    EXPECT_EQ(published.size(), 0);
    EXPECT_EQ(manager.systemAppearance(), ColorScheme::dark);

    // Choosing the same again recomputes without publishing.
    manager.setPreferredAppearance(AppearanceMode::dark);
    EXPECT_EQ(published.size(), 0);

    // Back to the system, which is light.
    manager.setPreferredAppearance(AppearanceMode::system);
    EXPECT_EQ(f.defaults.string(u"appearanceMode"_s), u"System"_s);
    EXPECT_EQ(manager.systemAppearance(), ColorScheme::light);
    ASSERT_EQ(published.size(), 1);
    EXPECT_EQ(published.takeFirst().at(0).value<ColorScheme>(), ColorScheme::light);
    EXPECT_EQ(manager.nsAppearance(), std::nullopt);

    manager.setPreferredAppearance(AppearanceMode::light);
    EXPECT_EQ(manager.nsAppearance(), ColorScheme::light);
    EXPECT_EQ(published.size(), 0);
}

TEST(ThemeManager, FollowingTheSystemPublishesEachSwitch)
{
    ThemeFixture f;
    ThemeManager manager(f.defaults, f.system);
    QSignalSpy published(&manager, &ThemeManager::systemAppearanceChanged);
    f.system.setColorScheme(SystemColorScheme::dark);
    EXPECT_EQ(manager.systemAppearance(), ColorScheme::dark);
    f.system.setColorScheme(SystemColorScheme::dark);
    f.system.setColorScheme(SystemColorScheme::light);
    EXPECT_EQ(manager.systemAppearance(), ColorScheme::light);
    EXPECT_EQ(published.size(), 2);
}

TEST(PaletteSystemAppearance, FollowsTheApplicationPalette)
{
    const QPalette original = QGuiApplication::palette();
    PaletteSystemAppearance appearance;
    QSignalSpy changed(&appearance, &SystemAppearance::colorSchemeChanged);

    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QGuiApplication::setPalette(dark);
    EXPECT_EQ(appearance.colorScheme(), SystemColorScheme::dark);
    EXPECT_GE(changed.size(), 1);

    QPalette light;
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    light.setColor(QPalette::WindowText, QColor(20, 20, 20));
    QGuiApplication::setPalette(light);
    EXPECT_EQ(appearance.colorScheme(), SystemColorScheme::light);
    QGuiApplication::setPalette(original);
}

TEST(WindowSurfacePalette, ExplicitChoicesHaveTheirBaseAndSystemTheWindowColour)
{
    EXPECT_EQ(WindowSurfacePalette::lightBase().rgb(), QColor(242, 242, 242).rgb());
    EXPECT_EQ(WindowSurfacePalette::darkBase().rgb(), QColor(31, 31, 31).rgb());
    EXPECT_EQ(WindowSurfacePalette::backgroundColor(AppearanceMode::light), WindowSurfacePalette::lightBase());
    EXPECT_EQ(WindowSurfacePalette::backgroundColor(AppearanceMode::dark), WindowSurfacePalette::darkBase());

    const QPalette original = QGuiApplication::palette();
    QPalette custom = original;
    custom.setColor(QPalette::Window, QColor(10, 120, 200));
    QGuiApplication::setPalette(custom);
    EXPECT_EQ(WindowSurfacePalette::backgroundColor(AppearanceMode::system).rgb(), QColor(10, 120, 200).rgb());
    QGuiApplication::setPalette(original);

    EXPECT_EQ(WindowSurfacePalette::backgroundColor(ColorScheme::dark), WindowSurfacePalette::darkBase());
    EXPECT_EQ(WindowSurfacePalette::backgroundColor(ColorScheme::light), WindowSurfacePalette::lightBase());
    EXPECT_EQ(WindowSurfacePalette::backgroundColor(std::optional<ColorScheme>()), WindowSurfacePalette::lightBase());
}
