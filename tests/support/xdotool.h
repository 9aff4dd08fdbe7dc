#pragma once
// The real pointer and keyboard of the virtual display, driven by xdotool for
// tests that must act as a player does (a drag, a double click, a key in a
// dialog). Programs are started without a shell, their output discarded.

#include <sys/types.h>

#include <string>
#include <vector>

#include <wx/gdicmn.h>

// Starts a program with the given arguments; -1 when it cannot start.
pid_t SpawnQuietly(const std::vector<std::string>& args);

// Runs a program to its end: true when it exited with status 0.
bool RunsToSuccess(const std::vector<std::string>& args);

bool HaveXdotool();

// xdotool's arguments that move the pointer to a point on the screen; the
// point is checked to lie on the screen.
std::vector<std::string> MoveTo(const wxPoint& at);
