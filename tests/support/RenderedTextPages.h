#pragma once

#include "support/SyntheticScrollingPage.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>
#include <vector>

// Pages of real text, rendered with the bundled DejaVu fonts, of the kinds that fool a weak
// matcher: rows that differ only in a few glyphs, or not at all over a period.
enum class RenderedPageKind { lookAlikeLines, codeListing, timeStampedLog, spreadsheet, repeatingLines, prose };

inline const char* name(RenderedPageKind kind)
{
    static constexpr const char* names[] = {"look-alike-lines", "code-listing", "time-stamped-log",
                                            "spreadsheet",      "repeating-lines", "prose"};
    return names[int(kind)];
}

// The page's text lines for the line-based kinds.
inline QStringList renderedPageLines(RenderedPageKind kind, int count)
{
    QStringList lines;
    switch (kind) {
    case RenderedPageKind::lookAlikeLines:
        for (int i = 1; i <= count; ++i)
            lines << QStringLiteral("line %1 of the page").arg(i, 3, 10, QLatin1Char('0'));
        break;
    case RenderedPageKind::codeListing: {
        const QStringList body{
            QStringLiteral("int sum%1(const std::vector<int>& values)"),
            QStringLiteral("{"),
            QStringLiteral("    int total = 0;"),
            QStringLiteral("    for (const int value : values) {"),
            QStringLiteral("        if (value > %1)"),
            QStringLiteral("            total += value;"),
            QStringLiteral("    }"),
            QStringLiteral("    return total;"),
            QStringLiteral("}"),
            QString(),
        };
        for (int i = 0; lines.size() < count; ++i)
            for (const QString& line : body)
                lines << (line.contains(QLatin1String("%1")) ? line.arg(i) : line);
        lines = lines.mid(0, count);
        break;
    }
    case RenderedPageKind::timeStampedLog:
        for (int i = 0; i < count; ++i) {
            const int ms = 1000 * 3600 * 12 + i * 137;
            lines << QStringLiteral("2027-01-01 %1:%2:%3.%4 INFO request handled")
                         .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
                         .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
                         .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
                         .arg(ms % 1000, 3, 10, QLatin1Char('0'));
        }
        break;
    case RenderedPageKind::repeatingLines: {
        const QStringList block{
            QStringLiteral("alpha beta gamma"),   QStringLiteral("  delta epsilon"), QStringLiteral("zeta eta theta iota"),
            QStringLiteral("kappa"),              QStringLiteral("lambda mu nu xi"), QStringLiteral("    omicron pi rho"),
            QStringLiteral("sigma tau upsilon"),  QStringLiteral("phi chi"),         QStringLiteral("psi omega"),
            QStringLiteral("---------------"),
        };
        for (int i = 0; i < count; ++i)
            lines << block[i % block.size()];
        break;
    }
    default:
        break;
    }
    return lines;
}

