#include "ui/entry_dialogs.h"

#include <algorithm>
#include <utility>

#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textdlg.h>

#include "io/number_text.h"

namespace {

// The number dialog, laid out as the toolkit's own. That one reads a spin
// field, which drops typed letters ("7x" becomes 7) and turns an empty or
// unreadable field into its minimum before OK can see the text. This one
// shows the text as typed, and OK takes it only when it is a whole number.
class NumberEntryDialog : public wxDialog {
public:
    explicit NumberEntryDialog(const NumberEntryRequest& request)
        : wxDialog(request.parent, wxID_ANY, request.caption), min_(request.min),
          max_(std::max(request.min, request.max)), initial_(request.value)
    {
        auto* top = new wxBoxSizer(wxVERTICAL);
        top->Add(CreateTextSizer(request.message), wxSizerFlags().Border(wxALL, 10));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        if (!request.prompt.empty())
            row->Add(new wxStaticText(this, wxID_ANY, request.prompt), wxSizerFlags().Centre().Border(wxLEFT, 10));
        field_ = new wxTextCtrl(this, wxID_ANY, IntText(request.value), wxDefaultPosition, wxSize(90, -1),
                                wxTE_PROCESS_ENTER);
        // As tall as the arrows beside it, as the toolkit's spin field is.
        row->Add(field_, wxSizerFlags(1).Expand().Border(wxLEFT, 10));
        auto* spin = new wxSpinButton(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
        row->Add(spin, wxSizerFlags().Centre().Border(wxRIGHT, 10));
        top->Add(row, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 5));
        if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL))
            top->Add(buttons, wxSizerFlags().Expand().DoubleBorder());
        SetSizerAndFit(top);
        Centre(wxBOTH);
        field_->SetFocus();
        field_->SelectAll();

        Bind(wxEVT_BUTTON, &NumberEntryDialog::OnOK, this, wxID_OK);
        field_->Bind(wxEVT_TEXT_ENTER, &NumberEntryDialog::OnOK, this);
        field_->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
            if (event.GetKeyCode() == WXK_UP || event.GetKeyCode() == WXK_NUMPAD_UP)
                Step(1);
            else if (event.GetKeyCode() == WXK_DOWN || event.GetKeyCode() == WXK_NUMPAD_DOWN)
                Step(-1);
            else
                event.Skip();
        });
        // Only the arrow clicks count: the button's own position rests mid-range
        // and every click is turned back, so that it never reaches an end of its
        // range, where the toolkit would swallow the next click on that arrow.
        spin->SetRange(0, 100);
        spin->SetValue(50);
        spin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& event) {
            Step(1);
            event.Veto();
        });
        spin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& event) {
            Step(-1);
            event.Veto();
        });
    }

    // The number OK took; -1 until then, and when OK found no whole number.
    long Answer() const { return answer_; }

private:
    void Step(long by)
    {
        // A text that is no number steps from the number the dialog opened with.
        const long from = ReadWholeNumber(field_->GetValue(), min_, max_).value_or(initial_);
        field_->ChangeValue(IntText(std::clamp(from + by, min_, max_)));
        field_->SetInsertionPointEnd();
    }

    void OnOK(wxCommandEvent& /*event*/)
    {
        answer_ = ReadWholeNumber(field_->GetValue(), min_, max_).value_or(-1);
        EndModal(wxID_OK);
    }

    const long min_;
    const long max_;
    const long initial_;
    wxTextCtrl* field_ = nullptr;
    long answer_ = -1;
};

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
    NumberEntryRequest request;
    request.message = message;
    request.prompt = prompt;
    request.caption = caption;
    request.value = value;
    request.min = min;
    request.max = max;
    request.parent = parent;
    if (NumberHandler())
        return NumberHandler()(request);
    NumberEntryDialog dialog(request);
    return dialog.ShowModal() == wxID_OK ? dialog.Answer() : -1;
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
    // The dialog takes a whole number beyond a limit as that limit.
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
