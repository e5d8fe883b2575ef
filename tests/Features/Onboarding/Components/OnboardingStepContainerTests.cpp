#include "Features/Onboarding/Components/OnboardingStepContainer.h"

#include "Features/Onboarding/Components/OnboardingVSDesignSystem.h"
#include "Shared/Styles/ApplicationTheme.h"

#include <QEnterEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(OnboardingSurfaceBackground, NoiseIsAFixedSequence)
{
    const auto squares = OnboardingSurfaceBackground::noiseSquares({7, 8});
    ASSERT_EQ(squares.size(), 9u) << "three columns of three";
    EXPECT_EQ(squares[0], (OnboardingNoiseSquare{0, 0, 170}));
    EXPECT_EQ(squares[1], (OnboardingNoiseSquare{0, 3, 191}));
    EXPECT_EQ(squares[2], (OnboardingNoiseSquare{0, 6, 122}));
    EXPECT_EQ(squares[3].x, 3) << "columns are walked left to right, each top to bottom";
    EXPECT_EQ(squares[3].y, 0);
    EXPECT_DOUBLE_EQ(squares[0].opacity(), 0.02);
    EXPECT_NEAR(squares[1].opacity(), 0.0225, 0.0001);
    EXPECT_NEAR(squares[2].opacity(), 0.0144, 0.0001);

    EXPECT_EQ(OnboardingSurfaceBackground::noiseSquares({640, 480}), OnboardingSurfaceBackground::noiseSquares({640, 480}));
    const auto wide = OnboardingSurfaceBackground::noiseSquares({640, 480});
    EXPECT_EQ(wide.size(), std::size_t(214 * 160));
    EXPECT_TRUE(OnboardingSurfaceBackground::noiseSquares({0, 480}).empty());
    EXPECT_TRUE(OnboardingSurfaceBackground::noiseSquares({640, -1}).empty());

    const QImage image = OnboardingSurfaceBackground::renderNoise({6, 6}, 1);
    EXPECT_EQ(image.pixelColor(1, 1).alpha(), qRound(255 * 0.02));
    EXPECT_EQ(image.pixelColor(1, 4).alpha(), qRound(255 * 191 / 255.0 * 0.03));
}

TEST(OnboardingSurfaceBackground, RendersTheGrainOncePerSizeAndFollowsTheScheme)
{
    OnboardingSurfaceBackground background;
    background.setPalette(ApplicationTheme::ownPalette(ColorScheme::dark));
    background.resize(300, 200);
    const QImage first = background.grab().toImage();
    background.grab();
    EXPECT_EQ(background.noiseRenderCount(), 1);
    // Far from the glow the base shows through the faint grain.
    const QColor corner = first.pixelColor(299, 199);
    EXPECT_NEAR(corner.red(), 28, 6);
    EXPECT_NEAR(corner.blue(), 30, 6);

    background.resize(320, 200);
    background.grab();
    EXPECT_EQ(background.noiseRenderCount(), 2);

    background.setPalette(ApplicationTheme::ownPalette(ColorScheme::light));
    const QColor light = background.grab().toImage().pixelColor(319, 199);
    EXPECT_NEAR(light.red(), 242, 6);
    EXPECT_NEAR(light.blue(), 247, 6);
    EXPECT_EQ(background.noiseRenderCount(), 2);
    EXPECT_EQ(OnboardingSurfaceBackground::baseColor(true), QColor(28, 28, 30));
    EXPECT_EQ(OnboardingSurfaceBackground::glowColor(false), QColor::fromRgbF(0, 0, 0, 0.02f));
}

// A step lies on the window's backdrop, as the splash window stacks them: around its content
// the backdrop's own pixels show, grain and glow included.
TEST(OnboardingStepContainer, TheBackdropShowsAroundTheStep)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        QWidget window;
        window.setPalette(ApplicationTheme::ownPalette(scheme));
        window.resize(640, 480);
        auto* background = new OnboardingSurfaceBackground(&window);
        background->setGeometry(window.rect());
        auto* content = new QLabel(u"Step"_s);
        content->setFixedHeight(40);
        auto* step = new OnboardingStepContainer(content, [] {}, &window);
        step->setGeometry(window.rect());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::processEvents();

        const QImage shown = window.grab().toImage();
        const QImage backdrop = background->grab().toImage();
        const QRect column(content->mapTo(&window, QPoint(0, 0)), content->size());
        // Above the column, in the bottom margin, and in the side margin beside the column.
        for (const QPoint at : {QPoint(320, 8), QPoint(320, 470), QPoint(column.left() - 20, column.center().y())}) {
            EXPECT_EQ(shown.pixelColor(at), backdrop.pixelColor(at))
                << (scheme == ColorScheme::dark ? "dark " : "light ") << at.x() << "," << at.y();
        }
        const QColor base = shown.pixelColor(639, 479);
        EXPECT_NEAR(base.red(), OnboardingSurfaceBackground::baseColor(scheme == ColorScheme::dark).red(), 6);
        EXPECT_NEAR(base.blue(), OnboardingSurfaceBackground::baseColor(scheme == ColorScheme::dark).blue(), 6);
    }
}