// A page `width` pixels wide; monospace kinds use `fontPixels` as the font's pixel size.
inline QImage renderedPage(RenderedPageKind kind, int width, int fontPixels)
{
    const bool mono = kind != RenderedPageKind::prose;
    QFont font(mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("DejaVu Sans"));
    font.setPixelSize(fontPixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height() + fontPixels / 4;
    const auto page = [&](int height) {
        QImage image(width, height, QImage::Format_RGBA8888_Premultiplied);
        image.fill(Qt::white);
        return image;
    };

    if (kind == RenderedPageKind::spreadsheet) {
        const int rowHeight = lineHeight + 6;
        const int rows = 160;
        QImage image = page(rows * rowHeight + 1);
        QPainter painter(&image);
        painter.setFont(font);
        const int columns = 4;
        const int columnWidth = (width - 1) / columns;
        std::mt19937 random(5);
        for (int r = 0; r < rows; ++r) {
            const int y = r * rowHeight;
            painter.setPen(QColor(200, 204, 210));
            painter.drawLine(0, y, width - 1, y);
            painter.setPen(QColor(30, 30, 30));
            for (int c = 0; c < columns; ++c) {
                const QString cell = c == 0 ? QString::number(r + 1)
                                            : QStringLiteral("%1.%2")
                                                  .arg(std::uniform_int_distribution<int>(0, 999)(random))
                                                  .arg(std::uniform_int_distribution<int>(0, 99)(random), 2, 10,
                                                       QLatin1Char('0'));
                painter.drawText(QRect(c * columnWidth + 4, y + 1, columnWidth - 8, rowHeight - 2),
                                 Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight), cell);
            }
        }
        painter.setPen(QColor(200, 204, 210));
        for (int c = 0; c <= columns; ++c)
            painter.drawLine(c * columnWidth, 0, c * columnWidth, image.height() - 1);
        return image;
    }

    QStringList lines;
    if (kind == RenderedPageKind::prose) {
        static const QStringList words = QStringLiteral(
            "the a scrolling capture keeps every line once in order or stops and says so while user turns wheel "
            "slowly page moves up new rows appear at bottom frame image grows taller than screen text reads "
            "same after stitching nothing lost doubled misplaced ever")
                                              .split(QLatin1Char(' '));
        std::mt19937 random(9);
        while (lines.size() < 220) {
            QString line;
            const int target = std::uniform_int_distribution<int>(width / 2, width - 16)(random);
            while (metrics.horizontalAdvance(line) < target)
                line += words[std::uniform_int_distribution<int>(0, int(words.size()) - 1)(random)] + QLatin1Char(' ');
            lines << line.trimmed();
            if (std::uniform_int_distribution<int>(0, 7)(random) == 0)
                lines << QString();
        }
    } else {
        lines = renderedPageLines(kind, 300);
    }

    QImage image = page(int(lines.size()) * lineHeight + 16);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(8, 8 + int(i) * lineHeight + metrics.ascent(), lines[i]);
    return image;
}

// The region of a stitching run over a rendered page: about a terminal's pager.
inline constexpr int kRenderedRegionWidth = 420;
inline constexpr int kRenderedRegionHeight = 360;

// Scroll steps as users make them: a row, parts of the region, past it, uneven, back and forth.
enum class StepKind { oneRow, third, twoThirds, nineTenths, pastTheRegion, uneven, stepBack };

inline const char* name(StepKind kind)
{
    static constexpr const char* names[] = {"one-row",         "third",  "two-thirds", "nine-tenths",
                                            "past-the-region", "uneven", "step-back"};
    return names[int(kind)];
}

// Scroll offsets from 0 by steps of the kind, up to `last`.
inline std::vector<int> offsetsFor(StepKind kind, int last)
{
    std::vector<int> offsets{0};
    const auto steps = [&](std::vector<int> pattern) {
        for (size_t i = 0;; ++i) {
            const int next = offsets.back() + pattern[i % pattern.size()];
            if (next > last || next < 0 || offsets.size() >= 20)
                break;
            offsets.push_back(next);
        }
    };
    switch (kind) {
    case StepKind::oneRow:
        steps({1});
        break;
    case StepKind::third:
        steps({kRenderedRegionHeight / 3});
        break;
    case StepKind::twoThirds:
        steps({kRenderedRegionHeight * 2 / 3});
        break;
    case StepKind::nineTenths:
        steps({kRenderedRegionHeight * 9 / 10});
        break;
    case StepKind::pastTheRegion:
        steps({kRenderedRegionHeight, kRenderedRegionHeight * 5 / 4, kRenderedRegionHeight * 3 / 2});
        break;
    case StepKind::uneven: {
        std::mt19937 random(3);
        std::vector<int> pattern;
        for (int i = 0; i < 40; ++i)
            pattern.push_back(std::uniform_int_distribution<int>(5, kRenderedRegionHeight * 2 / 3)(random));
        steps(pattern);
        break;
    }
    case StepKind::stepBack:
        steps({200, -80, 150, -30, 250, -140, 90});
        break;
    }
    return offsets;
}

// The region over a rendered page of the kind, with a scroll bar at its right.
inline SyntheticScrollingPage renderedScrollingPage(RenderedPageKind kind, int fontPixels)
{
    SyntheticPageOptions options;
    options.width = kRenderedRegionWidth;
    options.headerHeight = 0;
    options.footerHeight = 0;
    options.viewportHeight = kRenderedRegionHeight;
    options.content = renderedPage(kind, kRenderedRegionWidth - options.scrollBarWidth, fontPixels);
    return SyntheticScrollingPage(options);
}
