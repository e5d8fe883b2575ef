#pragma once

#include "Features/History/HistoryFloatingPanelController.h"
#include "Features/History/HistoryPanelAnimator.h"

#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// Animations that end when the test says so.
class FakeHistoryPanelAnimator final : public HistoryPanelAnimator {
public:
    struct Run {
        HistoryPanelAnimation animation;
        std::function<void()> done;
        bool replaced = false;
    };
    void animate(QWidget& window, const HistoryPanelAnimation& animation, std::function<void()> done) override
    {
        for (Run& run : runs)
            run.replaced = true;
        runs.push_back({animation, std::move(done)});
        (void)window;
    }
    // Ends the newest animation that still runs, as the real one would: the end values land, then done.
    bool finishRunning(QWidget* window)
    {
        for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
            if (it->replaced)
                continue;
            Run run = std::move(*it);
            runs.erase(std::next(it).base());
            if (window && run.animation.frame)
                window->setGeometry(*run.animation.frame);
            if (window && run.animation.opacity)
                window->setWindowOpacity(*run.animation.opacity);
            if (run.done)
                run.done();
            return true;
        }
        return false;
    }
    std::vector<Run> runs;
};

// One 1440 x 900 screen whose work area leaves 25 points at the top.
inline HistoryPanelEnvironment fixedHistoryPanelEnvironment(bool* reduceMotion = nullptr)
{
    return {
        .screens = [] { return QList<ScreenGeometry>{{QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), true}}; },
        .pointer = [] { return QPoint(700, 400); },
        .reduceMotion = [reduceMotion] { return reduceMotion && *reduceMotion; },
        .compositing = [] { return true; },
    };
}

// A window of the program that counts the key presses reaching it, Escape apart.
class KeyCounter : public QWidget {
public:
    int presses = 0, escapes = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++presses;
        if (event->key() == Qt::Key_Escape)
            ++escapes;
        event->accept();
    }
};
