#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The actions the after-capture matrix can switch on for a finished capture.
enum class AfterCaptureAction { showQuickAccess, copyFile, save, openAnnotate };

inline constexpr std::array kAfterCaptureActions{
    AfterCaptureAction::showQuickAccess,
    AfterCaptureAction::copyFile,
    AfterCaptureAction::save,
    AfterCaptureAction::openAnnotate,
};

QStringView toRaw(AfterCaptureAction);
std::optional<AfterCaptureAction> afterCaptureActionFromRaw(QStringView raw);  // exact, case-sensitive
QString displayName(AfterCaptureAction);
