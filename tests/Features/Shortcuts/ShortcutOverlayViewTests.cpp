#include "Features/Shortcuts/ShortcutOverlayView.h"
#include "Shared/Components/KeyCapView.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ShortcutOverlayItem item(QString id, ShortcutDisplay display, bool enabled = true, std::optional<QString> subtitle = std::nullopt)
{
    return {std::move(id), u"gear"_s, u"Title"_s, std::move(subtitle), enabled, std::move(display)};
}

struct Fixture {
    int closes = 0;
    int settings = 0;
    std::unique_ptr<ShortcutOverlayView> view;

    explicit Fixture(std::vector<ShortcutOverlaySection> sections)
    {
        view = std::make_unique<ShortcutOverlayView>(std::move(sections), [this] { ++closes; }, [this] { ++settings; });
        view->resize(1280, 900);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
};

std::vector<ShortcutOverlaySection> sample()
{
    return {
        {u"one"_s, u"One"_s, {item(u"single"_s, ShortcutDisplay::caps({u"Esc"_s}))}},
        {u"two"_s,
         u"Two"_s,
         {item(u"off"_s, ShortcutDisplay::caps({u"Ctrl"_s, u"Shift"_s, u"A"_s}), false, u"note"_s),
          item(u"none"_s, ShortcutDisplay::label(u"None"_s)), item(u"last"_s, ShortcutDisplay::caps({u"Ctrl"_s, u"B"_s}))}},
    };
}

}  // namespace

TEST(ShortcutOverlayView, RowsShowBadgeCapsAndDividers)
{
    Fixture f(sample());
    QWidget* single = f.view->findChild<QWidget*>(u"single"_s);
    QWidget* off = f.view->findChild<QWidget*>(u"off"_s);
    QWidget* none = f.view->findChild<QWidget*>(u"none"_s);
    ASSERT_TRUE(single && off && none);

    const struct {
        QWidget* row;
        int caps, pluses, badges, subtitles;
        bool dimmed;
    } cases[] = {
        {single, 1, 0, 0, 0, false},
        {off, 3, 2, 1, 1, true},
        {none, 0, 0, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row->objectName().toStdString());
        EXPECT_EQ(c.row->findChildren<KeyCapView*>().size(), c.caps);
        qsizetype pluses = 0;
        for (const KeyCapGroupView* group : c.row->findChildren<KeyCapGroupView*>())
            for (const QLabel* label : group->findChildren<QLabel*>())
                pluses += label->text() == u"+"_s;
        EXPECT_EQ(pluses, c.pluses);
        EXPECT_EQ(c.row->findChildren<QWidget*>(u"offBadge"_s).size(), c.badges);
        EXPECT_EQ(c.row->findChildren<QLabel*>(u"rowSubtitle"_s).size(), c.subtitles);
        EXPECT_EQ(c.row->graphicsEffect() != nullptr, c.dimmed);
    }
    EXPECT_EQ(none->findChild<QLabel*>(u"displayTextLabel"_s)->text(), u"None"_s);

    // A row with a subtitle is taller; its caps and badge keep their own height, centred in it.
    for (QWidget* part : {static_cast<QWidget*>(off->findChild<KeyCapView*>()), off->findChild<QWidget*>(u"offBadge"_s)}) {
        EXPECT_EQ(part->height(), part->sizeHint().height());
        const QRect inRow(part->mapTo(off, QPoint()), part->size());
        EXPECT_LE(std::abs(inRow.center().y() - off->rect().center().y()), 1);
    }
    EXPECT_LT(off->findChild<KeyCapView*>()->height(), off->height());

    // Dividers between rows only: none in a one-row section, two for three rows.
    const auto dividersIn = [&](const QString& section) {
        return f.view->findChild<QWidget*>(u"section-"_s + section)->findChild<QWidget*>(u"sectionRows"_s)->findChildren<QFrame*>(
            u"divider"_s, Qt::FindDirectChildrenOnly).size();
    };
    EXPECT_EQ(dividersIn(u"one"_s), 0);
    EXPECT_EQ(dividersIn(u"two"_s), 2);
    EXPECT_EQ(f.view->findChild<QWidget*>(u"section-two"_s)->findChild<QLabel*>(u"sectionTitle"_s)->text(), u"TWO"_s);
}

