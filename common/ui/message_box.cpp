#include "ui/message_box.h"

#include <utility>

#include <wx/msgdlg.h>

namespace {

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
    MessageBoxHandler previous = std::move(Handler());
    Handler() = std::move(handler);
    return previous;
}

bool AskYesNo(const wxString& question, const wxString& caption, wxWindow* parent)
{
    return wxMessageBox(question, caption, wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}
