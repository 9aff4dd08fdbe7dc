#pragma once
// The one road by which the programs ask the player for a number or a line of
// text. Entry dialogs cannot be scripted by wx/testing.h, so each call goes
// through a hook that tests replace for the life of a scope; without a hook the
// dialog is shown: the toolkit's for a text, one of our own for a number.

#include <deque>
#include <functional>
#include <vector>

#include <wx/string.h>

class wxWindow;

// Everything a number entry dialog is shown with.
struct NumberEntryRequest {
    wxString message;  // the text above the field (often an item's name)
    wxString prompt;   // the label beside the field ("Add:")
    wxString caption;
    long value = 0;    // initial value
    long min = 0;
    long max = 0;
    wxWindow* parent = nullptr;
};

// Everything a text entry dialog is shown with.
struct TextEntryRequest {
    wxString message;
    wxString caption;
    wxString defaultValue;
    wxWindow* parent = nullptr;
    bool centre = true;
};

// Answers as the dialogs do: a number within [min, max] for OK, -1 for Cancel;
// the entered text for OK, "" for Cancel.
using NumberEntryHandler = std::function<long(const NumberEntryRequest& request)>;
using TextEntryHandler = std::function<wxString(const TextEntryRequest& request)>;

// Shows a modal number dialog over parent, or hands the request to the installed
// handler. The dialog shows the message, then the prompt beside a field that
// holds the text as typed, with arrows that step the number within [min, max].
// OK with a whole number answers it, a number beyond a limit as that limit
// (ReadWholeNumber); OK with any other text (empty, letters, "7x") answers -1
// as Cancel does, so that nothing changes.
long GetNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption, long value,
                       long min, long max, wxWindow* parent);

// Shows a modal text entry dialog at the default position (wxGetTextFromUser) or
// hands the request to the installed handler. Answers the text on OK, "" on Cancel.
wxString GetTextFromUser(const wxString& message, const wxString& caption, const wxString& defaultValue,
                         wxWindow* parent = nullptr, bool centre = true);

// Install a handler (an empty one restores the toolkit's dialogs); return the previous one.
NumberEntryHandler SetNumberEntryHandler(NumberEntryHandler handler);
TextEntryHandler SetTextEntryHandler(TextEntryHandler handler);

// For tests: while alive, answers both kinds of entry dialog from queues of
// scripted answers and records every request, so that a test can check the
// message, caption, initial value and limits that were passed. A dialog asked
// for with no answer queued is answered with Cancel and counted as unexpected.
// A number answer outside the request's limits is clamped into them, as the
// dialog does with a whole number typed beyond them.
class ScopedEntryDialogs {
public:
    ScopedEntryDialogs();
    ~ScopedEntryDialogs();
    ScopedEntryDialogs(const ScopedEntryDialogs&) = delete;
    ScopedEntryDialogs& operator=(const ScopedEntryDialogs&) = delete;

    // Queue the answer to the next number dialog: OK with a value, or Cancel.
    void AnswerNumber(long value);
    void CancelNumber();
    // Queue the answer to the next text dialog: OK with a text, or Cancel.
    void AnswerText(const wxString& text);
    void CancelText();

    const std::vector<NumberEntryRequest>& NumberRequests() const { return numberRequests_; }
    const std::vector<TextEntryRequest>& TextRequests() const { return textRequests_; }
    // Dialogs that found no queued answer.
    int UnexpectedCount() const { return unexpected_; }
    // Queued answers that no dialog took.
    int PendingCount() const { return static_cast<int>(numberAnswers_.size() + textAnswers_.size()); }

private:
    struct NumberAnswer {
        bool ok;
        long value;
    };
    struct TextAnswer {
        bool ok;
        wxString text;
    };

    long OnNumber(const NumberEntryRequest& request);
    wxString OnText(const TextEntryRequest& request);

    std::deque<NumberAnswer> numberAnswers_;
    std::deque<TextAnswer> textAnswers_;
    std::vector<NumberEntryRequest> numberRequests_;
    std::vector<TextEntryRequest> textRequests_;
    int unexpected_ = 0;
    NumberEntryHandler previousNumber_;
    TextEntryHandler previousText_;
};
