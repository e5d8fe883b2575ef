// The panes' widgets over their models (offscreen): controls write through the models and show
// what the models say.

#include "Features/Preferences/Components/PreferencesAboutSettingsModel.h"
#include "Features/Preferences/Components/PreferencesAboutSettingsView.h"
#include "Features/Preferences/Components/PreferencesPermissionsSettingsModel.h"
#include "Features/Preferences/Components/PreferencesPaneLayout.h"
#include "Features/Preferences/Components/PreferencesPermissionsSettingsView.h"
#include "Features/Preferences/Components/PreferencesPreviewText.h"
#include "Features/Preferences/Components/PreferencesSidebarUpdateBadge.h"
#include "Features/Preferences/Components/PreferencesSidebarUpdateBadgeModel.h"
#include "support/TurningSpinner.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Update/UpdaterManager.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <utility>
#include <QTest>

using namespace Qt::StringLiterals;

// The page reaches its scroll area when shown, at the area's width; a preview line that needs
// another line for its new text grows, one that keeps its height keeps its place.
TEST(PreferencesPaneViews, ScrollingPageAndPreviewLineFollowTheirWidth)
{
    QWidget pane;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    auto* preview = new PreferencesPreviewText;
    preview->setText(u"shot.png"_s);
    column->addWidget(preview);
    column->addStretch(1);
    PreferencesPaneLayout::fillWithScrollingPage(&pane, content);
    auto* scroll = pane.findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    EXPECT_EQ(pane.findChild<PreferencesPreviewText*>(), preview);

    pane.resize(240, 300);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    ASSERT_EQ(scroll->widget(), content);
    EXPECT_EQ(content->width(), scroll->viewport()->width());
    const int oneLine = preview->height();
    const int top = preview->y();

    preview->setText(u"other.png"_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(preview->height(), oneLine);

    preview->setText(QStringList(12, u"Safari-window"_s).join(u' '));
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->height() > 2 * oneLine; }));
    EXPECT_EQ(preview->y(), top);
    EXPECT_LE(preview->width(), scroll->viewport()->width());
}

