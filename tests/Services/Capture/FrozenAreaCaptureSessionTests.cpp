#include "Services/Capture/FrozenAreaCaptureSession.h"

#include "support/SyntheticTopologies.h"

#include <gtest/gtest.h>

#include <QColorSpace>

using namespace Qt::StringLiterals;

namespace {

// Every pixel tells where it is: red and green the low bits of x and y, blue their high bits.
QColor coordinateColour(int x, int y)
{
    return QColor(x & 0xff, y & 0xff, ((x >> 8) & 0x0f) | (((y >> 8) & 0x0f) << 4));
}

QImage coordinateImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = coordinateColour(x, y).rgb();
    }
    return image;
}

QImage plainImage(QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

FrozenDisplaySnapshot frozenSnapshotOf(const DisplayInfo& d, QImage image, std::optional<QString> colorSpace = std::nullopt)
{
    return {d.id, d.frame, d.scaleFactor, std::move(colorSpace), std::move(image)};
}

// The mixed-scale layout frozen: the scale-2 panel as coordinates, the scale-1 display plain blue.
struct MixedScale {
    ScreenTopology topology = SyntheticTopologies::mixedScale();
    const DisplayInfo& panel = topology.displays()[0];
    const DisplayInfo& external = topology.displays()[1];
    FrozenSnapshots snapshots;

    MixedScale()
    {
        EXPECT_EQ(panel.name, u"eDP-1"_s);
        snapshots[panel.id] = frozenSnapshotOf(panel, coordinateImage(panel.pixelGeometry.size()));
        snapshots[external.id] = frozenSnapshotOf(external, plainImage(external.pixelGeometry.size(), Qt::blue));
    }
};

void expectRect(const QRectF& got, const QRectF& expected)
{
    EXPECT_NEAR(got.x(), expected.x(), 1e-9);
    EXPECT_NEAR(got.y(), expected.y(), 1e-9);
    EXPECT_NEAR(got.width(), expected.width(), 1e-9);
    EXPECT_NEAR(got.height(), expected.height(), 1e-9);
}

const QString kOutside = u"Capture failed: The selected area is outside the display bounds"_s;

} // namespace

TEST(FrozenDisplaySnapshot, PixelScaleIsMeasuredFromTheImage)
{
    const struct { QSize image; QRectF frame; double recorded; double pixelScale; } cases[] = {
        {{3024, 1964}, {0, 0, 1512, 982}, 1, 2},
        {{1920, 1080}, {-1920, 256, 1920, 1080}, 2, 1},
        {{}, {0, 0, 100, 100}, 3, 3},
        {{}, {0, 0, 100, 100}, 0.5, 1},
        {{100, 100}, {0, 0, 0, 0}, 0.5, 1},
    };
    for (const auto& c : cases) {
        FrozenDisplaySnapshot s{1, c.frame, c.recorded, std::nullopt, c.image.isEmpty() ? QImage() : QImage(c.image, QImage::Format_RGB32)};
        EXPECT_EQ(s.pixelScaleFactor(), c.pixelScale) << c.image.width() << "x" << c.image.height();
    }
}

TEST(FrozenAreaCaptureSession, HoldsOneSnapshotPerDisplay)
{
    const ScreenTopology sides = SyntheticTopologies::sideBySide();
    const DisplayInfo &a = sides.displays()[0], &b = sides.displays()[1];
    FrozenAreaCaptureSession session = FrozenAreaCaptureSession::fromSnapshots(std::vector<FrozenDisplaySnapshot>{
        frozenSnapshotOf(a, plainImage({1920, 1080}, Qt::red)), frozenSnapshotOf(a, plainImage({960, 540}, Qt::green))});
    EXPECT_EQ(session.displayIDs(), std::set<uint32_t>{a.id});
    EXPECT_EQ(session.allSnapshots().at(a.id).image.pixelColor(0, 0), QColor(Qt::green));  // the later one wins
    EXPECT_TRUE(session.missingSnapshotDisplayIDs({a.id}).empty());
    EXPECT_EQ(session.missingSnapshotDisplayIDs({a.id, b.id}), std::set<uint32_t>{b.id});
    EXPECT_FALSE(session.backdrop(b.id));
    const auto backdrop = session.backdrop(a.id);
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->scaleFactor, 0.5);  // measured from the 960x540 image
    EXPECT_TRUE(backdrop->isVisible);

    session.addSnapshot(frozenSnapshotOf(b, plainImage({1920, 1080}, Qt::blue)));
    EXPECT_TRUE(session.containsSnapshot(b.id));
    EXPECT_EQ(session.backdrops().size(), 2u);
    session.invalidate();
    EXPECT_TRUE(session.allSnapshots().empty());
    EXPECT_FALSE(session.containsSnapshot(a.id));

    EXPECT_EQ(FrozenAreaCaptureSession::fromSnapshot(frozenSnapshotOf(b, QImage())).displayIDs(), std::set<uint32_t>{b.id});
}

