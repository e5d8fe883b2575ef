#include "Shared/Components/FocusKeepingScrollArea.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A page taller than its viewport: a row with a button at the top, a control far below it.
struct TallPage {
    FocusKeepingScrollArea area;
    QWidget* page = new QWidget;
    QVBoxLayout* column = new QVBoxLayout(page);
    QPushButton* last = nullptr;

    TallPage()
    {
        column->addWidget(row());
        auto* gap = new QWidget;
        gap->setFixedHeight(2000);
        column->addWidget(gap);
        last = new QPushButton(u"Last"_s);
        column->addWidget(last);
        area.setWidgetResizable(true);
        area.setWidget(page);
        area.resize(300, 200);
        area.show();
        area.activateWindow();
    }
    static QWidget* row(bool enabled = true)
    {
        auto* row = new QWidget;
        auto* line = new QHBoxLayout(row);
        auto* button = new QPushButton(u"Refresh"_s, row);
        button->setObjectName(u"top"_s);
        button->setEnabled(enabled);
        line->addWidget(button);
        return row;
    }
    // The top row put in anew, as a pane rebuilds its rows: the old one hidden, deleted later.
    void rebuildTop(bool enabled)
    {
        QWidget* old = column->itemAt(0)->widget();
        old->hide();
        old->deleteLater();
        delete column->takeAt(0);
        column->insertWidget(0, row(enabled));
    }
    QPushButton* top() const { return page->findChild<QPushButton*>(u"top"_s); }
    int scrolled() const { return area.verticalScrollBar()->value(); }
};

} // namespace

// The focused control turned off, hidden or rebuilt keeps the page where it is, and has the focus
// back once it can take it again.
TEST(FocusKeepingScrollArea, TheFocusedControlGoingAwayKeepsThePageAndGetsTheFocusBack)
{
    struct Case {
        const char* name;
        std::function<void(TallPage&)> away;
        std::function<void(TallPage&)> back;
    };
    const Case cases[] = {
        {"turned off", [](TallPage& p) { p.top()->setEnabled(false); }, [](TallPage& p) { p.top()->setEnabled(true); }},
        {"hidden", [](TallPage& p) { p.top()->hide(); }, [](TallPage& p) { p.top()->show(); }},
        {"rebuilt", [](TallPage& p) { p.rebuildTop(false); }, [](TallPage& p) { p.rebuildTop(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TallPage page;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page.area));
        ASSERT_GT(page.area.verticalScrollBar()->maximum(), 0);
        page.top()->setFocus(Qt::TabFocusReason);
        c.away(page);
        QTest::qWait(0);
        EXPECT_EQ(page.scrolled(), 0);
        EXPECT_NE(QApplication::focusWidget(), page.last);
        c.back(page);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.top() && QApplication::focusWidget() == page.top(); }));
        EXPECT_EQ(page.scrolled(), 0);
    }
}

TEST(FocusKeepingScrollArea, TabStillMovesOnAndScrollsToTheNextControl)
{
    TallPage page;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page.area));
    page.top()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page.top(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), page.last);
    EXPECT_GT(page.scrolled(), 0);
}
