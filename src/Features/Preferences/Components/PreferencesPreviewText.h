#pragma once

#include <QWidget>

// Plain text that wraps at word boundaries, for lines that change on every keystroke.
// A new text that keeps its wrapped height at the current width is only repainted: the
// page's layout is not asked again, so typing costs one small paint, not a relayout.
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
    static constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

    QString m_text;
};
