#pragma once

// The process's feature introductions: the manager that picks the campaign and shows it once.
void installFeatureIntroWiring();
