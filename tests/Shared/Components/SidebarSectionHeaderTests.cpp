#include "Shared/Components/SidebarSectionHeader.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPalette>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// How many pixels of a grab are close to `color`.
int pixelsNear(const QImage& image, const QColor& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            count += std::abs(p.red() - color.red()) + std::abs(p.green() - color.green()) + std::abs(p.blue() - color.blue()) < 30;
        }
    return count;
}

TEST(SidebarSectionHeader, PaintsInTheSecondaryLabelColourOfItsCurrentPalette)
{
    SidebarSectionHeader header(u"Background"_s);
    EXPECT_EQ(header.font(), Typography::sectionHeader());
    EXPECT_EQ(header.colorToken(), SidebarColors::labelSecondary);
    header.resize(120, 20);

    QPalette dark = header.palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::PlaceholderText, QColor(0, 200, 255));
    header.setPalette(dark);
    header.setAutoFillBackground(true);
    EXPECT_EQ(header.textColor(), SidebarColors::labelSecondary.resolve(dark));
    EXPECT_GT(pixelsNear(header.grab().toImage(), QColor(0, 200, 255)), 5) << "the title drawn in the palette's colour";

    QPalette other = dark;
    other.setColor(QPalette::PlaceholderText, QColor(255, 120, 0));
    header.setPalette(other);
    const QImage again = header.grab().toImage();
    EXPECT_GT(pixelsNear(again, QColor(255, 120, 0)), 5);
    EXPECT_EQ(pixelsNear(again, QColor(0, 200, 255)), 0);
}

TEST(SidebarLabel, ALongTextStaysOnOneLineCutAtTheEnd)
{
    SidebarLabel label(u"A title much longer than the room the sidebar gives it"_s, Typography::labelSmall(),
                       SidebarColors::labelPrimary);
    label.resize(60, 40);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    const QImage shot = label.grab().toImage();
    // Every inked row lies within one line's height.
    int top = shot.height(), bottom = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y).lightness() > 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(bottom, top);
    EXPECT_LE(bottom - top + 1, label.fontMetrics().height());
}

} // namespace

// A translated title longer than its row gives room for is cut, and leaves the row as narrow as
// the sidebar (the French background-ratio header beside its orientation picker).
TEST(SidebarLabel, ALongTitleDoesNotWidenItsRow)
{
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* header = new SidebarSectionHeader(u"Proportions de l'arrière-plan, et bien plus encore"_s);
    layout->addWidget(header);
    layout->addStretch(1);
    auto* picker = new QWidget;
    picker->setFixedSize(60, 20);
    layout->addWidget(picker);

    EXPECT_LT(row.minimumSizeHint().width(), header->sizeHint().width());
    row.resize(140, 24);
    layout->activate();
    EXPECT_LE(header->width() + picker->width(), 140);
    EXPECT_EQ(picker->width(), 60);
}