TEST(FrozenAreaCaptureSession, SingleDisplayCropAlignsToThePixelGridAndFlipsRows)
{
    MixedScale m;
    auto crop = FrozenAreaCaptureSession::cropImage(m.snapshots, {{10.2, 10.7, 100.3, 50.6}, m.panel.id, {}}, 1);
    ASSERT_TRUE(crop) << crop.error().description().toStdString();
    expectRect(crop->screenRect, {10, 10.5, 100.5, 51});
    EXPECT_EQ(crop->image.size(), QSize(201, 102));
    EXPECT_EQ(crop->scaleFactor, 2);
    // The crop's top-left pixel lies 2 x (982 - 10.5 - 51) rows from the top of the display image.
    EXPECT_EQ(crop->image.pixelColor(0, 0), coordinateColour(20, 1841));
    EXPECT_EQ(crop->image.pixelColor(200, 101), coordinateColour(220, 1942));

    // Partly off the display: clipped, and the reported area is the clipped one.
    auto partly = FrozenAreaCaptureSession::cropImage(m.snapshots, {{-20, 960, 40.25, 40}, m.panel.id, {}}, 1);
    ASSERT_TRUE(partly);
    expectRect(partly->screenRect, {0, 960, 20.5, 22});
    EXPECT_EQ(partly->image.size(), QSize(41, 44));
    EXPECT_EQ(partly->image.pixelColor(0, 0), coordinateColour(0, 0));

    // On a display whose origin is not the global origin.
    auto external = FrozenAreaCaptureSession::cropImage(m.snapshots, {{1600, 1000, 10, 10}, m.external.id, {}}, 1);
    ASSERT_TRUE(external);
    expectRect(external->screenRect, {1600, 1000, 10, 10});
    EXPECT_EQ(external->image.pixelColor(5, 5), QColor(Qt::blue));

    const struct { const char* what; AreaCropSelection selection; } failures[] = {
        {"entirely off its display", {{2000, 100, 50, 50}, m.panel.id, {}}},
        {"no snapshot of the display", {{10, 10, 50, 50}, 12345, {}}},
        {"an empty selection", {{10, 10, 0, 0}, m.panel.id, {}}},
    };
    for (const auto& f : failures) {
        auto failed = FrozenAreaCaptureSession::cropImage(m.snapshots, f.selection, 1);
        ASSERT_FALSE(failed) << f.what;
        EXPECT_EQ(failed.error().kind(), CaptureError::Kind::captureFailed) << f.what;
        EXPECT_EQ(failed.error().description(), kOutside) << f.what;
    }
}