// A preview line lays its text out itself: it must take the height QPainter::drawText gives
// word-wrapped text, whatever the text holds, and draw the same pixels for left-to-right text.
TEST(PreferencesPaneViews, PreviewLineDrawsAsWrappedDrawTextDoes)
{
    const QString words = QStringList(9, u"Safari-window"_s).join(u' ');
    const struct {
        QString text;
        int width;
        bool samePixels = true;
    } cases[] = {
        {u"Dezavovuru preview: dadevoviza-20260102-030405.png"_s, 400},
        {words, 200},
        {words, 37},  // narrower than a word: words overflow, never break
        {u"line one\nline two\tand a tab"_s, 300},
        {u"\u05e9\u05dc\u05d5\u05dd preview \u0645\u0631\u062d\u0628\u0627"_s, 120, false},
    };
    for (const auto& c : cases) {
        PreferencesPreviewText line;
        line.setText(c.text);
        const QFontMetrics metrics(line.font());
        const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const int expectedHeight =
            std::max(metrics.height(), metrics.boundingRect(QRect(0, 0, c.width, 100000), flags, c.text).height());
        EXPECT_EQ(line.heightForWidth(c.width), expectedHeight) << c.text.toStdString();

        if (!c.samePixels)
            continue;
        line.resize(c.width, expectedHeight);
        QImage drawn(line.size(), QImage::Format_ARGB32_Premultiplied);
        line.render(&drawn);
        QImage expected(line.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(line.palette().color(QPalette::Window));
        {
            QPainter painter(&expected);
            painter.setFont(line.font());
            painter.setPen(line.palette().color(line.foregroundRole()));
            painter.drawText(QRect(QPoint(), line.size()), flags, c.text);
        }
        EXPECT_EQ(drawn, expected) << c.text.toStdString();
    }
}

// In a right-to-left widget every wrapped line ends at the right edge, the short last one too.
TEST(PreferencesPaneViews, PreviewLineLinesStartAtTheLeadingEdge)
{
    PreferencesPreviewText line;
    line.setLayoutDirection(Qt::RightToLeft);
    line.setText(u"preview preview preview x"_s);
    const int width = QFontMetrics(line.font()).horizontalAdvance(u"preview preview"_s) + 4;
    line.resize(width, line.heightForWidth(width));
    QImage drawn(line.size(), QImage::Format_ARGB32_Premultiplied);
    line.render(&drawn);
    const QRgb background = line.palette().color(QPalette::Window).rgba();
    const int lineHeight = QFontMetrics(line.font()).height();
    ASSERT_GE(line.height(), 2 * lineHeight);
    for (int top = 0; top + lineHeight <= line.height(); top += lineHeight) {
        int rightmost = -1;
        for (int y = top; y < top + lineHeight; ++y)
            for (int x = 0; x < width; ++x)
                if (drawn.pixel(x, y) != background)
                    rightmost = std::max(rightmost, x);
        EXPECT_GE(rightmost, width - 4) << "line at " << top;
    }
}

TEST(PreferencesPaneViews, BadgeClickChecksAndHoverFollowsThePointer)
{
    UserDefaults defaults{QString()};
    QStringList calls;
    PreferencesSidebarUpdateBadgeModel model({defaults, u"2.4.0"_s, {[&] { calls << u"sync"_s; }, [&] { calls << u"check"_s; }}, {}});
    PreferencesSidebarUpdateBadge badge(model);
    badge.resize(220, badge.sizeHint().height());
    badge.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&badge));

    // The space between the name and the pill belongs to the card too.
    QTest::mouseClick(&badge, Qt::LeftButton, {}, QPoint(140, badge.height() / 2));
    EXPECT_EQ(calls, QStringList{u"check"_s});
    QTest::mouseClick(&badge, Qt::LeftButton, {}, QPoint(2, 2));  // the outer padding
    EXPECT_EQ(calls.size(), 1);

    QEnterEvent enter(QPointF(50, 20), QPointF(50, 20), QPointF(50, 20));
    QCoreApplication::sendEvent(&badge, &enter);
    EXPECT_TRUE(badge.isHovering());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&badge, &leave);
    EXPECT_FALSE(badge.isHovering());
}

TEST(PreferencesPaneViews, AboutPickerShowsTheBetaWarning)
{
    UserDefaults defaults{QString()};
    SoftwareUpdater updater{defaults};
    QStringList calls;
    PreferencesAboutSettingsModel model({defaults, updater, u"2.4.0"_s, u"118"_s, {[&] { calls << u"sync"_s; }, [&] { calls << u"check"_s; }},
                                         {}, u"https://example.com"_s, {}});
    PreferencesAboutSettingsView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* warning = view.findChild<QWidget*>(u"betaWarning"_s);
    auto* picker = view.findChild<QComboBox*>(u"updateChannel"_s);
    ASSERT_TRUE(warning && picker);
    EXPECT_FALSE(warning->isVisible());
    EXPECT_EQ(view.findChild<QLabel*>(u"appVersion"_s)->text(), u"Dezavovuru V 2.4.0 (118)"_s);
    EXPECT_EQ(view.findChild<QPushButton*>(u"checkForUpdates"_s)->toolTip(), u"Check for Updates"_s);
    EXPECT_TRUE(view.findChild<QPushButton*>(u"website"_s));

    emit picker->activated(1);
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(defaults.string(u"updates.channel"_s), u"beta"_s);
    EXPECT_EQ(calls, (QStringList{u"sync"_s, u"check"_s}));

    defaults.set(u"updates.channel"_s, u"nightly"_s);
    EXPECT_EQ(picker->currentIndex(), -1);
    EXPECT_FALSE(warning->isVisible());
}

