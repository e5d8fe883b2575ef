#include "Features/FeatureIntro/FeatureIntroConfig.h"
#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Features/FeatureIntro/FeatureIntroScreen.h"
#include "Features/FeatureIntro/FeatureIntroView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

FeatureIntroScreen page(const QString& id)
{
    FeatureIntroScreen screen;
    screen.id = id;
    screen.title = id + u" title"_s;
    screen.description = id + u" text"_s;
    return screen;
}

QList<FeatureIntroScreen> pages(int count)
{
    QList<FeatureIntroScreen> list;
    for (int i = 0; i < count; ++i)
        list.append(page(u"p%1"_s.arg(i)));
    return list;
}

// The widget under a point of the view, and the point in its coordinates.
std::pair<QWidget*, QPoint> under(QWidget& view, QPoint point)
{
    QWidget* target = view.childAt(point);
    if (!target)
        target = &view;
    return {target, target->mapFrom(&view, point)};
}

void click(QWidget& view, QPoint point)
{
    const auto [target, local] = under(view, point);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
}

TEST(FeatureIntroPager, MovesWithinThePages)
{
    struct Step {
        const char* name;
        int count;
        int start;
        std::function<bool(FeatureIntroPager&)> move;
        int expected;
    };
    const Step steps[] = {
        {"back on the first", 3, 0, [](auto& p) { return p.back(); }, 0},
        {"forward on the last", 3, 2, [](auto& p) { return p.forward(); }, 2},
        {"forward", 3, 0, [](auto& p) { return p.forward(); }, 1},
        {"swipe left of exactly 20", 3, 0, [](auto& p) { return p.swipe(-20); }, 0},
        {"swipe left of 21", 3, 0, [](auto& p) { return p.swipe(-21); }, 1},
        {"swipe right of 21", 3, 2, [](auto& p) { return p.swipe(21); }, 1},
        {"swipe right of exactly 20", 3, 2, [](auto& p) { return p.swipe(20); }, 2},
        {"swipe left on the last", 3, 2, [](auto& p) { return p.swipe(-80); }, 2},
        {"dot three of five", 5, 0, [](auto& p) { return p.select(2); }, 2},
        {"a dot beyond the pages", 3, 1, [](auto& p) { return p.select(3); }, 1},
        {"one page swiped", 1, 0, [](auto& p) { return p.swipe(-80) || p.swipe(80); }, 0},
        {"no pages: forward and swipes", 0, 0, [](auto& p) { return p.forward() || p.swipe(-80) || p.swipe(80); }, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        FeatureIntroPager pager(s.count);
        if (s.start > 0) {
            ASSERT_TRUE(pager.select(s.start));
        }
        const bool changed = s.move(pager);
        EXPECT_EQ(pager.currentIndex(), s.expected);
        EXPECT_EQ(changed, s.expected != s.start);
    }
}

TEST(FeatureIntroScreen, PictureButtonAndTable)
{
    FeatureIntroScreen both = page(u"a"_s);
    both.systemImage = u"sparkles"_s;
    both.shortcutKeys = QStringList {u"A"_s};
    both.actionTitle = u"Try"_s;
    both.nextActionTitle = u"Next"_s;
    EXPECT_EQ(featureIntroPicture(both), FeatureIntroPicture::symbol);
    EXPECT_EQ(featureIntroButton(both), FeatureIntroButton::nextPage);
    both.systemImage.reset();
    both.nextActionTitle.reset();
    EXPECT_EQ(featureIntroPicture(both), FeatureIntroPicture::keyCaps);
    EXPECT_EQ(featureIntroButton(both), FeatureIntroButton::action);
    both.customImageName = u"AppIcon"_s;
    EXPECT_EQ(featureIntroPicture(both), FeatureIntroPicture::image);
    EXPECT_EQ(featureIntroPicture(page(u"b"_s)), FeatureIntroPicture::empty);
    EXPECT_EQ(featureIntroButton(page(u"b"_s)), FeatureIntroButton::none);

    EXPECT_EQ(featureIntroTableName(u"whats-new.smart.title"_s), u"WhatsNew"_s);
    EXPECT_EQ(featureIntroTableName(u"Whats-new"_s), u"Common"_s);
    EXPECT_EQ(featureIntroLocalized(u"A text no table holds"_s), u"A text no table holds"_s);
    EXPECT_EQ(featureIntroLocalized(u"common.continue"_s), u"Continue"_s);
    // A catalogue text of another table is not looked up in these two.
    EXPECT_EQ(featureIntroLocalized(u"menu.record-screen"_s), u"menu.record-screen"_s);
}

// Every text the shipped campaigns name is a text of the catalogue, so none shows its key.
TEST(FeatureIntroScreen, TheShippedCampaignsNameCatalogueTexts)
{
    const std::optional<QByteArray> file = FeatureIntroManager::readBundledCampaignFile();
    ASSERT_TRUE(file);
    const auto root = decodeFeatureIntroRootConfig(*file);
    ASSERT_TRUE(root) << root.error();
    for (const FeatureIntroCampaign& campaign : root->campaigns) {
        for (const FeatureIntroScreenConfig& screen : campaign.screens) {
            QStringList keys {screen.title, screen.description};
            for (const auto& title : {screen.nextActionTitle, screen.actionTitle})
                if (title)
                    keys << *title;
            for (const QString& key : keys)
                EXPECT_NE(featureIntroLocalized(key), key) << screen.id;
        }
    }
}

TEST(FeatureIntroScreen, OnlyTheWelcomePageReceivesTheVersion)
{
    FeatureIntroScreen welcome = page(u"welcome_intro"_s);
    welcome.description = u"Version %1 is here"_s;
    EXPECT_EQ(featureIntroDescription(welcome, u"2.3"_s), u"Version 2.3 is here"_s);
    FeatureIntroScreen other = welcome;
    other.id = u"other"_s;
    EXPECT_EQ(featureIntroDescription(other, u"2.3"_s), u"Version %1 is here"_s);
    welcome.description = u"No version"_s;
    EXPECT_EQ(featureIntroDescription(welcome, u"2.3"_s), u"No version"_s);

    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    EXPECT_EQ(featureIntroAppVersion(), u"1.0"_s);
    QCoreApplication::setApplicationVersion(u"4.5.6"_s);
    EXPECT_EQ(featureIntroAppVersion(), u"4.5.6"_s);
    QCoreApplication::setApplicationVersion(saved);
}

TEST(FeatureIntroView, OnePageHidesAndDisablesBothArrows)
{
    FeatureIntroView view(pages(1), {});
    EXPECT_EQ(view.size(), QSize(320, 420));
    EXPECT_FALSE(view.backButton()->isEnabled());
    EXPECT_FALSE(view.forwardButton()->isEnabled());
    click(view, view.dotRect(0).center());
    EXPECT_EQ(view.currentIndex(), 0);
}

TEST(FeatureIntroView, ArrowsKeysDotsAndSwipesTurnThePage)
{
    FeatureIntroView view(pages(5), {});
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.activateWindow();

    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(view.currentIndex(), 0);
    EXPECT_FALSE(view.backButton()->isEnabled());
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.currentIndex(), 1);
    EXPECT_TRUE(view.backButton()->isEnabled());

    click(view, view.dotRect(3).center());
    EXPECT_EQ(view.currentIndex(), 3);
    EXPECT_EQ(view.targetStripOffset(), -3 * view.pagerRect().width());

    view.forwardButton()->click();
    EXPECT_EQ(view.currentIndex(), 4);
    EXPECT_FALSE(view.forwardButton()->isEnabled());
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(view.currentIndex(), 4);

    // A drag over the pages: 20 points changes nothing, 21 turns back.
    const auto [pager, start] = under(view, view.pagerRect().center());
    auto drag = [&, pager = pager, start = start](int dx) {
        QTest::mousePress(pager, Qt::LeftButton, {}, start);
        QTest::mouseMove(pager, start + QPoint(dx / 2, 0));
        QTest::mouseMove(pager, start + QPoint(dx, 0));
        QTest::mouseRelease(pager, Qt::LeftButton, {}, start + QPoint(dx, 0));
    };
    drag(20);
    EXPECT_EQ(view.currentIndex(), 4);
    drag(21);
    EXPECT_EQ(view.currentIndex(), 3);
    drag(-21);
    EXPECT_EQ(view.currentIndex(), 4);

    view.backButton()->click();
    EXPECT_EQ(view.currentIndex(), 3);
}

