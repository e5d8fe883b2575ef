#include "Features/Annotate/Components/MockupPresetBarInline.h"
#include "Features/Annotate/Services/DefaultPresets.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEnterEvent>
#include <QScrollBar>
#include <QSignalSpy>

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

// The miniatures are drawn on a worker thread and kept: a white card over a faint wash.
TEST(MockupPresetBarInline, MiniaturesAreRenderedOffTheGuiThreadAndCached)
{
    PresetBar b;
    MockupPresetButtonInline* flat = b.button(u"Flat"_s);
    ASSERT_TRUE(waitFor([&] { return flat->thumbnail().has_value(); }));
    const QImage image = *flat->thumbnail();
    EXPECT_EQ(image.deviceIndependentSize().toSize(), QSize(MockupPresetThumbnails::width, MockupPresetThumbnails::height));
    const QPoint centre(image.width() / 2, image.height() / 2);
    EXPECT_EQ(image.pixelColor(centre), QColor(Qt::white));
    const QColor corner = image.pixelColor(1, 1);
    EXPECT_NEAR(corner.alphaF(), 0.2, 0.02);
    EXPECT_GT(corner.blueF(), corner.redF());

    // A tilted card covers less of the middle row than the flat one.
    const auto whiteRun = [](const QImage& picture) {
        int count = 0;
        for (int x = 0; x < picture.width(); ++x)
            count += picture.pixelColor(x, picture.height() / 2) == QColor(Qt::white);
        return count;
    };
    MockupPresetButtonInline* isometric = b.button(u"Isometric Left"_s);
    ASSERT_TRUE(waitFor([&] { return isometric->thumbnail().has_value(); }));
    EXPECT_LT(whiteRun(*isometric->thumbnail()), whiteRun(image));

    // A second bar finds them ready and renders nothing again (once the first bar's are all in).
    ASSERT_TRUE(waitFor([&] {
        const QList<MockupPresetButtonInline*> buttons = b.bar.buttons();
        return std::ranges::all_of(buttons, [](auto* button) { return button->thumbnail().has_value(); });
    }));
    QSignalSpy rendered(&MockupPresetThumbnails::shared(), &MockupPresetThumbnails::ready);
    MockupPresetBarInline second(*b.state);
    EXPECT_TRUE(second.buttons().front()->thumbnail().has_value());
    QCoreApplication::processEvents();
    EXPECT_EQ(rendered.size(), 0);
    EXPECT_EQ(second.buttons().front()->thumbnail()->cacheKey(), image.cacheKey());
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
