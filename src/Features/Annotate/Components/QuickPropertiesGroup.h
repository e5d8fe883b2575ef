#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

class QHBoxLayout;

// The captioned row that wraps every labelled control of the quick properties bar: the caption in
// the small label font and the secondary label colour, at its full width (it never wraps or
// truncates), then the control, `spacing` points apart, both centred vertically; no caption for an
// empty title. The group owns its content.
class QuickPropertiesGroup : public QWidget {
    Q_OBJECT
public:
    QuickPropertiesGroup(const QString& title, int spacing, QWidget* content, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    void setSpacing(int spacing);
    int spacing() const;
    QLabel* captionLabel() const { return m_caption; }
    QWidget* content() const { return m_content; }

private:
    QHBoxLayout* m_layout = nullptr;
    QLabel* m_caption = nullptr;
    QWidget* m_content = nullptr;
};

// The 1 × 24-point separator between the bar's slots, in the separator colour.
class QuickPropertiesDivider : public QWidget {
    Q_OBJECT
public:
    explicit QuickPropertiesDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// "Selection" and the number of selected annotations beside a stack symbol, in equal-width digits.
class QuickSelectionInfoControl : public QuickPropertiesGroup {
    Q_OBJECT
public:
    QuickSelectionInfoControl(int count, int groupSpacing, QWidget* parent = nullptr);

    void setCount(int count);
    QString countText() const;

private:
    QLabel* m_count = nullptr;
};
