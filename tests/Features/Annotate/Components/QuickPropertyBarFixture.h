#pragma once

#include "Features/Annotate/Components/AnnotateQuickPropertiesBar.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Features/Annotate/State/AnnotateStateFixture.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// An editor with an 800 × 600 image whose toasts the test reads, its own palette store, and the
// properties bar over them, wide enough for every control. The controls under test are the bar's.
struct QuickPropertyBarTest : testing::Test {
    AnnotateStateFixture f;
    QStringList toasts;
    std::unique_ptr<AnnotateState> state = [this] {
        f.showToast = [this](const QString& message, auto...) {
            toasts.append(message);
            return std::optional<AppToastHandle>();
        };
        return f.withImage(800, 600);
    }();
    AnnotateColorPaletteStore palette{f.defaults, [](const QString&) {}};
    AnnotateQuickPropertiesBar bar{*state, f.defaults, palette};

    QuickPropertyBarTest()
    {
        bar.resize(2400, AnnotateQuickPropertiesBar::barHeight);
        bar.show();
    }

    // Makes `items` the document and selects all of them with the selection tool.
    void select(const QList<AnnotationItem>& items)
    {
        state->setSelectedTool(AnnotationToolType::selection);
        AnnotateState::IdSet ids;
        for (const AnnotationItem& i : items)
            ids.insert(i.id());
        state->setAnnotations(items);
        state->setSelectedAnnotationIds(ids);
    }

    const AnnotationItem& annotation(const QUuid& id) const
    {
        return *std::ranges::find(state->annotations(), id, &AnnotationItem::id);
    }

    template <typename Control> Control& control(QuickPropertiesSlot slot)
    {
        auto* found = qobject_cast<Control*>(bar.control(slot));
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // The index of the selected tile of a row; -1 for none.
    static int selectedIndex(const QuickOptionRowControl& row)
    {
        const QList<QuickOptionButton*> buttons = row.buttons();
        for (int i = 0; i < int(buttons.size()); ++i)
            if (buttons[i]->isSelected())
                return i;
        return -1;
    }
};
