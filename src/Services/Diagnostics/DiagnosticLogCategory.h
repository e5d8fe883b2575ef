#pragma once

#include <QStringView>

#include <array>
#include <optional>

// The area of the program an entry comes from.
enum class DiagnosticLogCategory {
    system,
    capture,
    recording,
    editor,
    action,
    ui,
    lifecycle,
    update,
    annotate,
    ocr,
    clipboard,
    export_,  // "EXPORT"; `export` is a keyword in C++
    preferences,
    cloud,
    history,
    fileAccess,
};

struct DiagnosticLogCategoryInfo {
    DiagnosticLogCategory category;
    QStringView raw;  // the code written in the log line
};

inline constexpr std::array kDiagnosticLogCategories{
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::system, u"SYSTEM"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::capture, u"CAPTURE"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::recording, u"RECORDING"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::editor, u"EDITOR"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::action, u"ACTION"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::ui, u"UI"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::lifecycle, u"LIFECYCLE"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::update, u"UPDATE"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::annotate, u"ANNOTATE"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::ocr, u"OCR"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::clipboard, u"CLIPBOARD"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::export_, u"EXPORT"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::preferences, u"PREFERENCES"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::cloud, u"CLOUD"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::history, u"HISTORY"},
    DiagnosticLogCategoryInfo{DiagnosticLogCategory::fileAccess, u"FILE_ACCESS"},
};

constexpr QStringView toRaw(DiagnosticLogCategory category)
{
    return kDiagnosticLogCategories[static_cast<std::size_t>(category)].raw;
}

// Exact, case-sensitive.
std::optional<DiagnosticLogCategory> diagnosticLogCategoryFromRaw(QStringView raw);
