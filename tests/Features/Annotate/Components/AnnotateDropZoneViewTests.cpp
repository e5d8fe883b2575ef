#include "Features/Annotate/Components/AnnotateDropZoneView.h"
#include "Shared/Styles/DesignTokens.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(AnnotateDropZoneView, FrameStaysFortyPointsInsideAndTheTextCentred)
{
    AnnotateDropZoneView zone;
    for (const QSize size : {QSize(900, 600), QSize(400, 300)}) {
        zone.resize(size);
        EXPECT_EQ(zone.frameRect(), QRectF(40, 40, size.width() - 80, size.height() - 80));
        EXPECT_NEAR(zone.contentRect().center().x(), size.width() / 2.0, 0.5);
        EXPECT_NEAR(zone.contentRect().center().y(), size.height() / 2.0, 0.5);
    }
    EXPECT_EQ(AnnotateDropZoneView::title(), u"Drop an image here"_s);
    EXPECT_EQ(AnnotateDropZoneView::subtitle(), u"or capture a screenshot to annotate"_s);
    EXPECT_EQ(AnnotateDropZoneView::chips(), (QStringList{u"PNG"_s, u"JPG"_s, u"GIF"_s, u"HEIC"_s}));
}

TEST(AnnotateDropZoneView, HoveringDragLightsSymbolAndFrameInTheAccent)
{
    AnnotateDropZoneView zone;
    const QColor accent = ColorToken{ColorToken::Source::accent, 1}.resolve(zone.palette());
    const QColor secondary = ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(zone.palette());
    const QColor halfSecondary = ColorToken{ColorToken::Source::secondaryLabel, 0.5}.resolve(zone.palette());
    EXPECT_EQ(zone.symbolColor().rgba(), secondary.rgba());
    EXPECT_EQ(zone.frameColor().rgba(), halfSecondary.rgba());

    zone.setDragOver(true);
    EXPECT_NE(zone.frameColor().rgba(), accent.rgba()) << "eases in";
    zone.finishTransition();
    EXPECT_EQ(zone.symbolColor().rgba(), accent.rgba());
    EXPECT_EQ(zone.frameColor().rgba(), accent.rgba());

    zone.setDragOver(false);
    zone.finishTransition();
    EXPECT_EQ(zone.frameColor().rgba(), halfSecondary.rgba());
    zone.resize(500, 400);
    EXPECT_FALSE(zone.grab().isNull());
}
