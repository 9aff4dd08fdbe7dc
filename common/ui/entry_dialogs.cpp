#include "ui/entry_dialogs.h"

#include <algorithm>
#include <utility>

#include <wx/defs.h>
#include <wx/numdlg.h>
#include <wx/textdlg.h>

namespace {

NumberEntryHandler& NumberHandler()
{
    static NumberEntryHandler handler;
    return handler;
}

TextEntryHandler& TextHandler()
{
    static TextEntryHandler handler;
    return handler;
}

}  // namespace

long GetNumberFromUser(const wxString& message, const wxString& prompt, const wxString& caption, long value,
                       long min, long max, wxWindow* parent)
{
    if (NumberHandler()) {
        NumberEntryRequest request;
        request.message = message;
        request.prompt = prompt;
        request.caption = caption;
        request.value = value;
        request.min = min;
        request.max = max;
        request.parent = parent;
        return NumberHandler()(request);
    }
    return wxGetNumberFromUser(message, prompt, caption, value, min, max, parent);
}

wxString GetTextFromUser(const wxString& message, const wxString& caption, const wxString& defaultValue,
                         wxWindow* parent, bool centre)
{
    if (TextHandler()) {
        TextEntryRequest request;
        request.message = message;
        request.caption = caption;
        request.defaultValue = defaultValue;
        request.parent = parent;
        request.centre = centre;
        return TextHandler()(request);
    }
    return wxGetTextFromUser(message, caption, defaultValue, parent, wxDefaultCoord, wxDefaultCoord, centre);
}

NumberEntryHandler SetNumberEntryHandler(NumberEntryHandler handler)
{
    NumberEntryHandler previous = std::move(NumberHandler());
    NumberHandler() = std::move(handler);
    return previous;
}

TextEntryHandler SetTextEntryHandler(TextEntryHandler handler)
{
    TextEntryHandler previous = std::move(TextHandler());
    TextHandler() = std::move(handler);
    return previous;
}

ScopedEntryDialogs::ScopedEntryDialogs()
    : previousNumber_(SetNumberEntryHandler([this](const NumberEntryRequest& r) { return OnNumber(r); })),
      previousText_(SetTextEntryHandler([this](const TextEntryRequest& r) { return OnText(r); }))
{
}

ScopedEntryDialogs::~ScopedEntryDialogs()
{
    SetNumberEntryHandler(std::move(previousNumber_));
    SetTextEntryHandler(std::move(previousText_));
}

void ScopedEntryDialogs::AnswerNumber(long value) { numberAnswers_.push_back({true, value}); }

void ScopedEntryDialogs::CancelNumber() { numberAnswers_.push_back({false, 0}); }

void ScopedEntryDialogs::AnswerText(const wxString& text) { textAnswers_.push_back({true, text}); }

void ScopedEntryDialogs::CancelText() { textAnswers_.push_back({false, wxString()}); }

long ScopedEntryDialogs::OnNumber(const NumberEntryRequest& request)
{
    numberRequests_.push_back(request);
    if (numberAnswers_.empty()) {
        ++unexpected_;
        return -1;
    }
    NumberAnswer answer = numberAnswers_.front();
    numberAnswers_.pop_front();
    if (!answer.ok)
        return -1;
    // The toolkit's spin field keeps a typed value within its range.
    return std::clamp(answer.value, request.min, std::max(request.min, request.max));
}

wxString ScopedEntryDialogs::OnText(const TextEntryRequest& request)
{
    textRequests_.push_back(request);
    if (textAnswers_.empty()) {
        ++unexpected_;
        return wxString();
    }
    TextAnswer answer = textAnswers_.front();
    textAnswers_.pop_front();
    return answer.ok ? answer.text : wxString();
}
