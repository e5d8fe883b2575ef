#include "Features/Annotate/Components/AnnotateCropToolbarView.h"

#include "../State/AnnotateStateFixture.h"

#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A toolbar over an editor whose crop is being edited.
struct CropToolbarFixture : AnnotateStateFixture {
    std::unique_ptr<AnnotateState> state;
    std::unique_ptr<AnnotateCropToolbarView> toolbar;

    explicit CropToolbarFixture(const QImage& picture = image(800, 600))
    {
        state = withImage(picture);
        state->beginCropInteraction();
        toolbar = std::make_unique<AnnotateCropToolbarView>(*state, defaults);
    }
    CropRatioButton* ratioButton(CropAspectRatio ratio) const
    {
        for (CropRatioButton* button : toolbar->ratioButtons()) {
            if (button->ratio() == ratio)
                return button;
        }
        return nullptr;
    }
    void click(CropToolbarControl control) const { QTest::mouseClick(toolbar->button(control), Qt::LeftButton); }
    QStringList labels() const
    {
        QStringList texts;
        for (CropRatioButton* button : toolbar->ratioButtons())
            texts << button->displayName();
        return texts;
    }
    bool showsOrientation() const
    {
        return !toolbar->orientationDivider()->isHidden() && !toolbar->button(CropToolbarControl::orientation)->isHidden();
    }
};

}  // namespace

TEST(AnnotateCropToolbar, RatioButtonsApplyTheirRatioAndOnlyTheSelectedOneShowsThePortraitForm)
{
    CropToolbarFixture f;
    ASSERT_EQ(f.labels(), (QStringList{u"Free"_s, u"1:1"_s, u"4:3"_s, u"3:2"_s, u"16:9"_s, u"21:9"_s}));

    QTest::mouseClick(f.ratioButton(CropAspectRatio::ratio16x9), Qt::LeftButton);
    EXPECT_EQ(f.state->cropAspectRatio(), CropAspectRatio::ratio16x9);
    const QRectF landscape = f.state->cropRect().value();
    EXPECT_NEAR(landscape.width() / landscape.height(), 16.0 / 9.0, 1e-6);
    EXPECT_TRUE(f.ratioButton(CropAspectRatio::ratio16x9)->isSelected());

    f.click(CropToolbarControl::orientation);
    EXPECT_TRUE(f.state->isCropPortraitOrientation());
    const QRectF portrait = f.state->cropRect().value();
    EXPECT_NEAR(portrait.width() / portrait.height(), 9.0 / 16.0, 1e-6);
    EXPECT_EQ(f.labels(), (QStringList{u"Free"_s, u"1:1"_s, u"4:3"_s, u"3:2"_s, u"9:16"_s, u"21:9"_s}));

    // The selected ratio's background is the accent wash; the others are clear until hovered.
    EXPECT_EQ(f.ratioButton(CropAspectRatio::ratio16x9)->backgroundColor(), (ColorToken{ColorToken::Source::accent, 0.2}));
    EXPECT_EQ(f.ratioButton(CropAspectRatio::ratio4x3)->backgroundColor().source, ColorToken::Source::clear);
}

TEST(AnnotateCropToolbar, TheOrientationSwitchShowsOnlyForRatiosThatHaveTwoForms)
{
    CropToolbarFixture f;
    const struct {
        CropAspectRatio ratio;
        bool shows;
    } cases[] = {
        {CropAspectRatio::free, false}, {CropAspectRatio::ratio4x3, true},  {CropAspectRatio::square, false},
        {CropAspectRatio::ratio21x9, true}, {CropAspectRatio::ratio3x2, true},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(f.ratioButton(c.ratio), Qt::LeftButton);
        EXPECT_EQ(f.showsOrientation(), c.shows) << toRaw(c.ratio).toString();
    }
}

TEST(AnnotateCropToolbar, TheOrientationSymbolFollowsTheOrientationAndItsColoursDoNot)
{
    CropToolbarFixture f;
    QTest::mouseClick(f.ratioButton(CropAspectRatio::ratio4x3), Qt::LeftButton);
    const CropToolbarControlLook landscape = f.toolbar->button(CropToolbarControl::orientation)->look();
    EXPECT_EQ(landscape.symbol, u"rectangle"_s);
    f.click(CropToolbarControl::orientation);
    const CropToolbarControlLook portrait = f.toolbar->button(CropToolbarControl::orientation)->look();
    EXPECT_EQ(portrait.symbol, u"rectangle.portrait"_s);
    EXPECT_EQ(portrait.foreground, landscape.foreground);
    EXPECT_EQ(portrait.background, landscape.background);
    EXPECT_EQ(portrait.background, (ColorToken{ColorToken::Source::accent, 0.2}));
}

