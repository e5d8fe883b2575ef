#pragma once

#include "Features/QuickAccess/QuickAccessSound.h"
#include "Features/QuickAccess/QuickAccessStackView.h"

#include <functional>

class DiagnosticLogger;
class QuickAccessActionConfigurationStore;
class QuickAccessActionShortcutStore;
class QuickAccessCloudUpload;
class QuickAccessSwipeActionStore;
class QuickAccessTrackpadSwipeModeStore;
struct QuickAccessItem;

// What every card of the stack shares.
struct QuickAccessCardEnvironment {
    QuickAccessActionConfigurationStore& actions;
    QuickAccessActionShortcutStore& shortcuts;
    QuickAccessSwipeActionStore& swipeActions;
    QuickAccessTrackpadSwipeModeStore& swipeModes;
    DiagnosticLogger& logger;
    // The cards' uploads; none: no card offers one.
    QuickAccessCloudUpload* cloudUpload = nullptr;
    std::function<bool()> isCloudConfigured = {};
    std::function<bool(const QString& path)> isTempFile = {};
    std::function<void(QuickAccessSound sound, bool reduceMotion)> playSound = {};
    std::function<void(const QuickAccessItem& item)> openAnnotation = {};
    std::function<void(const QuickAccessItem& item)> openVideoEditor = {};
    // Read when a card is made.
    std::function<bool()> reduceMotion = {};
};

// Makes the stack's QuickAccessCardView cards over `environment`, each following its upload's
// state.
QuickAccessCardFactory makeQuickAccessCardFactory(QuickAccessCardEnvironment environment);
