#pragma once
// Helpers for tests that build main windows.

// True when some top-level window is on the screen.
bool AnyTopLevelWindowShown();

// Destroys every top-level window and lets the toolkit delete them.
void DestroyAllTopLevelWindows();
