#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"

#include "Platform/Desktop/MotionPreference.h"
#include "Shared/Styles/ApplicationTheme.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace VSDesignSystem;

namespace {

QColor grey(double level, double opacity)
{
    return QColor::fromRgbF(float(level), float(level), float(level), float(opacity));
}

} // namespace

TEST(VSDesignSystem, TokensAreWhiteInDarkAndBlackInLight)
{
    const struct {
        const char* name;
        ColorToken token;
        double dark;
        double light;
    } cases[] = {
        {"primary", Colors::primary, 1.0, 1.0},
        {"secondary", Colors::secondary, 0.85, 0.70},
        {"tertiary", Colors::tertiary, 0.65, 0.50},
        {"quaternary", Colors::quaternary, 0.50, 0.35},
        {"cardFill", Colors::cardFill, 0.08, 0.04},
        {"cardStroke", Colors::cardStroke, 0.14, 0.10},
        {"divider", Colors::divider, 0.12, 0.10},
        {"buttonFill", Colors::buttonFill, 0.25, 0.10},
        {"buttonStroke", Colors::buttonStroke, 0.35, 0.20},
        {"secondaryButtonFill", Colors::secondaryButtonFill, 0.12, 0.06},
        {"secondaryButtonStroke", Colors::secondaryButtonStroke, 0.22, 0.15},
        {"bodyColor", Typography::bodyColor, 0.85, 0.70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.token.resolve(ColorScheme::dark), grey(1, c.dark));
        EXPECT_EQ(c.token.resolve(ColorScheme::light), grey(0, c.light));
        EXPECT_EQ(c.token.resolve(ApplicationTheme::ownPalette(ColorScheme::dark)), grey(1, c.dark));
        EXPECT_EQ(c.token.resolve(ApplicationTheme::ownPalette(ColorScheme::light)), grey(0, c.light));
    }
    EXPECT_EQ(Typography::heading().pixelSize(), 24);
    EXPECT_EQ(Typography::heading().weight(), QFont::Bold);
    EXPECT_EQ(Typography::body().pixelSize(), 13);
    EXPECT_EQ(Typography::body().weight(), QFont::Normal);
}

TEST(VSDesignSystem, ButtonLooks)
{
    const QColor green(52, 199, 89);
    auto at = [](QColor c, double opacity) {
        c.setAlphaF(float(opacity));
        return c;
    };
    const struct {
        const char* name;
        ButtonStyle style;
        bool disabled;
        bool pressed;
        QFont::Weight weight;
        QColor label, fill, stroke;
        double opacity;
    } cases[] = {
        {"primary", ButtonStyle::primary, false, false, QFont::DemiBold, grey(0, 1), grey(0, 0.10), grey(0, 0.20), 1.0},
        {"primary pressed", ButtonStyle::primary, false, true, QFont::DemiBold, grey(0, 1), grey(0, 0.10), grey(0, 0.20), 0.8},
        {"primary disabled keeps label and stroke", ButtonStyle::primary, true, false, QFont::DemiBold, grey(0, 1), grey(0, 0.06),
         grey(0, 0.20), 1.0},
        {"secondary", ButtonStyle::secondary, false, false, QFont::Medium, grey(0, 0.70), grey(0, 0.06), grey(0, 0.15), 1.0},
        {"secondary pressed", ButtonStyle::secondary, false, true, QFont::Medium, grey(0, 0.70), grey(0, 0.06), grey(0, 0.15), 0.7},
        {"secondary ignores disabled", ButtonStyle::secondary, true, false, QFont::Medium, grey(0, 0.70), grey(0, 0.06),
         grey(0, 0.15), 1.0},
        {"success", ButtonStyle::success, false, true, QFont::DemiBold, grey(0, 1), at(green, 0.3), at(green, 0.5), 0.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ButtonLook look = buttonLook(c.style, c.disabled, c.pressed, ColorScheme::light);
        EXPECT_EQ(look.font.pixelSize(), 14);
        EXPECT_EQ(look.font.weight(), c.weight);
        EXPECT_EQ(look.label, c.label);
        EXPECT_EQ(look.fill, c.fill);
        EXPECT_EQ(look.stroke, c.stroke);
        EXPECT_DOUBLE_EQ(look.opacity, c.opacity);
    }
    EXPECT_EQ(buttonLook(ButtonStyle::primary, false, false, ColorScheme::dark).fill, grey(1, 0.25));
}

TEST(VSDesignSystem, ButtonIsFainterOnlyWhilePressedAndFollowsTheScheme)
{
    QWidget window;
    window.setPalette(ApplicationTheme::ownPalette(ColorScheme::light));
    auto* button = new Button(u"Continue"_s, ButtonStyle::primary, &window);
    window.show();
    int clicks = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&] { ++clicks; });
    EXPECT_DOUBLE_EQ(button->look().opacity, 1.0);
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(button->look().opacity, 0.8);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(button->look().opacity, 1.0);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->sizeHint().height(), QFontMetrics(button->look().font).height() + 16);

    EXPECT_EQ(button->look().fill, grey(0, 0.10));
    window.setPalette(ApplicationTheme::ownPalette(ColorScheme::dark));
    EXPECT_EQ(button->look().fill, grey(1, 0.25)) << "recoloured without being rebuilt";
}

TEST(VSDesignSystem, LabelsRecolourWithTheScheme)
{
    QWidget window;
    window.setPalette(ApplicationTheme::ownPalette(ColorScheme::light));
    Label* body = Label::body(u"Text"_s, &window);
    EXPECT_EQ(body->palette().color(QPalette::WindowText), grey(0, 0.70));
    EXPECT_EQ(body->font().pixelSize(), 13);
    window.setPalette(ApplicationTheme::ownPalette(ColorScheme::dark));
    EXPECT_EQ(body->palette().color(QPalette::WindowText), grey(1, 0.85));
}

TEST(VuroMotionPreferences, ReadsTheSourceAtEveryUse)
{
    FixedMotionPreference source(false);
    const VuroMotionPreferences motion(source);
    EXPECT_FALSE(motion.reduceMotion());
    source.setReducesMotion(true);
    EXPECT_TRUE(motion.reduceMotion());
}
