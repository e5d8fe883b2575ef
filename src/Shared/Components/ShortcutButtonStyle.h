#pragma once

#include <QAbstractButton>
#include <QString>
#include <QVariantAnimation>
#include <QWidget>

// The clickable key-cap area of a recorder row: the content widget with padding, an accent frame
// (fill 8 %, border 50 %) while recording; frame and content shrink to 0.97 about the centre while
// pressed (0.1 s each way, eased in and out), drawn so (a graphics effect on the button) without
// a change of geometry. `ShortcutKeycapButton`
// with its default padding looks like the single-key row's button (6 and 4).
class ShortcutKeycapButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ShortcutKeycapButton(QWidget* parent = nullptr, int horizontalPadding = 6, int verticalPadding = 4);

    // Shows `content` (made a child of the button) in place of the one shown before, which is
    // hidden and kept.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    bool isRecording() const { return m_isRecording; }
    void setRecording(bool recording);

    // The drawn scale now: 1 at rest, 0.97 once the press animation has run.
    double pressScale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();
    void animatePress(double target);

    QVariantAnimation* m_press;
    QWidget* m_content = nullptr;
    int m_horizontalPadding;
    int m_verticalPadding;
    bool m_isRecording = false;
};

// "⏎ Set shortcut" in the accent colour, centred in at least `minWidth`.
class EmptyShortcutCTAView final : public QWidget {
    Q_OBJECT
public:
    explicit EmptyShortcutCTAView(QString title, int minWidth = 104, QWidget* parent = nullptr);
    const QString& title() const { return m_title; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
    int m_minWidth;
};

// The circular-arrow button that restores a row's default; disabled, it keeps its place.
class ShortcutResetButton final : public QAbstractButton {
    Q_OBJECT
public:
    explicit ShortcutResetButton(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};
