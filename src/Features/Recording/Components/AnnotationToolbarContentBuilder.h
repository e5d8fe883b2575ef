#pragma once

#include "Features/Recording/Components/RecordingAnnotationToolbarView.h"
#include "Shared/Styles/ColorScheme.h"

#include <QSize>
#include <QWidget>

class AnnotateShortcutManager;
class RecordingAnnotationState;

// The palette's rounded body: the panel background of the scheme (translucent while a compositing
// manager runs) with its border, corner radius 12. It takes the first click like any widget.
class FirstMouseVisualEffectView : public QWidget {
    Q_OBJECT
public:
    FirstMouseVisualEffectView(ColorScheme scheme, bool compositing, QWidget* parent = nullptr);

    static constexpr double cornerRadius = 12;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorScheme m_scheme;
    bool m_compositing;
};

// The live drawing palette in its body, measured for its window.
struct AnnotationToolbarContent {
    FirstMouseVisualEffectView* container = nullptr;  // no parent: the caller owns it
    RecordingAnnotationToolbarView* hostingView = nullptr;  // inside the container, filling it
    QSize size;  // the palette's fitting size, also the container's
};

namespace AnnotationToolbarContentBuilder {

struct Environment {
    const AnnotateShortcutManager& shortcutManager;
    // The scheme in effect when the palette is built; not followed afterwards.
    ColorScheme colorScheme = ColorScheme::light;
    bool compositing = true;
};

AnnotationToolbarContent build(RecordingAnnotationState& state, AnnotationToolbarDirection direction, const Environment& environment);

}  // namespace AnnotationToolbarContentBuilder
