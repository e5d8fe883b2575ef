#include "Shared/Styles/ApplicationTheme.h"
#include "Shared/Styles/ThemeManager.h"

#include "Platform/Desktop/SystemAppearance.h"
#include "Platform/Core/UserDefaults.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Puts the application's palette and icon theme back after each test.
class ApplicationThemeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QApplication::setPalette(QPalette());
        m_icons = QIcon::themeName();
        platformWindow = QApplication::palette().color(QPalette::Window);
        ASSERT_EQ(ApplicationTheme::schemeOf(QApplication::palette()), ColorScheme::light) << "the offscreen platform's palette is light";
    }
    void TearDown() override
    {
        QApplication::setPalette(QPalette());
        QIcon::setThemeName(m_icons);
    }

    QColor applicationWindow() const { return QApplication::palette().color(QPalette::Window); }

    QColor platformWindow;

private:
    QString m_icons;
};

// A top-level window that notes the window colour it was last painted with.
class PaintProbe : public QWidget {
public:
    int paints = 0;
    QColor paintedWindow;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        paintedWindow = palette().color(QPalette::Window);
    }
};

} // namespace

TEST_F(ApplicationThemeTest, ThePlatformPaletteStaysWhileItsLightnessMatches)
{
    ApplicationTheme theme;
    const struct {
        ColorScheme scheme;
        std::optional<ColorScheme> own;
        QString icons;
    } steps[] = {
        {ColorScheme::light, std::nullopt, u"breeze"_s},
        {ColorScheme::dark, ColorScheme::dark, u"breeze-dark"_s},
        {ColorScheme::dark, ColorScheme::dark, u"breeze-dark"_s},
        {ColorScheme::light, std::nullopt, u"breeze"_s},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.icons.toStdString());
        theme.apply(step.scheme);
        EXPECT_EQ(theme.ownScheme(), step.own);
        EXPECT_EQ(ApplicationTheme::schemeOf(QApplication::palette()), step.scheme);
        EXPECT_EQ(applicationWindow(), step.own ? ApplicationTheme::ownPalette(*step.own).color(QPalette::Window) : platformWindow);
        EXPECT_EQ(QIcon::themeName(), step.icons);
    }
}

TEST_F(ApplicationThemeTest, OwnPalettesSetEveryRoleTheTokensReadWithTheirLightness)
{
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QPalette palette = ApplicationTheme::ownPalette(scheme);
        EXPECT_EQ(ApplicationTheme::schemeOf(palette), scheme);
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::PlaceholderText,
                                         QPalette::Button, QPalette::ButtonText, QPalette::Highlight, QPalette::Mid})
            EXPECT_TRUE(palette.isBrushSet(QPalette::Active, role)) << int(scheme) << " " << int(role);
        // Secondary text sits between the window and its text.
        const int placeholder = palette.color(QPalette::PlaceholderText).lightness();
        EXPECT_GT(placeholder, std::min(palette.color(QPalette::Window).lightness(), palette.color(QPalette::WindowText).lightness()));
        EXPECT_LT(placeholder, std::max(palette.color(QPalette::Window).lightness(), palette.color(QPalette::WindowText).lightness()));
    }
}

TEST_F(ApplicationThemeTest, AThemeChangeRepaintsEveryOpenWindowInItsColours)
{
    ApplicationTheme theme;
    PaintProbe first;
    PaintProbe second;
    for (PaintProbe* window : {&first, &second}) {
        window->resize(120, 80);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    const QColor dark = ApplicationTheme::ownPalette(ColorScheme::dark).color(QPalette::Window);
    for (PaintProbe* window : {&first, &second})
        window->paints = 0;
    theme.apply(ColorScheme::dark);
    for (PaintProbe* window : {&first, &second})
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->paints > 0 && window->paintedWindow == dark; }));

    // Back to light: the platform's palette returns to every window.
    for (PaintProbe* window : {&first, &second})
        window->paints = 0;
    theme.apply(ColorScheme::light);
    for (PaintProbe* window : {&first, &second})
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->paints > 0 && window->paintedWindow == platformWindow; }));

    // Only the icons differ: the windows repaint all the same.
    QIcon::setThemeName(u"breeze-dark"_s);
    QApplication::processEvents();
    for (PaintProbe* window : {&first, &second})
        window->paints = 0;
    theme.apply(ColorScheme::light);
    EXPECT_EQ(QIcon::themeName(), u"breeze"_s);
    for (PaintProbe* window : {&first, &second})
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->paints > 0; }));
}

TEST_F(ApplicationThemeTest, FollowingAPaletteSourceReadsThePlatformsPaletteNotOurs)
{
    // The fallback of the portal follows the application palette, which our own palette replaces.
    UserDefaults defaults {QString()};
    PaletteSystemAppearance system;
    ApplicationTheme application;
    ThemeManager manager(defaults, system, &application);
    EXPECT_EQ(manager.systemAppearance(), ColorScheme::light);

    manager.setPreferredAppearance(AppearanceMode::dark);
    EXPECT_EQ(manager.systemAppearance(), ColorScheme::dark);
    EXPECT_EQ(application.ownScheme(), ColorScheme::dark);

    manager.setPreferredAppearance(AppearanceMode::system);
    EXPECT_EQ(manager.systemAppearance(), ColorScheme::light);
    EXPECT_EQ(application.ownScheme(), std::nullopt);
    EXPECT_EQ(applicationWindow(), platformWindow);
    EXPECT_EQ(QIcon::themeName(), u"breeze"_s);
}