// The beta warning's symbol is the orange of its text, as the other panes tint that symbol, at
// the screen's pixel density.
TEST(PreferencesPaneViews, AboutBetaWarningSymbolIsOrange)
{
    UserDefaults defaults{QString()};
    SoftwareUpdater updater{defaults};
    defaults.set(u"updates.channel"_s, u"beta"_s);
    PreferencesAboutSettingsModel model({defaults, updater, u"2.4.0"_s, u"118"_s, {[] {}, [] {}}, {}, u"https://example.com"_s, {}});
    PreferencesAboutSettingsView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* warning = view.findChild<QWidget*>(u"betaWarning"_s);
    ASSERT_TRUE(warning && warning->isVisible());
    QPixmap pixmap;
    for (auto* label : warning->findChildren<QLabel*>())
        if (!label->pixmap().isNull())
            pixmap = label->pixmap();
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(12, 12));
    EXPECT_EQ(pixmap.devicePixelRatio(), view.devicePixelRatioF());
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor orange = PreferencesPaneLayout::orange();
    int ink = 0, other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 64)
                continue;  // edges lose precision when premultiplied
            const bool isOrange = std::abs(pixel.red() - orange.red()) <= 6 && std::abs(pixel.green() - orange.green()) <= 6
                && std::abs(pixel.blue() - orange.blue()) <= 6;
            ++(isOrange ? ink : other);
        }
    EXPECT_GT(ink, image.width() * image.height() / 8);
    EXPECT_EQ(other, 0);
}

// The support row offers the maker's site only as an https link; without one the row is not there.
TEST(PreferencesPaneViews, AboutSupportRowOnlyWithTheMakersSite)
{
    const struct { const char* name; QString site; bool shown; } cases[] = {
        {"https", u"https://example.com/dezavovuru"_s, true},
        {"none", QString(), false},
        {"http", u"http://example.com"_s, false},
        {"no host", u"https:///path"_s, false},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        SoftwareUpdater updater{defaults};
        QList<QUrl> opened;
        PreferencesAboutSettingsModel model({defaults, updater, u"2.4.0"_s, u"118"_s, {[] {}, [] {}}, {}, c.site,
                                             [&](const QUrl& url) { opened << url; }});
        PreferencesAboutSettingsView view(model);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view)) << c.name;
        QStringList texts;
        for (auto* label : view.findChildren<QLabel*>())
            if (label->isVisible())
                texts << label->text();
        auto* link = view.findChild<QPushButton*>(u"website"_s);
        EXPECT_EQ(texts.contains(u"Support"_s), c.shown) << c.name;
        EXPECT_EQ(link != nullptr, c.shown) << c.name;
        if (!link)
            continue;
        EXPECT_TRUE(link->isVisible() && link->isEnabled()) << c.name;
        EXPECT_EQ(link->text(), u"Website"_s);
        link->click();
        EXPECT_EQ(opened, QList<QUrl>{QUrl(c.site)}) << c.name;
    }
}

