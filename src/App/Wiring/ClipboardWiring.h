#pragma once

// The process's clipboard: the helper that copies captures and the files it copies from.
void installClipboardWiring();
