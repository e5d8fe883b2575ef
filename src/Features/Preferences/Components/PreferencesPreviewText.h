#pragma once

#include <QTextLayout>
#include <QWidget>

#include <memory>

// Plain text that wraps at word boundaries, for lines that change on every keystroke.
// A new text that keeps its wrapped height at the current width is only repainted: the
// page's layout is not asked again, so typing costs one small paint, not a relayout.
// The text is laid out once per text and width, for its height and its paint alike, and
// the line fills its own background, so the group behind it is not repainted with it.
class PreferencesPreviewText : public QWidget {
    Q_OBJECT

public:
    explicit PreferencesPreviewText(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Lines {
        int width = -1;
        int height = 0;
        std::unique_ptr<QTextLayout> layout;
    };
    const Lines& linesAt(int width) const;

    QString m_text;
    mutable Lines m_lines;
};