TEST(AnnotateCropToolbar, TheGridSwitchFlipsTheGridAndStartsOnInEveryEditor)
{
    CropToolbarFixture f;
    CropToolbarIconButton* grid = f.toolbar->button(CropToolbarControl::grid);
    EXPECT_TRUE(f.state->showCropGrid());
    EXPECT_EQ(grid->look().symbol, u"grid"_s);
    EXPECT_EQ(grid->look().foreground.source, ColorToken::Source::accent);

    f.click(CropToolbarControl::grid);
    EXPECT_FALSE(f.state->showCropGrid());
    EXPECT_EQ(grid->look().symbol, u"grid.circle"_s);
    EXPECT_EQ(grid->look().foreground, SidebarColors::labelPrimary);
    EXPECT_EQ(grid->look().background.source, ColorToken::Source::clear);

    // Not a setting: the next editor over the same store starts with the grid on.
    EXPECT_TRUE(f.withImage()->showCropGrid());
}

TEST(AnnotateCropToolbar, TheSnapSwitchIsASettingSharedByEditorsOpenedLater)
{
    CropToolbarFixture f;
    CropToolbarIconButton* snap = f.toolbar->button(CropToolbarControl::snap);
    EXPECT_TRUE(f.state->isCropEdgeSnappingEnabled());
    EXPECT_EQ(snap->look().background, (ColorToken{ColorToken::Source::accent, 0.2}));
    EXPECT_EQ(snap->toolTip(), u"Snap to Edges — Hold Ctrl to temporarily disable snapping"_s);

    f.click(CropToolbarControl::snap);
    EXPECT_FALSE(f.state->isCropEdgeSnappingEnabled());
    EXPECT_EQ(f.defaults.boolValue(AnnotateState::cropSnapToEdgesKey), false);
    EXPECT_EQ(snap->look().background.source, ColorToken::Source::clear);
    EXPECT_FALSE(f.withImage()->isCropEdgeSnappingEnabled());

    f.click(CropToolbarControl::snap);
    EXPECT_EQ(f.defaults.boolValue(AnnotateState::cropSnapToEdgesKey), true);
}

TEST(AnnotateCropToolbar, TheSnapSymbolFallsBackWithoutAMagnet)
{
    EXPECT_EQ(CropToolbarSymbols::snapToEdgesSymbol(true), u"magnet"_s);
    EXPECT_EQ(CropToolbarSymbols::snapToEdgesSymbol(false), u"square.dashed"_s);
    const QString chosen = CropToolbarSymbols::snapToEdges();
    EXPECT_TRUE(chosen == u"magnet"_s || chosen == u"square.dashed"_s) << chosen;
    EXPECT_EQ(CropToolbarSymbols::snapToEdges(), chosen);
}

TEST(AnnotateCropToolbar, AutoCropTightensTheCropToTheContentOnEveryClick)
{
    // White with a black window at (60, 60, 240, 200) in image points, y up.
    QImage picture = AnnotateStateFixture::image(400, 300);
    QPainter(&picture).fillRect(QRectF(60, 40, 240, 200), Qt::black);
    CropToolbarFixture f(picture);
    const CropToolbarIconButton* autoCrop = f.toolbar->button(CropToolbarControl::autoCrop);
    EXPECT_EQ(autoCrop->toolTip(), u"Auto-Crop to Content"_s);
    EXPECT_EQ(autoCrop->look().symbol, u"arrow.up.left.and.arrow.down.right"_s);
    EXPECT_TRUE(autoCrop->isEnabled());

    f.click(CropToolbarControl::autoCrop);
    waitForBackgroundWork();
    const QRectF cropped = f.state->cropRect().value();
    EXPECT_NEAR(cropped.x(), 60, 1e-9);
    EXPECT_NEAR(cropped.y(), 60, 1e-9);
    EXPECT_NEAR(cropped.width(), 240, 1e-9);
    EXPECT_NEAR(cropped.height(), 200, 1e-9);
    EXPECT_TRUE(autoCrop->isEnabled());
}
