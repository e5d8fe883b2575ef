#include "Common/Components/LazyView.h"

#include <QLabel>

#include <gtest/gtest.h>

TEST(LazyView, BuildsItsContentOnceWhenFirstShown)
{
    int builds = 0;
    QWidget window;
    auto* lazy = new LazyView([&] {
        ++builds;
        return new QLabel(QStringLiteral("pane"));
    }, &window);
    EXPECT_EQ(builds, 0);
    EXPECT_EQ(lazy->content(), nullptr);
    EXPECT_TRUE(window.findChildren<QLabel*>().isEmpty());

    window.show();
    EXPECT_EQ(builds, 1);
    ASSERT_NE(lazy->content(), nullptr);
    EXPECT_EQ(lazy->content()->parentWidget(), lazy);
    EXPECT_TRUE(lazy->content()->isVisible());

    lazy->hide();
    lazy->show();
    window.hide();
    window.show();
    EXPECT_EQ(builds, 1);
}