// A crop that shares the frozen pixels has the copied crop's pixels and metadata, reads them in
// place, keeps them after the frozen images are gone, and copies itself before a write.
TEST(FrozenAreaCaptureSession, ASharedCropReadsTheFrozenRowsInPlaceAndHoldsThem)
{
    MixedScale m;
    const AreaCropSelection selection{{10.2, 10.7, 100.3, 50.6}, m.panel.id, {}};
    using Pixels = FrozenAreaCaptureSession::CropPixels;
    auto copied = FrozenAreaCaptureSession::cropImage(m.snapshots, selection, 1);
    ASSERT_TRUE(copied);
    QImage kept;
    {
        auto shared = FrozenAreaCaptureSession::cropImage(m.snapshots, selection, 1, Pixels::sharedWithFrame);
        ASSERT_TRUE(shared);
        expectRect(shared->screenRect, copied->screenRect);
        EXPECT_EQ(shared->scaleFactor, copied->scaleFactor);
        EXPECT_EQ(shared->image.format(), copied->image.format());
        EXPECT_EQ(shared->image.devicePixelRatio(), copied->image.devicePixelRatio());
        EXPECT_EQ(shared->image.colorSpace(), copied->image.colorSpace());
        EXPECT_EQ(shared->image, copied->image);
        const QImage& frame = m.snapshots.at(m.panel.id).image;
        EXPECT_EQ(shared->image.constBits(), frame.constBits() + 1841 * frame.bytesPerLine() + 20 * 4);

        kept = shared->image;
        m.snapshots.clear();
    }
    EXPECT_EQ(kept, copied->image);  // the frame lives on with its last crop

    const uchar* before = kept.constBits();
    kept.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_NE(kept.constBits(), before);
    EXPECT_EQ(kept.pixelColor(1, 0), copied->image.pixelColor(1, 0));

    // Pixels of another size than 32 bits are copied.
    const ScreenTopology single = SyntheticTopologies::single({400, 300}, 1);
    const DisplayInfo& d = single.displays()[0];
    const FrozenSnapshots packed{{d.id, frozenSnapshotOf(d, coordinateImage({400, 300}).convertToFormat(QImage::Format_RGB888))}};
    auto packedCrop = FrozenAreaCaptureSession::cropImage(packed, {{101, 50, 100, 50}, d.id, {}}, 1, Pixels::sharedWithFrame);
    ASSERT_TRUE(packedCrop);
    EXPECT_EQ(packedCrop->image.pixelColor(0, 0), coordinateColour(101, 200));
    const QImage& packedFrame = packed.at(d.id).image;
    EXPECT_FALSE(packedCrop->image.constBits() >= packedFrame.constBits()
                 && packedCrop->image.constBits() < packedFrame.constBits() + packedFrame.sizeInBytes());
}

TEST(FrozenAreaCaptureSession, CropsOnDisplaysLeftOfAndAboveTheMainOne)
{
    const ScreenTopology left = SyntheticTopologies::leftAndHigher();
    const DisplayInfo& side = left.displays()[1];
    ASSERT_EQ(side.frame, QRectF(-1280, 256, 1280, 1024));
    const FrozenAreaCaptureSession session = FrozenAreaCaptureSession::fromSnapshot(frozenSnapshotOf(side, coordinateImage({1280, 1024})));
    // 100 points left of the main display's edge, the top 24 points of the side display.
    auto crop = session.cropImage({{-100, 1256, 40, 24}, side.id, {}}, 1);
    ASSERT_TRUE(crop);
    expectRect(crop->screenRect, {-100, 1256, 40, 24});
    EXPECT_EQ(crop->image.size(), QSize(40, 24));
    EXPECT_EQ(crop->image.pixelColor(0, 0), coordinateColour(1180, 0));
}

TEST(FrozenAreaCaptureSession, MinimumOutputScalePromotesTheCrop)
{
    const ScreenTopology single = SyntheticTopologies::single({400, 300}, 1);
    const DisplayInfo& d = single.displays()[0];
    const FrozenSnapshots snapshots{{d.id, frozenSnapshotOf(d, plainImage({400, 300}, QColor(30, 120, 200)), u"sRGB"_s)}};
    const AreaCropSelection selection{{100, 50, 100, 50}, d.id, {}};

    auto promoted = FrozenAreaCaptureSession::cropImage(snapshots, selection, 2);
    ASSERT_TRUE(promoted);
    EXPECT_EQ(promoted->image.size(), QSize(200, 100));
    EXPECT_EQ(promoted->scaleFactor, 2);
    EXPECT_EQ(promoted->image.pixelColor(100, 50), QColor(30, 120, 200));  // a flat area keeps its colour
    expectRect(promoted->screenRect, {100, 50, 100, 50});

    auto kept = FrozenAreaCaptureSession::cropImage(snapshots, selection, 1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->image.size(), QSize(100, 50));
    EXPECT_EQ(kept->scaleFactor, 1);
}

