#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromeViews.h"

#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"
#include "Shared/Localization/Texts/Scrollshot.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "Shared/Styles/SymbolIcon.h"
#include "support/HoverEvents.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
namespace Theme = OvetDadevovizaTheme;

namespace {

using Phase = ScrollingCapturePhase;
using Item = ScrollingCaptureResultBar::Item;

const QRectF kSelection(100, 100, 600, 400);

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

}  // namespace

TEST(ScrollingCaptureChromeViews, StartButtonRunsItsActionOnAClick)
{
    int started = 0;
    ScrollingCaptureStartButton view([&] { ++started; });
    EXPECT_EQ(view.title(), u"Start Scrollshot"_s);
    EXPECT_EQ(view.idealSize().height(), 40);
    EXPECT_GT(view.idealSize().width(), 32);
    click(view.button());
    EXPECT_EQ(started, 1);
    EXPECT_EQ(view.button()->focusPolicy(), Qt::NoFocus);
}

TEST(ScrollingCaptureChromeViews, HelpButtonFlipsHelpAndShowsItInTheSelectedColour)
{
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        ScrollingCaptureSessionModel model(kSelection);
        ScrollingCaptureHelpButton view(model);
        view.setChromeEnvironment(scheme, true);
        EXPECT_EQ(view.contentColor(), Theme::icon(scheme));
        click(view.button());
        EXPECT_TRUE(model.isHelpVisible());
        EXPECT_EQ(view.contentColor(), Theme::selectedIcon(scheme));
        click(view.button());
        EXPECT_FALSE(model.isHelpVisible());
        EXPECT_EQ(view.contentColor(), Theme::icon(scheme));
    }
}

