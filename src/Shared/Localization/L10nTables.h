#pragma once

#include "Shared/Localization/L10nCore.h"

// The areas of each strings table, one file per table under Tables/.
namespace L10n::tables {

std::span<const Area> common();
std::span<const Area> combine();
std::span<const Area> menubar();
std::span<const Area> onboarding();
std::span<const Area> settings();
std::span<const Area> capture();
std::span<const Area> recording();
std::span<const Area> permissions();
std::span<const Area> annotate();
std::span<const Area> quickAccess();
std::span<const Area> shortcuts();
std::span<const Area> videoEditor();
std::span<const Area> cloud();
std::span<const Area> whatsNew();

} // namespace L10n::tables
