#include "Features/Annotate/AnnotateMainView.h"

#include "Features/Annotate/Components/AnnotateQuickPropertiesBar.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"
#include "Platform/Desktop/NotificationCenter.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

#include <gtest/gtest.h>

namespace {

// The root view with the real quick properties bar and placeholders for every other part.
struct QuickPropertiesRootHarness {
    AnnotateStateFixture f;
    std::unique_ptr<AnnotateState> state = f.withImage(800, 600);
    AnnotateColorPaletteStore palette{f.defaults, [](const QString&) {}};
    NotificationCenter center;
    QWidget window;
    AnnotateWindowEventRouter router{&window, center};
    std::unique_ptr<AnnotateMainView> root;

    QuickPropertiesRootHarness()
    {
        state->setSelectedTool(AnnotationToolType::selection);
        AnnotateMainView::Parts parts;
        parts.quickPropertiesBar = [this](AnnotateState& s, const AnnotateWindowEventRouter&) -> QWidget* {
            return new AnnotateQuickPropertiesBar(s, f.defaults, palette);
        };
        root = std::make_unique<AnnotateMainView>(*state, router, std::move(parts), &window);
        window.resize(1200, 700);
        window.show();
    }

    // The opacity the bar is drawn at.
    double barOpacity() const
    {
        const auto* fade = qobject_cast<QGraphicsOpacityEffect*>(root->quickPropertiesBar()->graphicsEffect());
        return fade && fade->isEnabled() ? fade->opacity() : 1.0;
    }
};

}  // namespace

TEST(AnnotateMainViewQuickProperties, TheBarsNewContentFadesInWhenItStartsOrStopsShowingProperties)
{
    QuickPropertiesRootHarness h;
    auto* bar = qobject_cast<AnnotateQuickPropertiesBar*>(h.root->quickPropertiesBar());
    ASSERT_NE(bar, nullptr);
    QPropertyAnimation* transition = h.root->quickPropertiesTransition();
    EXPECT_EQ(transition->duration(), 140);
    EXPECT_EQ(transition->easingCurve().type(), QEasingCurve::InOutQuad);
    EXPECT_EQ(transition->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(h.barOpacity(), 1.0);

    // Driven by its clock; nothing waits on time.
    const struct {
        int time;
        double opacity;
    } steps[] = {{0, 0.0}, {35, 0.125}, {70, 0.5}, {105, 0.875}, {140, 1.0}};
    const struct {
        const char* name;
        AnnotationToolType tool;
        bool shows;
    } changes[] = {
        {"a tool with properties", AnnotationToolType::rectangle, true},
        {"back to the selection with nothing selected", AnnotationToolType::selection, false},
    };
    for (const auto& c : changes) {
        h.state->setSelectedTool(c.tool);
        EXPECT_EQ(h.state->showsQuickPropertiesBar(), c.shows) << c.name;
        EXPECT_EQ(bar->showsContent(), c.shows) << c.name;
        ASSERT_EQ(transition->state(), QAbstractAnimation::Running) << c.name;
        for (const auto& s : steps) {
            transition->setCurrentTime(s.time);
            EXPECT_NEAR(h.barOpacity(), s.opacity, 1e-9) << c.name << " at " << s.time;
        }
        EXPECT_EQ(transition->state(), QAbstractAnimation::Stopped) << c.name;
        EXPECT_EQ(h.barOpacity(), 1.0) << c.name;
    }

    // Another tool with properties changes the content but not whether there is any: at once.
    h.state->setSelectedTool(AnnotationToolType::rectangle);
    transition->setCurrentTime(140);
    h.state->setSelectedTool(AnnotationToolType::arrow);
    EXPECT_EQ(transition->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(h.barOpacity(), 1.0);

    // A change in the middle of a fade starts it again from nothing.
    h.state->setSelectedTool(AnnotationToolType::selection);
    transition->setCurrentTime(70);
    h.state->setSelectedTool(AnnotationToolType::rectangle);
    EXPECT_EQ(transition->currentTime(), 0);
    EXPECT_EQ(h.barOpacity(), 0.0);
}