TEST(FrozenAreaCaptureSession, CompositeAcrossMixedScalesIsAtTheLargerScale)
{
    MixedScale m;
    // From 112 points before the panel's right edge into the external display, bottom 100 to 300.
    const AreaCropSelection selection{{1400.25, 100, 300, 200}, m.panel.id, {m.panel.id, m.external.id}};
    auto composite = FrozenAreaCaptureSession::cropCompositeImage(m.snapshots, selection, 1);
    ASSERT_TRUE(composite) << composite.error().description().toStdString();
    EXPECT_EQ(composite->scaleFactor, 2);
    expectRect(composite->screenRect, {1400, 100, 300.5, 200});
    ASSERT_EQ(composite->image.size(), QSize(601, 400));
    // The panel's part is copied pixel for pixel: canvas column 0 is panel column 2800, canvas row
    // 0 is panel row 2 x (982 - 300).
    for (const QPoint p : {QPoint(0, 0), QPoint(223, 0), QPoint(0, 399), QPoint(223, 399), QPoint(100, 200)})
        EXPECT_EQ(composite->image.pixelColor(p), coordinateColour(2800 + p.x(), 1364 + p.y())) << p.x() << "," << p.y();
    // The external part was promoted from scale 1 and fills the rest.
    for (const QPoint p : {QPoint(224, 0), QPoint(600, 399), QPoint(400, 200)})
        EXPECT_EQ(composite->image.pixelColor(p), QColor(Qt::blue)) << p.x() << "," << p.y();

    // A selection beyond the union is clipped to it; where only the taller display reaches, the
    // panel leaves the canvas transparent.
    auto clipped = FrozenAreaCaptureSession::cropCompositeImage(m.snapshots, {{1500, 950, 100, 200}, m.panel.id, {m.panel.id, m.external.id}}, 1);
    ASSERT_TRUE(clipped);
    expectRect(clipped->screenRect, {1500, 950, 100, 130});
    ASSERT_EQ(clipped->image.size(), QSize(200, 260));
    EXPECT_EQ(clipped->image.pixelColor(0, 195).alpha(), 0);  // above the panel
    EXPECT_EQ(clipped->image.pixelColor(0, 196), coordinateColour(3000, 0));
    EXPECT_EQ(clipped->image.pixelColor(0, 259), coordinateColour(3000, 63));
    EXPECT_EQ(clipped->image.pixelColor(30, 0), QColor(Qt::blue));
}

TEST(FrozenAreaCaptureSession, CompositeUsesOnlyTheNamedDisplays)
{
    MixedScale m;
    // No display named: the selection's own display alone.
    auto own = FrozenAreaCaptureSession::cropCompositeImage(m.snapshots, {{1400, 100, 300, 200}, m.external.id, {}}, 1);
    ASSERT_TRUE(own);
    expectRect(own->screenRect, {1512, 100, 188, 200});
    EXPECT_EQ(own->scaleFactor, 1);
    EXPECT_EQ(own->image.size(), QSize(188, 200));

    // A minimum above every display's scale promotes all pieces.
    auto promoted = FrozenAreaCaptureSession::cropCompositeImage(m.snapshots, {{1600, 100, 50, 50}, m.external.id, {}}, 3);
    ASSERT_TRUE(promoted);
    EXPECT_EQ(promoted->scaleFactor, 3);
    EXPECT_EQ(promoted->image.size(), QSize(150, 150));
    EXPECT_EQ(promoted->image.pixelColor(75, 75), QColor(Qt::blue));

    const struct { const char* what; AreaCropSelection selection; } failures[] = {
        {"outside every named display", {{1600, 100, 50, 50}, m.panel.id, {m.panel.id}}},
        {"no snapshot of the named display", {{10, 10, 50, 50}, 999, {999}}},
        {"beyond every display", {{5000, 5000, 50, 50}, m.panel.id, {m.panel.id, m.external.id}}},
    };
    for (const auto& f : failures) {
        auto failed = FrozenAreaCaptureSession::cropCompositeImage(m.snapshots, f.selection, 1);
        ASSERT_FALSE(failed) << f.what;
        EXPECT_EQ(failed.error().description(), kOutside) << f.what;
    }
}