// The hero: the icon 10 above the name, the name 3 above the subtitle, the icon's shadow under it.
TEST(PreferencesPaneViews, AboutHeroStacksIconNameAndSubtitleWithTheIconsShadow)
{
    UserDefaults defaults{QString()};
    SoftwareUpdater updater{defaults};
    PreferencesAboutSettingsModel model({defaults, updater, u"2.4.0"_s, u"118"_s, {[] {}, [] {}}, {}, u"https://example.com"_s, {}});
    PreferencesAboutSettingsView view(model);
    view.resize(700, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    auto* icon = view.findChild<QWidget*>(u"aboutIcon"_s);
    auto* name = view.findChild<QLabel*>(u"aboutName"_s);
    auto* subtitle = view.findChild<QLabel*>(u"aboutSubtitle"_s);
    ASSERT_TRUE(icon && name && subtitle);
    EXPECT_EQ(icon->size(), QSize(96, 96));
    EXPECT_EQ(name->geometry().top() - (icon->geometry().bottom() + 1), 10);
    EXPECT_EQ(subtitle->geometry().top() - (name->geometry().bottom() + 1), 3);
    EXPECT_EQ(icon->geometry().center().x(), name->geometry().center().x());

    QWidget* column = icon->parentWidget();
    const QImage page = column->grab().toImage();
    const qreal ratio = page.devicePixelRatio();
    const auto at = [&](int x, int y) { return QColor(page.pixel(QPoint(x, y) * ratio)); };
    const QRect frame = icon->geometry();
    const QColor background = at(frame.left() - 40, frame.center().y());
    const QColor underIcon = at(frame.center().x(), frame.bottom() + 4);
    EXPECT_LT(underIcon.lightness(), background.lightness() - 4) << "the shadow falls below the icon";
    EXPECT_EQ(at(frame.center().x(), frame.top() - 12).rgb(), background.rgb()) << "and hardly above it";
}

// The column always scrolls by its 28 + 28 points of padding: in a tall pane the stack fills the
// visible area, centred; in a short one it scrolls by its own height.
TEST(PreferencesPaneViews, AboutColumnAlwaysScrollsByItsPadding)
{
    UserDefaults defaults{QString()};
    SoftwareUpdater updater{defaults};
    PreferencesAboutSettingsModel model({defaults, updater, u"2.4.0"_s, u"118"_s, {[] {}, [] {}}, {}, u"https://example.com"_s, {}});
    PreferencesAboutSettingsView view(model);
    view.resize(700, 400);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Grown once shown, as a window is.
    view.resize(700, 1200);
    QCoreApplication::processEvents();
    auto* scroll = view.findChild<QScrollArea*>();
    auto* icon = view.findChild<QWidget*>(u"aboutIcon"_s);
    ASSERT_TRUE(scroll && scroll->widget() && icon);
    QWidget* column = scroll->widget();
    QCoreApplication::processEvents();
    EXPECT_EQ(column->height(), scroll->viewport()->height() + 56);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 56);
    // Centred: as much room above the icon as below the last card's closing spacer.
    const QList<QFrame*> cards = column->findChildren<QFrame*>(u"aboutCard"_s);
    ASSERT_FALSE(cards.isEmpty());
    int lastCardBottom = 0;
    for (const QFrame* card : cards)
        lastCardBottom = std::max(lastCardBottom, card->geometry().bottom() + 1);
    const int above = icon->geometry().top() - 28;
    const int below = column->height() - 28 - (lastCardBottom + 20 + 24);
    EXPECT_GT(above, 100);
    EXPECT_LE(std::abs(above - below), 1) << above << " above, " << below << " below";
    // So with the wrapped beta warning shown.
    emit view.findChild<QComboBox*>(u"updateChannel"_s)->activated(1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(view.findChild<QWidget*>(u"betaWarning"_s)->isVisible());
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 56);

    // Shorter than the stack: the page is the stack and its padding; the icon sits at the top.
    view.resize(700, 300);
    QCoreApplication::processEvents();
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 56);
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), column->height() - scroll->viewport()->height());
    EXPECT_EQ(icon->geometry().top(), 28);
    lastCardBottom = 0;
    for (const QFrame* card : cards)
        lastCardBottom = std::max(lastCardBottom, card->geometry().bottom() + 1);
    EXPECT_EQ(column->height() - lastCardBottom, 20 + 24 + 28);
}