TEST(OnboardingStepContainer, Geometry)
{
    const struct {
        int width;
        int column;
    } widths[] = {{800, 480}, {560, 480}, {500, 420}, {60, 0}};
    for (const auto& w : widths)
        EXPECT_EQ(OnboardingStepGeometry::columnWidth(w.width), w.column) << w.width;
    EXPECT_EQ(OnboardingStepGeometry::minimumColumnHeight(600), 545);
    EXPECT_EQ(OnboardingStepGeometry::minimumColumnHeight(30), 0);
    EXPECT_EQ(OnboardingStepGeometry::backButtonFrame({800, 683}), QRect(24, 284, 32, 32));
}

TEST(OnboardingStepContainer, TheColumnFollowsTheWindowsWidthBothWays)
{
    auto* content = new QLabel(u"Step"_s);
    OnboardingStepContainer step(content);
    step.show();
    for (const int width : {800, 500, 700, 420}) {
        step.resize(width, 600);
        QApplication::processEvents();
        const int column = OnboardingStepGeometry::columnWidth(width);
        EXPECT_EQ(content->width(), column) << width;
        EXPECT_EQ(content->mapTo(&step, QPoint()).x(), (width - column) / 2) << width;
    }
}

TEST(OnboardingStepContainer, BackButtonOnlyWithABackAction)
{
    {
        OnboardingStepContainer plain(new QLabel(u"Step"_s));
        EXPECT_EQ(plain.backButton(), nullptr);
    }
    int backs = 0;
    OnboardingStepContainer step(new QLabel(u"Step"_s), [&] { ++backs; });
    step.resize(800, 683);
    step.show();
    ASSERT_NE(step.backButton(), nullptr);
    EXPECT_EQ(step.backButton()->geometry(), QRect(24, 284, 32, 32));
    QTest::mouseClick(step.backButton(), Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(backs, 1);
    QTest::mouseClick(step.backButton(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(backs, 1) << "the corner is outside the circle";
}

TEST(OnboardingStepContainer, ShortContentIsCentredAndLongContentScrollsWithoutBars)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* tall = new QWidget;
    tall->setFixedHeight(100);
    column->addWidget(tall);
    OnboardingStepContainer step(content);
    step.resize(500, 600);
    step.show();
    QApplication::processEvents();
    EXPECT_EQ(content->width(), 420) << "40 points on each side";
    EXPECT_EQ(content->mapTo(&step, QPoint()).x(), 40);
    const int top = content->mapTo(&step, QPoint()).y();
    EXPECT_NEAR(top + content->height() / 2.0, 545 / 2.0, 1) << "centred above the bottom margin";
    EXPECT_EQ(step.scrollArea()->verticalScrollBar()->maximum(), 0);

    tall->setFixedHeight(1000);
    QScrollBar* bar = step.scrollArea()->verticalScrollBar();
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->maximum() > 0; }));
    EXPECT_FALSE(bar->isVisible());
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_EQ(step.height() - (content->mapTo(&step, QPoint()).y() + content->height()), 55) << "the margin below the last view";
}

TEST(OnboardingStepContainer, WrappedTextsGetTheirHeightAtTheColumnsWidth)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(QString(u"A line of explanation that wraps. "_s).repeated(12));
    text->setWordWrap(true);
    column->addWidget(text);
    OnboardingStepContainer step(content);
    step.resize(360, 600);
    step.show();
    QApplication::processEvents();
    EXPECT_EQ(text->width(), 280);
    EXPECT_GE(text->height(), text->heightForWidth(280));

    text->setText(text->text().repeated(2));
    QApplication::processEvents();
    EXPECT_GE(text->height(), text->heightForWidth(280)) << "a longer text takes its height again";
}

TEST(OnboardingStepContainer, TheBackButtonFillsWhileThePointerIsOverIt)
{
    OnboardingStepContainer step(new QLabel(u"Step"_s), [] {});
    step.resize(800, 600);
    step.show();
    auto* back = static_cast<OnboardingBackButton*>(step.backButton());
    EXPECT_FALSE(back->isHovered());
    EXPECT_EQ(back->hoverProgress(), 0);

    QEnterEvent enter(QPointF(16, 16), QPointF(16, 16), back->mapToGlobal(QPointF(16, 16)));
    QCoreApplication::sendEvent(back, &enter);
    EXPECT_TRUE(back->isHovered());
    EXPECT_TRUE(QTest::qWaitFor([&] { return back->hoverProgress() == 1.0; })) << "faded in";

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(back, &leave);
    EXPECT_FALSE(back->isHovered());
    EXPECT_TRUE(QTest::qWaitFor([&] { return back->hoverProgress() == 0.0; })) << "faded out";
}