TEST(ScrollingCaptureChromeViews, HelpCardIsAlways320WideWithTheThreeTips)
{
    ScrollingCaptureHelpCard card;
    EXPECT_EQ(card.tips(), (QStringList{L10n::Scrollshot::helpSelectArea(), L10n::Scrollshot::helpScrollSteadily(),
                                        L10n::Scrollshot::helpAfterDone()}));
    EXPECT_EQ(card.idealSize().width(), 320);
    // Every tip wraps at that width: the card is taller than a title and three single lines.
    const double line = QFontMetricsF(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height();
    EXPECT_GT(card.idealSize().height(), 32 + 30 + 4 * line);
}

TEST(ScrollingCaptureChromeViews, PillFollowsTheModel)
{
    const struct {
        Phase phase;
        int accepted;
        bool autoScrolling;
        bool stopping;
        const char* title;
        const char* symbol;
        bool enabled;
    } cases[] = {
        {Phase::capturing, 0, false, false, "Autoscroll", "arrow.down.circle.fill", false},
        {Phase::capturing, 1, false, false, "Autoscroll", "arrow.down.circle.fill", true},
        {Phase::capturing, 3, true, false, "Stop Scrolling", "stop.circle.fill", true},
        {Phase::capturing, 3, true, true, "Stop Scrolling", "stop.circle.fill", false},
        {Phase::stopped, 3, false, false, "Autoscroll", "arrow.down.circle.fill", false},
    };
    for (const auto& c : cases) {
        ScrollingCaptureSessionModel model(kSelection);
        int toggles = 0;
        ScrollingCaptureAutoscrollPill pill(model, [&] { ++toggles; });
        model.setPhase(c.phase);
        model.setAcceptedFrameCount(c.accepted);
        model.setAutoScrolling(c.autoScrolling);
        model.setAutoScrollStopping(c.stopping);
        const std::string at = std::string(c.title) + " accepted " + std::to_string(c.accepted) + (c.stopping ? " stopping" : "");
        EXPECT_EQ(pill.title(), QString::fromUtf8(c.title)) << at;
        EXPECT_EQ(pill.symbol(), QString::fromUtf8(c.symbol)) << at;
        EXPECT_EQ(pill.button()->isEnabled(), c.enabled) << at;
        EXPECT_EQ(pill.opacity(), c.enabled ? 1.0 : 0.55) << at;
        EXPECT_EQ(pill.idealSize().height(), 34) << at;
        click(pill.button());
        EXPECT_EQ(toggles, c.enabled ? 1 : 0) << at;
    }
}

TEST(ScrollingCaptureChromeViews, PillReportsItsOtherTitleAsASizeChange)
{
    ScrollingCaptureSessionModel model(kSelection);
    model.setPhase(Phase::capturing);
    model.setAcceptedFrameCount(1);
    ScrollingCaptureAutoscrollPill pill(model, [] {});
    const double before = pill.idealSize().width();
    QSignalSpy sizes(&pill, &ScrollingCaptureChromeView::contentSizeChanged);
    model.setAutoScrolling(true);
    EXPECT_EQ(sizes.count(), 1);
    EXPECT_NE(pill.idealSize().width(), before);
    model.setAutoScrolling(false);
    EXPECT_EQ(sizes.count(), 2);
    EXPECT_EQ(pill.idealSize().width(), before);
}

TEST(ScrollingCaptureChromeViews, ResultBarButtonsRunTheirCallbacks)
{
    ScrollingCaptureSessionModel model(kSelection);
    model.setPhase(Phase::capturing);
    std::vector<Item> calls;
    const auto record = [&](Item item) { return [&calls, item] { calls.push_back(item); }; };
    ScrollingCaptureResultBar bar(model, record(Item::edit), record(Item::download), record(Item::uploadToCloud), record(Item::close),
                                  record(Item::complete));
    EXPECT_EQ(bar.idealSize(), QSizeF(184, 80));
    EXPECT_EQ(bar.rowRect(), QRectF(0, 40, 184, 40));
    const struct {
        Item item;
        const char* symbol;
        QString title;
    } items[] = {
        {Item::edit, "pencil.line", u"Edit"_s},
        {Item::download, "arrow.down.to.line", u"Download"_s},
        {Item::uploadToCloud, "icloud.and.arrow.up", u"Upload to Cloud"_s},
        {Item::close, "xmark", u"Close"_s},
        {Item::complete, "checkmark", u"Copy to Clipboard"_s},
    };
    for (const auto& c : items) {
        EXPECT_EQ(ScrollingCaptureResultBar::symbol(c.item), QString::fromUtf8(c.symbol));
        EXPECT_TRUE(SymbolIcon::themeName(ScrollingCaptureResultBar::symbol(c.item))) << c.symbol;
        EXPECT_EQ(ScrollingCaptureResultBar::title(c.item), c.title);
        EXPECT_EQ(bar.button(c.item)->accessibleName(), c.title);
        click(bar.button(c.item));
    }
    EXPECT_EQ(calls, (std::vector<Item>{Item::edit, Item::download, Item::uploadToCloud, Item::close, Item::complete}));
    for (const char* symbol : {"questionmark.circle", "stop.circle.fill", "arrow.down.circle.fill"})
        EXPECT_TRUE(SymbolIcon::themeName(QString::fromUtf8(symbol))) << symbol;
}

TEST(ScrollingCaptureChromeViews, ResultBarEnablesItsButtonsByPhase)
{
    const struct {
        Phase phase;
        bool others;
        bool close;
    } cases[] = {
        {Phase::capturing, true, true},
        {Phase::stopped, true, true},
        {Phase::finalizing, false, false},
        {Phase::saving, false, false},
    };
    for (const auto& c : cases) {
        ScrollingCaptureSessionModel model(kSelection);
        int calls = 0;
        const auto count = [&] { ++calls; };
        ScrollingCaptureResultBar bar(model, count, count, count, count, count);
        bar.setChromeEnvironment(ColorScheme::light, true);
        model.setPhase(c.phase);
        for (Item item : ScrollingCaptureResultBar::allItems) {
            const bool enabled = item == Item::close ? c.close : c.others;
            EXPECT_EQ(bar.button(item)->isEnabled(), enabled) << int(c.phase) << " " << int(item);
            sendEnter(bar.button(item));
            EXPECT_EQ(bar.button(item)->showsHighlight(), enabled) << int(c.phase) << " " << int(item);
            sendLeave(bar.button(item));
            click(bar.button(item));
        }
        EXPECT_EQ(calls, c.others ? 5 : 0) << int(c.phase);
        EXPECT_EQ(bar.iconColor(), c.others ? Theme::icon(ColorScheme::light) : Theme::iconDisabled(ColorScheme::light));
    }
}

TEST(ScrollingCaptureChromeViews, ResultBarShowsTheHoveredButtonsTitleAboveIt)
{
    ScrollingCaptureSessionModel model(kSelection);
    model.setPhase(Phase::capturing);
    std::optional<Item> hoveredWhenDownloading = Item::edit;
    ScrollingCaptureResultBar* barPointer = nullptr;
    ScrollingCaptureResultBar bar(model, [] {}, [&] { hoveredWhenDownloading = barPointer->hoveredItem(); }, [] {}, [] {}, [] {});
    barPointer = &bar;
    QSignalSpy shapes(&bar, &ScrollingCaptureChromeView::shapeChanged);
    EXPECT_TRUE(bar.tooltipRect().isNull());
    const QRegion bare = bar.paintedShape();
    EXPECT_EQ(bare, bar.hitShape());

    sendEnter(bar.button(Item::download));
    EXPECT_EQ(bar.hoveredItem(), Item::download);
    const QRectF tip = bar.tooltipRect();
    const QRectF button = QRectF(bar.button(Item::download)->geometry());
    EXPECT_DOUBLE_EQ(tip.center().x(), button.center().x());
    EXPECT_EQ(tip.bottom(), 34);  // 6 points above the row's card at 40
    EXPECT_TRUE(bar.paintedShape().contains(tip.center().toPoint()));
    EXPECT_FALSE(bar.hitShape().contains(tip.center().toPoint()));
    EXPECT_EQ(shapes.count(), 1);

    // Straight to the next button: its enter comes before the old one's leave.
    sendEnter(bar.button(Item::uploadToCloud));
    sendLeave(bar.button(Item::download));
    EXPECT_EQ(bar.hoveredItem(), Item::uploadToCloud);
    sendLeave(bar.button(Item::uploadToCloud));
    EXPECT_EQ(bar.hoveredItem(), std::nullopt);
    EXPECT_TRUE(bar.tooltipRect().isNull());
    EXPECT_EQ(bar.paintedShape(), bare);

    // A click hides the tooltip before its action runs.
    sendEnter(bar.button(Item::download));
    click(bar.button(Item::download));
    EXPECT_EQ(hoveredWhenDownloading, std::nullopt);
    EXPECT_EQ(bar.hoveredItem(), std::nullopt);
}

TEST(ScrollingCaptureChromeViews, ResultBarKeepsAWideTooltipInsideTheBar)
{
    ScrollingCaptureSessionModel model(kSelection);
    model.setPhase(Phase::capturing);
    ScrollingCaptureResultBar bar(model, [] {}, [] {}, [] {}, [] {}, [] {});
    sendEnter(bar.button(Item::complete));
    const QRectF tip = bar.tooltipRect();
    EXPECT_GT(tip.width(), ScrollingCaptureResultBar::buttonSize);
    EXPECT_GE(tip.left(), 0);
    EXPECT_LE(tip.right(), 184);
}

TEST(ScrollingCaptureChromeViews, MessageBubbleIsAsWideAsItsTextUpTo420Points)
{
    EXPECT_EQ(ScrollingCaptureMessageBubble::textWidth(100.2), 103);
    EXPECT_EQ(ScrollingCaptureMessageBubble::textWidth(600), 420);
    EXPECT_EQ(ScrollingCaptureMessageBubble::textWidth(418), 420);

    ScrollingCaptureSessionModel model(kSelection);
    ScrollingCaptureMessageBubble bubble(model);
    EXPECT_EQ(bubble.text(), QString());
    EXPECT_TRUE(bubble.testAttribute(Qt::WA_TransparentForMouseEvents));
    QSignalSpy sizes(&bubble, &ScrollingCaptureChromeView::contentSizeChanged);

    model.setMessage(ScrollingCaptureMessage::reachedBottom);
    EXPECT_EQ(sizes.count(), 1);
    EXPECT_EQ(bubble.text(), L10n::Scrollshot::reachedBottom());
    const double oneLine = bubble.idealSize().height();
    EXPECT_LT(bubble.idealSize().width(), 444);
    EXPECT_EQ(bubble.idealSize().width(), bubble.textWidth() + 24);

    // The longest message: one line would be wider than 420, so it wraps.
    model.setMessage(ScrollingCaptureMessage::accessibilityRequired);
    EXPECT_EQ(sizes.count(), 2);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(13);
    ASSERT_GT(QFontMetricsF(font).horizontalAdvance(bubble.text()), 420) << bubble.text().toStdString();
    EXPECT_EQ(bubble.idealSize().width(), 444);
    EXPECT_GT(bubble.idealSize().height(), oneLine);
}
