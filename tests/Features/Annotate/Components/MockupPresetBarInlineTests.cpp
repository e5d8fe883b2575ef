#include "Features/Annotate/Components/MockupPresetBarInline.h"
#include "Features/Annotate/Services/DefaultPresets.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEnterEvent>
#include <QScrollBar>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct PresetBar {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = f.withImage(200, 100);
    MockupPresetBarInline bar {*state};

    MockupPresetButtonInline* button(const QString& name) const
    {
        for (MockupPresetButtonInline* b : bar.buttons())
            if (b->preset().name == name)
                return b;
        return nullptr;
    }
    QStringList selectedNames() const
    {
        QStringList names;
        for (MockupPresetButtonInline* b : bar.buttons())
            if (b->isSelected())
                names << b->preset().name;
        return names;
    }
};

bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace

TEST(MockupPresetBarInline, ShowsTheBuiltInPresetsInOrderWithNoneSelected)
{
    PresetBar b;
    QStringList names;
    for (MockupPresetButtonInline* button : b.bar.buttons())
        names << button->preset().name;
    EXPECT_EQ(names, (QStringList {u"Flat"_s, u"Left Tilt"_s, u"Right Tilt"_s, u"Top View"_s, u"Isometric Left"_s,
                                   u"Isometric Right"_s, u"Hero Shot"_s, u"Dramatic"_s}));
    EXPECT_TRUE(b.selectedNames().isEmpty());
}

TEST(MockupPresetBarInline, AClickAppliesThePresetAndHighlightsItAlone)
{
    PresetBar b;
    b.state->setMockupShadowIntensity(0.7);
    b.state->setMockupCornerRadius(20);
    b.button(u"Hero Shot"_s)->click();
    EXPECT_DOUBLE_EQ(b.state->mockupPadding(), 100);
    b.button(u"Flat"_s)->click();
    EXPECT_DOUBLE_EQ(b.state->mockupPadding(), 40);
    EXPECT_EQ(b.selectedNames(), QStringList {u"Flat"_s});
    EXPECT_DOUBLE_EQ(b.state->mockupShadowIntensity(), 0.7);
    EXPECT_DOUBLE_EQ(b.state->mockupCornerRadius(), 20);
    EXPECT_TRUE(b.state->hasUnsavedChanges());

    // Values edited by hand keep the highlight; a second click puts the preset's values back.
    b.state->setMockupRotationX(33);
    EXPECT_EQ(b.selectedNames(), QStringList {u"Flat"_s});
    b.button(u"Flat"_s)->click();
    EXPECT_DOUBLE_EQ(b.state->mockupRotationX(), DefaultPresets::all().front().rotationX);

    b.state->resetMockup();
    EXPECT_TRUE(b.selectedNames().isEmpty());
}

// A miniature is a white card over a faint wash, drawn from the preset's values in the button's own paint.
TEST(MockupPresetBarInline, MiniaturesAreDrawnLiveFromThePresetsValues)
{
    PresetBar b;
    const auto miniature = [](const MockupPreset& preset) {
        QImage image(MockupPresetButtonInline::miniatureWidth * 2, MockupPresetButtonInline::miniatureHeight * 2,
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        MockupPresetButtonInline::paintMiniature(
            painter, QRectF(0, 0, MockupPresetButtonInline::miniatureWidth, MockupPresetButtonInline::miniatureHeight),
            preset, 2);
        return image;
    };
    MockupPresetButtonInline* flat = b.button(u"Flat"_s);
    const QImage image = miniature(flat->preset());
    const QPoint centre(image.width() / 2, image.height() / 2);
    EXPECT_EQ(image.pixelColor(centre), QColor(Qt::white));
    const QColor corner = image.pixelColor(1, 1);
    EXPECT_NEAR(corner.alphaF(), 0.2, 0.02);
    EXPECT_GT(corner.blueF(), corner.redF());
    // The shadow falls right of and below the card, not left of or above it.
    const auto alphaAt = [&](double x, double y) { return image.pixelColor(QPoint(int(x * 2), int(y * 2))).alphaF(); };
    EXPECT_GT(alphaAt(45.3, 19), alphaAt(14.7, 19));
    EXPECT_GT(alphaAt(30, 29.3), alphaAt(30, 8.7));

    // A tilted card covers less of the middle row than the flat one.
    const auto whiteRun = [](const QImage& picture) {
        int count = 0;
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, picture.height() / 2) == QColor(Qt::white);
        return count;
    };
    EXPECT_LT(whiteRun(miniature(b.button(u"Isometric Left"_s)->preset())), whiteRun(image));

    // The button paints it at once, with nothing to wait for.
    flat->resize(flat->sizeHint());
    const QImage painted = flat->grab().toImage();
    const QPointF middle = flat->miniatureRect().center() * painted.devicePixelRatio();
    EXPECT_EQ(painted.pixelColor(middle.toPoint()), QColor(Qt::white));
    const QPointF wash = (flat->miniatureRect().topLeft() + QPointF(3, 3)) * painted.devicePixelRatio();
    EXPECT_NE(painted.pixelColor(wash.toPoint()), QColor(Qt::white));
}

TEST(MockupPresetBarInline, HoverGrowsTheMiniatureAndLeavingShrinksIt)
{
    PresetBar b;
    MockupPresetButtonInline* button = b.button(u"Top View"_s);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(button, &enter);
    EXPECT_TRUE(button->isHovered());
    ASSERT_TRUE(waitFor([&] { return button->displayedScale() == MockupPresetButtonInline::hoverScale; }));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_FALSE(button->isHovered());
    ASSERT_TRUE(waitFor([&] { return button->displayedScale() == 1.0; }));
}

TEST(MockupPresetBarInline, ANarrowBarScrollsSidewaysWithoutScrollBars)
{
    PresetBar b;
    b.bar.resize(200, MockupPresetBarInline::barHeight);
    b.bar.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(b.bar.height(), 70);
    EXPECT_EQ(b.bar.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(b.bar.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_GT(b.bar.horizontalScrollBar()->maximum(), 0);
}