TEST(ShortcutOverlayView, ClicksOnBackdropAndButtonsCloseButNotOnTheCard)
{
    Fixture f(sample());
    QWidget* card = f.view->card();
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(card->width() / 2, 4));
    QTest::mouseClick(f.view->findChild<QWidget*>(u"none"_s), Qt::LeftButton);
    EXPECT_EQ(f.closes, 0);

    QTest::mouseClick(f.view.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(f.closes, 1);
    f.view->findChild<QToolButton*>(u"shortcutOverlayCloseIcon"_s)->click();
    f.view->findChild<QPushButton*>(u"shortcutOverlayClose"_s)->click();
    EXPECT_EQ(f.closes, 3);
    EXPECT_EQ(f.settings, 0);
    f.view->findChild<QPushButton*>(u"shortcutOverlaySettings"_s)->click();
    EXPECT_EQ(f.settings, 1);
    EXPECT_EQ(f.closes, 3);
}

TEST(ShortcutOverlayView, CloseIconIsDrawnInTheSecondaryTextColour)
{
    Fixture f(sample());
    auto* close = f.view->findChild<QToolButton*>(u"shortcutOverlayCloseIcon"_s);
    // Borderless: the pointer over it draws no frame.
    const QImage plain = close->grab().toImage();
    close->setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_EQ(close->grab().toImage(), plain);
    close->setAttribute(Qt::WA_UnderMouse, false);
    const QImage image = close->icon().pixmap(QSize(18, 18)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor secondary = close->palette().color(QPalette::PlaceholderText);
    int drawn = 0;
    int opaquest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            opaquest = std::max(opaquest, pixel.alpha());
            if (pixel.alpha() < 32)
                continue;
            ++drawn;
            EXPECT_LE(std::abs(pixel.red() - secondary.red()), 2) << x << "," << y;
            EXPECT_LE(std::abs(pixel.green() - secondary.green()), 2) << x << "," << y;
            EXPECT_LE(std::abs(pixel.blue() - secondary.blue()), 2) << x << "," << y;
        }
    EXPECT_GT(drawn, 0);
    // At 85 % of the secondary colour's own opacity (a translucent secondary stays lighter).
    EXPECT_NEAR(opaquest, secondary.alpha() * 0.85, 2);
}

// The rows' symbols in the secondary colour, and the sections on the card's own fill: the list
// paints nothing of its own.
TEST(ShortcutOverlayView, RowSymbolsAreSecondaryAndTheListShowsTheCard)
{
    Fixture f(sample());
    for (QLabel* label : f.view->findChildren<QLabel*>()) {
        if (label->pixmap().isNull() || !label->parentWidget() || label->parentWidget()->objectName() != u"single"_s)
            continue;
        const QImage symbol = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        const QColor secondary = label->palette().color(QPalette::PlaceholderText);
        QColor ink(0, 0, 0, 0);
        for (int y = 0; y < symbol.height(); ++y)
            for (int x = 0; x < symbol.width(); ++x)
                if (symbol.pixelColor(x, y).alpha() > ink.alpha())
                    ink = symbol.pixelColor(x, y);
        EXPECT_GT(ink.alpha(), 0);
        EXPECT_EQ(ink.rgb(), secondary.rgb()) << ink.name().toStdString();
    }
    // In the list's margin and beside the header the card's fill shows alike.
    const QImage shown = f.view->grab().toImage();
    const QPoint inList = f.view->list()->viewport()->mapTo(f.view.get(), QPoint(5, 5));
    const QPoint beside = f.view->card()->mapTo(f.view.get(), QPoint(5, 30));
    EXPECT_EQ(shown.pixelColor(inList), shown.pixelColor(beside));
}