TEST(PreferencesPaneViews, PermissionsRefreshWaitsForTheCheck)
{
    std::vector<std::function<void()>> pending;
    QStringList issues{u"Install Dezavovuru V with its installer before granting permissions. Current path: /tmp/x"_s};
    PreferencesPermissionsSettingsModel::Dependencies d;
    d.checkScreenRecording = [&](std::function<void()> done) { pending.push_back(std::move(done)); };
    d.installHealthIssues = [&] { return issues; };
    PreferencesPermissionsSettingsModel model(std::move(d));
    PreferencesPermissionsSettingsView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    auto* refresh = view.findChild<QPushButton*>(u"refreshStatus"_s);
    ASSERT_TRUE(refresh);
    EXPECT_FALSE(refresh->isEnabled());  // shown: a check runs
    EXPECT_TRUE(turnsItsIcon(refresh));  // a spinner in the symbol's place
    // A platform that activates the program on the first show starts a second one.
    ASSERT_FALSE(pending.empty());
    for (const auto& done : std::exchange(pending, {})) {
        EXPECT_FALSE(refresh->isEnabled());
        done();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return refresh->isEnabled(); }));

    QStringList texts;
    for (auto* label : view.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains(u"Build Identity Needs Attention"_s));
    EXPECT_TRUE(texts.contains(u"\u2022 "_s + issues.first()));
    for (auto* button : view.findChildren<QPushButton*>())
        if (button->text() == u"Open Settings"_s)
            EXPECT_FALSE(button->isEnabled());
}

// Every permission row, the required ones with their badge too, shows its symbol as the other
// settings rows do: one glyph in the secondary colour, never the theme's full-colour picture.
TEST(PreferencesPaneViews, PermissionRowsDrawTheirSymbolsInTheSecondaryColour)
{
    PreferencesPermissionsSettingsModel::Dependencies d;
    d.checkScreenRecording = [](std::function<void()> done) { done(); };
    PreferencesPermissionsSettingsModel model(std::move(d));
    PreferencesPermissionsSettingsView view(model);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QList<QWidget*> icons = view.findChildren<QWidget*>(u"settingRowIcon"_s);
    ASSERT_EQ(icons.size(), qsizetype(model.rows().size()));
    for (QWidget* icon : icons) {
        QImage drawn(icon->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        icon->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
        // The secondary colour is often translucent: no pixel is more opaque than it.
        const QColor secondary = icon->palette().color(QPalette::PlaceholderText);
        const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
        int ink = 0, other = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                if (pixel.alpha() < 16)
                    continue;
                const bool inSecondary = pixel.alpha() <= secondary.alpha() + 3 && near(pixel.red(), secondary.red())
                    && near(pixel.green(), secondary.green()) && near(pixel.blue(), secondary.blue());
                ++(inSecondary ? ink : other);
            }
        EXPECT_GT(ink, 10) << icons.indexOf(icon);
        EXPECT_EQ(other, 0) << icons.indexOf(icon);
    }
}

// The "Checked" time keeps counting while the pane stays open, on the pane's own ticker.
TEST(PreferencesPaneViews, AboutCheckedTimeAdvancesWhileShown)
{
    UserDefaults defaults{QString()};
    SoftwareUpdater updater{defaults};
    const QDateTime checked(QDate(2026, 3, 14), QTime(12, 0));
    updater.setLastUpdateCheckDate(checked);
    QDateTime now = checked.addSecs(5 * 60);
    PreferencesAboutSettingsModel model({defaults, updater, u"2.4.0"_s, u"118"_s, {[] {}, [] {}}, [&] { return now; },
                                         u"https://example.com"_s, {}});
    PreferencesAboutSettingsView view(model);
    auto* version = view.findChild<QLabel*>(u"appVersion"_s);
    auto* ticker = view.findChild<QTimer*>(u"relativeTimeTicker"_s);
    ASSERT_TRUE(version && ticker);
    EXPECT_TRUE(ticker->isActive());
    EXPECT_TRUE(version->text().endsWith(u"Checked 5 minutes ago"_s)) << version->text().toStdString();

    now = checked.addSecs(2 * 3600);
    QMetaObject::invokeMethod(ticker, "timeout");
    EXPECT_TRUE(version->text().endsWith(u"Checked 2 hours ago"_s)) << version->text().toStdString();
}
