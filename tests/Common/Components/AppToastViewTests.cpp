#include "Common/Components/AppToastView.h"

#include "Common/Components/AppToastIconView.h"
#include "Common/Components/AppToastLayout.h"
#include "Common/Components/AppToastSpinnerView.h"
#include "Common/Components/AppToastViewModel.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QVector3D>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kContentChange = 30;

const AppToastPresentation kScanning{u"Scanning for sensitive data..."_s, AppToastStyle::info, AppToastVariant::compact,
                                     AppToastIconMode::spinner};
const AppToastPresentation kRedacted{u"Redacted 3 regions"_s, AppToastStyle::success, AppToastVariant::compact,
                                     AppToastIconMode::symbol};

bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 2000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

bool isTinted(QRgb pixel)
{
    const QColor c = QColor::fromRgba(pixel);
    // The window colour and the text are grey; the style's colours, even faint, are not.
    return c.alpha() > 60 && c.hsvSaturation() > 20;
}

// Where the view shows the style's colours: the icon's pixels.
QRect tintedBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isTinted(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

std::string text(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

QImage snapshot(QWidget& view)
{
    return view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(AppToastView, FollowsItsViewModelAndTheLeavingIconFadesOut)
{
    AppToastViewModel model(kScanning);
    AppToastView view(model, true, kContentChange);
    view.resize(220, 30);
    EXPECT_FALSE(view.appeared());
    view.show();
    EXPECT_TRUE(view.appeared());

    AppToastIconView* progress = view.iconView();
    EXPECT_EQ(progress->presentation(), kScanning);
    EXPECT_TRUE(progress->spinner()->isSpinning());
    EXPECT_FALSE(view.leavingIconView()->isVisible());

    // Animated, the spinner keeps turning while it leaves; the symbol enters in its place.
    model.update(kRedacted, true);
    EXPECT_EQ(view.presentation(), kRedacted);
    EXPECT_EQ(view.leavingIconView(), progress);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(progress->spinner()->isSpinning());
    EXPECT_EQ(view.iconView()->presentation(), kRedacted);
    EXPECT_TRUE(view.iconView()->isVisible());
    EXPECT_FALSE(view.iconView()->spinner()->isSpinning());
    ASSERT_TRUE(waitUntil([&] { return !progress->isVisible(); }));
    EXPECT_FALSE(progress->spinner()->isSpinning());

    // Without animation the change is at once, with nothing leaving.
    model.update(kScanning, false);
    EXPECT_EQ(view.iconView()->presentation(), kScanning);
    EXPECT_FALSE(view.leavingIconView()->isVisible());
    EXPECT_TRUE(view.iconView()->spinner()->isSpinning());

    // Hidden between toasts, the spinner rests; shown again, it turns again.
    view.hide();
    EXPECT_FALSE(view.iconView()->spinner()->isSpinning());
    view.show();
    EXPECT_TRUE(view.iconView()->spinner()->isSpinning());
}

TEST(AppToastView, WithoutACompositorTheMaskFollowsTheVariant)
{
    AppToastViewModel model(kRedacted);
    AppToastView view(model, false, kContentChange);
    view.resize(220, 40);
    // (3, 3) lies inside a corner of radius 10 (compact) and outside one of radius 14 (regular).
    EXPECT_TRUE(view.mask().contains(QPoint(3, 3)));
    AppToastPresentation regular = kRedacted;
    regular.variant = AppToastVariant::regular;
    model.update(regular, false);
    EXPECT_FALSE(view.mask().contains(QPoint(3, 3)));
    EXPECT_TRUE(view.mask().contains(QPoint(110, 20)));
}

TEST(AppToastView, PaintsTheIconInItsBoxOnceItHasAppeared)
{
    const struct {
        AppToastPresentation presentation;
        bool plainCenter;  // the ring's
    } cases[] = {
        {kScanning, true},
        {kRedacted, false},
        {{u"Recording saved"_s, AppToastStyle::error, AppToastVariant::regular, AppToastIconMode::symbol}, false},
        {{u"Uploading..."_s, AppToastStyle::info, AppToastVariant::regular, AppToastIconMode::spinner}, true},
    };
    for (const auto& c : cases) {
        const QString name = c.presentation.message;
        AppToastViewModel model(c.presentation);
        AppToastView view(model, true, kContentChange);
        const AppToastMetrics& m = toastMetrics(c.presentation.variant);
        const int height = static_cast<int>(m.minHeight) + 1;
        view.resize(240, height);
        view.show();
        ASSERT_TRUE(waitUntil([&] { return !tintedBounds(snapshot(view)).isEmpty(); })) << name;
        QTest::qWait(kContentChange * 3);

        const QRect tinted = tintedBounds(snapshot(view));
        // The icon box: after the leading padding, centred vertically (top-left coordinates).
        const QRectF box(m.horizontalPadding, (height - m.iconBoxSide()) / 2, m.iconBoxSide(), m.iconBoxSide());
        EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(QRectF(tinted))) << name << " " << text(tinted);
        // Drawn at about the icon font's size along its longer side (a check mark is wider than tall).
        EXPECT_GT(std::max(tinted.width(), tinted.height()), m.iconFontSize * 0.6) << name << " " << text(tinted);
        EXPECT_GT(std::min(tinted.width(), tinted.height()), m.iconFontSize * 0.4) << name << " " << text(tinted);
        if (c.plainCenter) {
            EXPECT_FALSE(isTinted(snapshot(view).pixel(box.center().toPoint()))) << name;
        }
    }
}

TEST(AppToastView, FillsTheSymbolWithTheStylesGradient)
{
    // The glyph's coverage takes the style's colours whatever ink the icon theme drew it in.
    const auto distanceToGradient = [](const QColor& c, const QColor& a, const QColor& b) {
        const QVector3D p(c.red(), c.green(), c.blue()), from(a.red(), a.green(), a.blue()), to(b.red(), b.green(), b.blue());
        const QVector3D along = to - from;
        const float t = std::clamp(QVector3D::dotProduct(p - from, along) / std::max(1.0f, along.lengthSquared()), 0.0f, 1.0f);
        return (p - (from + t * along)).length();
    };
    for (const AppToastStyle style : {AppToastStyle::info, AppToastStyle::success, AppToastStyle::warning, AppToastStyle::error}) {
        for (const qreal ratio : {1.0, 2.0}) {
            AppToastIconView view({u"Saved"_s, style, AppToastVariant::regular, AppToastIconMode::symbol});
            view.resize(view.sizeHint());
            QImage image(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::transparent);
            view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            const auto& colors = toastStyleInfo(style).iconGradientColors;
            int covered = 0;
            float worst = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = QColor::fromRgba(qUnpremultiply(image.pixel(x, y)));
                    if (c.alpha() < 128)
                        continue;
                    ++covered;
                    worst = std::max(worst, distanceToGradient(c, colors[0], colors[1]));
                }
            EXPECT_GT(covered, 0) << int(style) << " at " << ratio;
            EXPECT_LT(worst, 24) << int(style) << " at " << ratio;
        }
    }
}
