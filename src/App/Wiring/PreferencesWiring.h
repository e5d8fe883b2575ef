#pragma once

// The process's settings window and the objects its panes open: the upload history window, the
// login item, the text recognition connection test.
void installPreferencesWiring();