TEST(FeatureIntroView, PageButtonsTurnOrActThenClose)
{
    QList<FeatureIntroScreen> list = pages(3);
    list[0].nextActionTitle = u"Next"_s;
    list[0].actionTitle = u"Ignored"_s;
    int actions = 0;
    list[0].action = [&actions] { ++actions; };
    list[1].actionTitle = u"Try"_s;
    list[1].action = [&actions] { actions += 10; };
    list[2].actionTitle = u"Done"_s;
    QStringList calls;
    FeatureIntroView view(list, [&] { calls << u"close"_s + QString::number(actions); });

    ASSERT_NE(view.pageButton(0), nullptr);
    EXPECT_EQ(view.pageButton(0)->text(), u"Next"_s);
    view.pageButton(0)->click();
    EXPECT_EQ(view.currentIndex(), 1);
    EXPECT_EQ(actions, 0);

    view.pageButton(1)->click();
    view.pageButton(2)->click();
    EXPECT_EQ(calls, (QStringList {u"close10"_s, u"close10"_s}));

    view.closeButton()->click();
    EXPECT_EQ(calls.size(), 3);
}

TEST(FeatureIntroView, TextsComeFromThePagesAndAnEmptyListStillCloses)
{
    FeatureIntroScreen welcome = page(u"welcome_intro"_s);
    welcome.description = u"Version %1"_s;
    const QString saved = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(u"9.1"_s);
    FeatureIntroView view({welcome}, {});
    QCoreApplication::setApplicationVersion(saved);
    QStringList texts;
    for (const QLabel* label : view.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(texts, (QStringList {u"welcome_intro title"_s, u"Version 9.1"_s}));
    EXPECT_EQ(view.pageButton(0), nullptr);

    int closes = 0;
    FeatureIntroView empty({}, [&] { ++closes; });
    EXPECT_FALSE(empty.backButton()->isEnabled());
    EXPECT_FALSE(empty.forwardButton()->isEnabled());
    QTest::keyClick(&empty, Qt::Key_Right);
    EXPECT_EQ(empty.currentIndex(), 0);
    empty.closeButton()->click();
    EXPECT_EQ(closes, 1);
}

// The page naming a long command line (an installed program's path) shows its whole text
// inside the page: no word of it wider than the text's width, the label as tall as its lines
// need, and scrolled to, every line of it inside the pager.
TEST(FeatureIntroView, ALongCommandLineFitsThePageWhole)
{
    const QStringList commands = {
        u"dezavovuru --action=captureSmartElement"_s,
        u"/home/someone/.local/share/applications-in-a-long-folder/dezavovuru-nightly/bin/dezavovuru --action=captureSmartElement"_s,
    };
    for (const QString& command : commands) {
        SCOPED_TRACE(command.toStdString());
        FeatureIntroScreen screen = page(u"smart_element_shortcut"_s);
        screen.title = u"Start It from Anywhere"_s;
        screen.actionTitle = u"Try It Now"_s;
        applySmartCaptureAccess(screen, {.shortcutKeys = std::nullopt, .inTrayMenu = true, .desktopCommand = command});
        FeatureIntroView view({screen}, {});
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        auto* description = view.findChild<QLabel*>(u"featureIntroDescription"_s);
        ASSERT_NE(description, nullptr);
        EXPECT_LE(description->minimumSizeHint().width(), description->width()) << "a word runs past the sides";
        EXPECT_GE(description->height(), description->heightForWidth(description->width())) << "the lines are cut";
        QRect visible = view.pagerRect();
        for (QWidget* up = description->parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(description, 0, 0);
                visible &= QRect(area->viewport()->mapTo(&view, QPoint()), area->viewport()->size());
                break;
            }
        }
        const QRect label(description->mapTo(&view, QPoint()), description->size());
        EXPECT_TRUE(visible.contains(label)) << "shown " << visible.x() << "," << visible.y() << " " << visible.width() << "x"
                                             << visible.height() << ", text " << label.x() << "," << label.y() << " "
                                             << label.width() << "x" << label.height();
    }
}

} // namespace

// The slide's spring starts at rest, overshoots a little and ends exactly on the page.
TEST(FeatureIntroView, TheSlideSpringSettlesOnThePageAfterASmallOvershoot)
{
    EXPECT_DOUBLE_EQ(FeatureIntroView::slideSpring(0), 0);
    EXPECT_DOUBLE_EQ(FeatureIntroView::slideSpring(1), 1);
    double peak = 0;
    for (int step = 1; step < 100; ++step)
        peak = std::max(peak, FeatureIntroView::slideSpring(step / 100.0));
    EXPECT_GT(peak, 1.005);
    EXPECT_LT(peak, 1.03);
    EXPECT_NEAR(FeatureIntroView::slideSpring(0.99), 1, 0.005) << "settled before the end: no jump";
}
