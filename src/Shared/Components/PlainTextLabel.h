#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

// A label for plain text, wrapped or not, that lays its text out less often. QLabel lays its text out
// anew (shaping every glyph again) for each size it is asked: its size hints alone take up to five
// layouts, and a layout asks its height for several widths while a page is built and shown. This
// one keeps its answers, and each layout for the range of widths it holds for, until the text, font
// or geometry settings change. It answers as QLabel would; labels it cannot answer for (rich text,
// selectable text, a buddy, tabs, no text) are measured by QLabel.
class PlainTextLabel final : public QLabel {
    Q_OBJECT
public:
    explicit PlainTextLabel(const QString& text = {}, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

private:
    // Everything the measures depend on; a change of any drops what is kept.
    struct Settings {
        QString text;
        QFont font;
        Qt::Alignment alignment;
        bool wordWrap = false;
        int margin = 0;
        int indent = 0;
        int frameWidth = 0;
        QMargins contentsMargins;
        QSize minimumSize;
        QSize maximumSize;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const Settings&) const = default;
    };
    Settings settings() const;
    bool measuresItself() const;
    // The kept measures, for the current settings.
    void refresh() const;
    QSize sizeForWidth(int width) const;
    QRect textBounds(int lineWidth, int flags) const;
    // A layout of the text: the size of its lines and the line widths it holds for.
    struct Layout {
        qreal from = 0;
        qreal to = 0;
        qreal width = 0;
        qreal height = 0;
    };
    Layout layout(qreal available, int flags) const;

    mutable std::optional<Settings> m_settings;
    mutable std::array<std::optional<Layout>, 6> m_layouts;
    mutable int m_nextLayout = 0;
    mutable std::optional<QSize> m_sizeHint;
    mutable std::optional<QSize> m_minimumSizeHint;
    struct Height {
        int width = 0;
        int height = 0;
    };
    mutable std::array<std::optional<Height>, 4> m_heights;
    mutable int m_nextHeight = 0;
};
