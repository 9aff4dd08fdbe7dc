#pragma once
// The one road by which the shared classes show a message box. It calls
// wxMessageBox (no parent window) unless a handler has been installed; headless
// tests install one to record the box instead of needing a display.
//
// Beside it, the one way both programs ask a Yes/No question before they
// discard, overwrite or print anything (AskYesNo).

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include <wx/string.h>

class wxWindow;

// Receives what wxMessageBox would: the message, the caption and the style.
// Its result stands for the box's answer (wxOK, wxYES, wxNO...).
using MessageBoxHandler = std::function<int(const wxString& message, const wxString& caption, long style)>;

// Shows a modal box without a parent window, or hands it to the installed handler.
int ShowMessageBox(const wxString& message, const wxString& caption, long style);

// Installs a handler (an empty one restores wxMessageBox); returns the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// Installs a handler for the life of a scope and restores the previous one after.
class ScopedMessageBoxHandler {
public:
    explicit ScopedMessageBoxHandler(MessageBoxHandler handler) : previous_(SetMessageBoxHandler(std::move(handler))) {}
    ~ScopedMessageBoxHandler() { SetMessageBoxHandler(std::move(previous_)); }
    ScopedMessageBoxHandler(const ScopedMessageBoxHandler&) = delete;
    ScopedMessageBoxHandler& operator=(const ScopedMessageBoxHandler&) = delete;

private:
    MessageBoxHandler previous_;
};

// For the life of a scope, the boxes shown through ShowMessageBox are gathered
// instead of shown (each answered OK): each text once, in the order first
// shown, at most `capacity` of them. A long run of routines that each may
// refuse with a box (the purchases of a force being opened) then ends in one
// box that lists them, whatever a damaged file holds.
class GatheredMessages {
public:
    explicit GatheredMessages(std::size_t capacity);
    GatheredMessages(const GatheredMessages&) = delete;
    GatheredMessages& operator=(const GatheredMessages&) = delete;

    void Add(const wxString& text);
    // The texts one below the other, and a last line "..." when texts beyond
    // the capacity were left out; "" when none was shown.
    wxString Joined() const;

private:
    std::size_t capacity_;
    std::vector<wxString> texts_;
    bool overflowed_ = false;
    ScopedMessageBoxHandler scope_;
};

// Asks a Yes/No question with the question icon over the given window and
// answers true only for Yes. No, Escape and the close box (which the toolkit
// answers as Cancel) all mean "don't". The box is the toolkit's own, shown
// directly, so that window tests answer it as any other box.
bool AskYesNo(const wxString& question, const wxString& caption, wxWindow* parent);
