#pragma once

#include "Services/History/CaptureHistoryType.h"

#include <QString>
#include <QWidget>

#include <optional>

// What the empty browser says: the symbol, title and advice for the kind filter in force, or
// that nothing matched a search. Fixed English texts.
struct HistoryEmptyStateContent {
    QString symbol;
    QString title;
    QString subtitle;
    bool operator==(const HistoryEmptyStateContent&) const = default;
};
HistoryEmptyStateContent historyEmptyStateContent(std::optional<CaptureHistoryType> filter, bool hasSearch);

// The message in place of the browser's grid when nothing is listed: the content above on a
// rounded translucent card centred in the view. Drawn at the panel's scale (sizes in points at
// scale 1); the border follows the palette's colour scheme. GUI thread.
class HistoryEmptyStateView : public QWidget {
    Q_OBJECT
public:
    static constexpr double maxMessageWidth = 300;

    HistoryEmptyStateView(std::optional<CaptureHistoryType> filter, bool hasSearch, QWidget* parent = nullptr);

    const HistoryEmptyStateContent& content() const { return m_content; }
    void setPanelScale(double scale);
    // The card in widget coordinates.
    QRectF cardRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Layout {
        QRectF card, symbol, title, message;
    };
    Layout layout() const;

    HistoryEmptyStateContent m_content;
    double m_scale = 1;
};
