#include "Shared/Images/OpaqueImage.h"

#include "support/CutOutPicture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Laid over white pixel for pixel at any device pixel ratio, with the picture's density, texts
// and ratio kept; a picture without alpha comes back as it is.
TEST(OpaqueImage, LaysATransparentPictureOverWhite)
{
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        QImage cutOut = CutOutPicture::make(ratio);
        cutOut.setDotsPerMeterX(5669);
        cutOut.setDotsPerMeterY(5669);
        cutOut.setText(u"Description"_s, u"shot"_s);
        const QImage opaque = opaqueOnWhite(cutOut);
        EXPECT_FALSE(opaque.hasAlphaChannel());
        EXPECT_EQ(CutOutPicture::flattenedFaults(opaque, 1), QString()) << CutOutPicture::flattenedFaults(opaque, 1).toStdString();
        EXPECT_EQ(opaque.devicePixelRatio(), ratio);
        EXPECT_EQ(opaque.dotsPerMeterX(), 5669);
        EXPECT_EQ(opaque.dotsPerMeterY(), 5669);
        EXPECT_EQ(opaque.text(u"Description"_s), u"shot"_s);
    }
    QImage plain(8, 8, QImage::Format_RGB32);
    plain.fill(Qt::darkGreen);
    EXPECT_EQ(opaqueOnWhite(plain).cacheKey(), plain.cacheKey());
}
