#pragma once

// The process's video editor.
void installVideoEditorWiring();
