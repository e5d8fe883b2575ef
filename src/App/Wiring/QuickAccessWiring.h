#pragma once

// The process's quick access: the card manager with its panel, pinned cards and cloud upload, and
// the hovered card's shortcut registry.
void installQuickAccessWiring();