TEST_F(ApplicationThemeTest, TheSystemModeFollowsTheDesktopsSwitchesIntoThePalette)
{
    UserDefaults defaults {QString()};
    FixedSystemAppearance desktop {SystemColorScheme::dark};
    ApplicationTheme application;
    ThemeManager manager(defaults, desktop, &application);
    EXPECT_EQ(manager.preferredAppearance(), AppearanceMode::system);
    EXPECT_EQ(ApplicationTheme::schemeOf(QApplication::palette()), ColorScheme::dark);
    EXPECT_EQ(QIcon::themeName(), u"breeze-dark"_s);

    desktop.setColorScheme(SystemColorScheme::light);
    EXPECT_EQ(manager.systemAppearance(), ColorScheme::light);
    EXPECT_EQ(applicationWindow(), platformWindow);

    // An explicit choice holds the palette while the desktop switches.
    manager.setPreferredAppearance(AppearanceMode::dark);
    desktop.setColorScheme(SystemColorScheme::light);
    EXPECT_EQ(ApplicationTheme::schemeOf(QApplication::palette()), ColorScheme::dark);
    EXPECT_EQ(defaults.string(u"appearanceMode"_s), u"Dark"_s);

    // A manager made later reads the stored choice and applies it at once.
    application.restorePlatformPalette();
    ApplicationTheme again;
    ThemeManager reread(defaults, desktop, &again);
    EXPECT_EQ(reread.systemAppearance(), ColorScheme::dark);
    EXPECT_EQ(again.ownScheme(), ColorScheme::dark);
}

TEST_F(ApplicationThemeTest, UncheckedBoxesKeepAVisibleOutlineOnTheDarkPalette)
{
    ApplicationTheme theme;
    theme.apply(ColorScheme::dark);
    for (bool radio : {false, true}) {
        SCOPED_TRACE(radio ? "radio button" : "check box");
        std::unique_ptr<QAbstractButton> button;
        if (radio)
            button = std::make_unique<QRadioButton>();
        else
            button = std::make_unique<QCheckBox>();
        button->resize(button->sizeHint());
        const QImage image = button->grab().toImage();
        QStyleOptionButton option;
        option.initFrom(button.get());
        const QRect indicator = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button.get());
        // The brightest pixel along the indicator's middle row stands out of the dark window.
        const int window = ApplicationTheme::ownPalette(ColorScheme::dark).color(QPalette::Window).lightness();
        int brightest = 0;
        for (int x = indicator.left(); x <= indicator.right(); ++x)
            brightest = std::max(brightest, image.pixelColor(x, indicator.center().y()).lightness());
        EXPECT_GE(brightest - window, 40);
    }
}

TEST_F(ApplicationThemeTest, LineEditFramesDrawAsFusionDrawsThemFromTheFirstPaintOn)
{
    ApplicationTheme theme;
    theme.apply(ColorScheme::light);
    ASSERT_NE(dynamic_cast<QProxyStyle*>(QApplication::style()), nullptr) << "the application's Fusion is in place";
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    // Each size and state twice: the first paint draws the frame, the second copies it; a state
    // drawn before under the same size must not come back for another.
    struct Case {
        ColorScheme scheme;
        QSize size;
        bool focus;
    } const cases[] = {
        {ColorScheme::light, {260, 30}, true},  {ColorScheme::light, {260, 30}, false}, {ColorScheme::light, {120, 24}, false},
        {ColorScheme::dark, {260, 30}, false}, {ColorScheme::dark, {260, 30}, true},
    };
    const auto draw = [](const QStyle& style, const QStyleOptionFrame& option) {
        QImage image(option.rect.size() + QSize(8, 8), QImage::Format_ARGB32_Premultiplied);
        image.fill(option.palette.color(QPalette::Window));
        QPainter painter(&image);
        painter.translate(4, 4);
        style.drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter);
        return image;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(u"%1 %2x%3 focus %4"_s.arg(c.scheme == ColorScheme::dark ? u"dark"_s : u"light"_s)
                         .arg(c.size.width())
                         .arg(c.size.height())
                         .arg(c.focus)
                         .toStdString());
        QStyleOptionFrame option;
        option.rect = QRect(QPoint(), c.size);
        option.palette = ApplicationTheme::ownPalette(c.scheme);
        option.state = QStyle::State_Enabled | (c.focus ? QStyle::State_HasFocus : QStyle::State_None);
        option.lineWidth = 1;
        const QImage expected = draw(*fusion, option);
        for (int paint = 0; paint < 2; ++paint) {
            const QImage drawn = draw(*QApplication::style(), option);
            int worst = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x) {
                    const QColor a = drawn.pixelColor(x, y);
                    const QColor b = expected.pixelColor(x, y);
                    worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
                }
            EXPECT_LE(worst, 2) << "paint " << paint;
        }
    }
}
