/*
 * Keeps one process-wide message box handler and sends each box through it, falling back to
 * wxMessageBox when it is empty. GatheredMessages installs, through its scope_ member, a handler
 * that turns every box into Add and answers wxOK; Joined then puts together what was kept.
 */
#include "ui/message_box.h"

#include <algorithm>
#include <utility>

#include <wx/msgdlg.h>

namespace {

// A function-local static is built on first use, whatever the order in which static objects are
// initialised.
MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

}  // namespace

int ShowMessageBox(const wxString& message, const wxString& caption, long style)
{
    if (Handler())
        return Handler()(message, caption, style);
    return wxMessageBox(message, caption, style);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    // Returning the old handler lets a scoped installer put it back; nested scopes restore
    // correctly only when they end in reverse order.
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

GatheredMessages::GatheredMessages(std::size_t capacity)
    : capacity_(capacity), scope_([this](const wxString& message, const wxString&, long) {
          Add(message);
          return wxOK;
      })
{
}

void GatheredMessages::Add(const wxString& text)
{
    // Duplicates are dropped before the capacity check. With capacity 2, "A", "B", "A", "C" keeps
    // A and B and sets overflowed_ only for C.
    if (std::find(texts_.begin(), texts_.end(), text) != texts_.end())
        return;
    if (texts_.size() < capacity_)
        texts_.push_back(text);
    else
        overflowed_ = true;
}

wxString GatheredMessages::Joined() const
{
    wxString joined;
    for (std::size_t i = 0; i < texts_.size(); ++i)
        joined += (i == 0 ? "" : "\n") + texts_[i];
    if (overflowed_)
        joined += "\n...";
    return joined;
}

bool AskYesNo(const wxString& question, const wxString& caption, wxWindow* parent)
{
    // Goes straight to the toolkit, bypassing any installed handler.
    return wxMessageBox(question, caption, wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}
