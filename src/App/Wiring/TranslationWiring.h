#pragma once

// The process's translation: the back end chosen at first use.
void installTranslationWiring();
