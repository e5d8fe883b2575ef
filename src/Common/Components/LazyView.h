#pragma once

#include <QWidget>

#include <functional>

// A container that builds its content when it is first shown, so nothing of the content
// exists before then (preference panes, for example).
class LazyView : public QWidget {
    Q_OBJECT
public:
    using Builder = std::function<QWidget*()>;
    explicit LazyView(Builder build, QWidget* parent = nullptr);

    // The built content; null until the view has been shown.
    QWidget* content() const { return m_content; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Builder m_build;
    QWidget* m_content = nullptr;
};