TEST(ShortcutOverlayView, CustomizeButtonIsTheProminentOneInTheAccentColour)
{
    Fixture f(sample());
    auto* settings = f.view->findChild<QPushButton*>(u"shortcutOverlaySettings"_s);
    auto* close = f.view->findChild<QPushButton*>(u"shortcutOverlayClose"_s);
    EXPECT_EQ(settings->palette().color(QPalette::Button), settings->palette().color(QPalette::Highlight));
    EXPECT_NE(close->palette().color(QPalette::Button), close->palette().color(QPalette::Highlight));
}

TEST(ShortcutOverlayView, ManyRowsScrollInsideTheCard)
{
    std::vector<ShortcutOverlayItem> rows;
    for (int i = 0; i < 60; ++i)
        rows.push_back(item(u"row%1"_s.arg(i), ShortcutDisplay::caps({u"A"_s})));
    Fixture f({{u"many"_s, u"Many"_s, rows}});
    EXPECT_EQ(f.view->card()->width(), ShortcutOverlayView::cardWidth);
    EXPECT_LE(f.view->list()->height(), ShortcutOverlayView::listMaximumHeight);
    EXPECT_GT(f.view->list()->verticalScrollBar()->maximum(), 0);
}

// On a small screen (960 x 540 points at scale 2, or less) the card fits the view less its padding
// and the panels' margins: narrower where the view is, its list lower, header and footer whole.
TEST(ShortcutOverlayView, TheCardFitsASmallScreenAndItsListScrolls)
{
    std::vector<ShortcutOverlayItem> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back(item(u"row%1"_s.arg(i), ShortcutDisplay::caps({u"Ctrl"_s, u"A"_s})));
    Fixture f({{u"many"_s, u"Many"_s, rows}});
    const struct {
        QSize view;
        QMargins covered;
    } cases[] = {{{960, 540}, {}}, {{960, 540}, {0, 0, 0, 30}}, {{683, 384}, {}}, {{600, 400}, {40, 20, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.view.width() << " x " << c.view.height() << " covered bottom " << c.covered.bottom());
        f.view->setCoveredMargins(c.covered);
        f.view->resize(c.view);
        QCoreApplication::processEvents();
        const QRect room = f.view->rect().marginsRemoved(c.covered + QMargins(24, 24, 24, 24));
        const QRect card = f.view->card()->geometry();
        EXPECT_TRUE(room.contains(card)) << card.x() << "," << card.y() << " " << card.width() << "x" << card.height();
        EXPECT_EQ(card.width(), std::min(ShortcutOverlayView::cardWidth, room.width()));
        EXPECT_GT(f.view->list()->height(), 0);
        EXPECT_GT(f.view->list()->verticalScrollBar()->maximum(), 0) << "the rows scroll";
        const auto* settings = f.view->findChild<QPushButton*>(u"shortcutOverlaySettings"_s);
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(card.contains(QRect(settings->mapTo(f.view.get(), QPoint(0, 0)), settings->size())));
    }
    // Room enough again: the card at its own width, the list at its maximum.
    f.view->setCoveredMargins({});
    f.view->resize(1280, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.view->card()->width(), ShortcutOverlayView::cardWidth);
    EXPECT_EQ(f.view->list()->height(), ShortcutOverlayView::listMaximumHeight);
}

// In a window of the screen's size (the sheet's panel lays the view out), the card's own size never
// makes the window larger than a small screen.
TEST(ShortcutOverlayView, ItsWindowKeepsTheSizeOfASmallScreen)
{
    std::vector<ShortcutOverlayItem> rows;
    for (int i = 0; i < 30; ++i)
        rows.push_back(item(u"row%1"_s.arg(i), ShortcutDisplay::caps({u"Ctrl"_s, u"A"_s})));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new ShortcutOverlayView({{u"many"_s, u"Many"_s, rows}}, {}, {});
    layout->addWidget(view);
    window.setGeometry(0, 0, 640, 360);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), QSize(640, 360));
    EXPECT_EQ(view->size(), QSize(640, 360));
    EXPECT_TRUE(view->rect().marginsRemoved(QMargins(24, 24, 24, 24)).contains(view->card()->geometry()));
}
