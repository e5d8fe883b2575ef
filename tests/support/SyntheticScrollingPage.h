#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <random>

// A tall synthetic page of text-like lines and picture blocks, and the frames a region showing it
// through a fixed header, footer and scroll bar would capture at a given scroll offset.
struct SyntheticPageOptions {
    int width = 800;
    int pageHeight = 4000;
    int headerHeight = 48;
    int footerHeight = 32;
    int viewportHeight = 560;
    int scrollBarWidth = 14;
    uint32_t seed = 1;
    // Page rows [repeatStart, repeatStart + repeatLength) repeat a block of repeatPeriod rows.
    int repeatStart = -1;
    int repeatLength = 0;
    int repeatPeriod = 0;
    // A page rendered elsewhere, in place of the generated one: its rows are the page's (columns
    // past its width stay white); pageHeight follows it.
    QImage content;
};

class SyntheticScrollingPage {
public:
    explicit SyntheticScrollingPage(const SyntheticPageOptions& options)
        : m_options(withContentHeight(options))
        , m_page(m_options.width, m_options.pageHeight, QImage::Format_RGBA8888_Premultiplied)
    {
        if (m_options.content.isNull()) {
            paintPage();
        } else {
            m_page.fill(Qt::white);
            QPainter(&m_page).drawImage(0, 0, m_options.content);
        }
    }

    const SyntheticPageOptions& options() const { return m_options; }
    // The page's content in the stitcher's pixel format.
    const QImage& page() const { return m_page; }
    int regionHeight() const { return m_options.headerHeight + m_options.viewportHeight + m_options.footerHeight; }
    int maxOffset() const { return m_options.pageHeight - m_options.viewportHeight; }

    // The region with page rows [offset, offset + viewport) between header and footer. noise adds
    // up to ±noise to every channel; caretOn draws the header field's caret.
    QImage frame(int offset, int noise = 0, bool caretOn = false, uint32_t noiseSeed = 0) const
    {
        const auto& o = m_options;
        QImage image(o.width, regionHeight(), QImage::Format_RGBA8888_Premultiplied);
        image.fill(QColor(236, 238, 242));
        QPainter painter(&image);
        painter.drawImage(QPoint(0, o.headerHeight), m_page, QRect(0, offset, o.width, o.viewportHeight));
        // Header: buttons and a search field.
        if (o.headerHeight > 26) {
            painter.fillRect(0, 0, o.width, o.headerHeight, QColor(52, 58, 72));
            for (int i = 0; i < 5; ++i)
                painter.fillRect(12 + i * 40, 12, 28, o.headerHeight - 24, QColor(90 + i * 25, 120, 200 - i * 20));
            painter.fillRect(o.width / 2 - 120, 10, 240, o.headerHeight - 20, Qt::white);
            if (caretOn)
                painter.fillRect(o.width / 2 - 110, 13, 2, o.headerHeight - 26, Qt::black);
        }
        // Footer: a status bar.
        const int footerTop = o.headerHeight + o.viewportHeight;
        if (o.footerHeight > 16) {
            painter.fillRect(0, footerTop, o.width, o.footerHeight, QColor(220, 222, 226));
            painter.fillRect(10, footerTop + 8, 180, o.footerHeight - 16, QColor(120, 124, 130));
        }
        // Scroll bar: the track over the viewport and a thumb that follows the offset (none when
        // scrollBarWidth is 0).
        const int barX = o.width - o.scrollBarWidth;
        if (o.scrollBarWidth > 0)
            painter.fillRect(barX, o.headerHeight, o.scrollBarWidth, o.viewportHeight, QColor(245, 245, 245));
        const int thumb = std::max(24, o.viewportHeight * o.viewportHeight / o.pageHeight);
        const int thumbTop = o.headerHeight + (o.viewportHeight - thumb) * offset / std::max(maxOffset(), 1);
        if (o.scrollBarWidth > 6)
            painter.fillRect(barX + 3, thumbTop, o.scrollBarWidth - 6, thumb, QColor(150, 150, 150));
        painter.end();
        if (noise > 0) {
            std::mt19937 random(noiseSeed);
            std::uniform_int_distribution<int> jitter(-noise, noise);
            for (int y = 0; y < image.height(); ++y) {
                uchar* row = image.scanLine(y);
                for (int x = 0; x < image.width() * 4; ++x)
                    if (x % 4 != 3)
                        row[x] = uchar(std::clamp(int(row[x]) + jitter(random), 0, 255));
            }
        }
        return image;
    }

private:
    static SyntheticPageOptions withContentHeight(SyntheticPageOptions options)
    {
        if (!options.content.isNull())
            options.pageHeight = options.content.height();
        return options;
    }

    void paintPage()
    {
        const auto& o = m_options;
        std::mt19937 random(o.seed);
        const auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        m_page.fill(Qt::white);
        QPainter painter(&m_page);
        painter.setPen(Qt::NoPen);
        int y = 8;
        const int usable = o.width - o.scrollBarWidth - 16;
        while (y < o.pageHeight) {
            const int kind = uniform(0, 9);
            if (kind == 0) {
                // A picture: a gradient with a few shapes.
                const int h = uniform(60, 180);
                QLinearGradient gradient(0, y, usable, y + h);
                gradient.setColorAt(0, QColor(uniform(0, 255), uniform(0, 255), uniform(0, 255)));
                gradient.setColorAt(1, QColor(uniform(0, 255), uniform(0, 255), uniform(0, 255)));
                const int x = uniform(16, 120);
                const int w = uniform(200, usable - x);
                painter.fillRect(x, y, w, h, gradient);
                for (int i = 0; i < 4; ++i) {
                    painter.setBrush(QColor(uniform(0, 255), uniform(0, 255), uniform(0, 255)));
                    painter.drawEllipse(x + uniform(0, w - 40), y + uniform(0, h - 30), uniform(12, 40),
                                        uniform(12, 30));
                }
                y += h + uniform(10, 24);
            } else if (kind == 1) {
                y += uniform(12, 40);  // a blank gap
            } else {
                // A line of words.
                const int lineHeight = uniform(16, 26);
                const int glyph = lineHeight * 6 / 10;
                const QColor ink = kind == 2 ? QColor(30, 80, 180) : QColor(uniform(20, 70), uniform(20, 70), uniform(20, 70));
                int x = 16 + uniform(0, 3) * 24;
                const int end = uniform(usable / 2, usable);
                while (x < end) {
                    const int w = uniform(10, 70);
                    painter.fillRect(x, y + (lineHeight - glyph) / 2 + uniform(0, 2), std::min(w, end - x), glyph - uniform(0, 3), ink);
                    x += w + uniform(5, 9);
                }
                y += lineHeight + uniform(2, 8);
            }
        }
        painter.end();
        if (o.repeatStart >= 0 && o.repeatPeriod > 0) {
            const QImage block = m_page.copy(0, o.repeatStart, o.width, o.repeatPeriod);
            QPainter repeat(&m_page);
            for (int row = o.repeatStart + o.repeatPeriod; row < std::min(o.repeatStart + o.repeatLength, o.pageHeight);
                 row += o.repeatPeriod)
                repeat.drawImage(0, row, block);
        }
    }

    SyntheticPageOptions m_options;
    QImage m_page;
};
