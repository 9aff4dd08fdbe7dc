/*
 * Keeps two process-wide hooks in function-local statics, a launch hook and a PDF lookup hook,
 * each swapped by a setter that returns the previous one. LaunchBrowser and OpenPdfViewer check
 * their argument first, then hand it to the launch hook if one is set, otherwise to the toolkit.
 * LookUpPdfViewer asks the lookup hook, then falls back on the launch hook, then on the MIME
 * table.
 */
#include "ui/platform_launch.h"

#include <memory>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/mimetype.h>
#include <wx/utils.h>

namespace {

LaunchHook& Hook()
{
    static LaunchHook hook;
    return hook;
}

PdfLookupHook& LookupHook()
{
    static PdfLookupHook hook;
    return hook;
}

bool HasSchemePrefix(const wxString& lower, const wxString& scheme, size_t& hostStart)
{
    const wxString prefix = scheme + "://";
    if (!lower.StartsWith(prefix))
        return false;
    hostStart = prefix.length();
    return true;
}

}  // namespace

LaunchHook SetLaunchHook(LaunchHook hook)
{
    LaunchHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

bool IsWebAddress(const wxString& url)
{
    // Spaces, control characters and DEL are refused before the scheme is looked at.
    for (wxUniChar c : url) {
        const wxUint32 code = c.GetValue();
        if (code <= 0x20 || code == 0x7F)
            return false;
    }
    const wxString lower = url.Lower();
    size_t hostStart = 0;
    if (!HasSchemePrefix(lower, "http", hostStart) && !HasSchemePrefix(lower, "https", hostStart))
        return false;
    if (hostStart >= url.length())
        return false;
    const wxUniChar first = url[hostStart];
    return first != '/' && first != '?' && first != '#' && first != '@' && first != ':';
}

bool LaunchBrowser(const wxString& url)
{
    if (!IsWebAddress(url))
        return false;
    if (Hook())
        return Hook()(LaunchKind::Browser, url);
    return wxLaunchDefaultBrowser(url);
}

PdfLookupHook SetPdfLookupHook(PdfLookupHook hook)
{
    PdfLookupHook previous = std::move(LookupHook());
    LookupHook() = std::move(hook);
    return previous;
}

PdfViewerLookup LookUpPdfViewer(const wxString& path)
{
    if (LookupHook())
        return LookupHook()(path);
    // Only a launch hook is installed, so tests get Found without reading the machine's MIME
    // table.
    if (Hook())
        return PdfViewerLookup::Found;
    // The manager hands back a new wxFileType or null; the unique_ptr frees it on every return.
    std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromExtension("pdf"));
    if (!type)
        return PdfViewerLookup::NoFileType;
    return type->GetOpenCommand(path).empty() ? PdfViewerLookup::NoOpenCommand : PdfViewerLookup::Found;
}

bool OpenPdfViewer(const wxString& path)
{
    wxFileName file(path);
    // The extension is compared ignoring case, so "A.PDF" is accepted; a missing file is refused
    // before any hook sees it.
    if (!file.GetExt().IsSameAs("pdf", false) || !file.FileExists())
        return false;
    // An absolute path can never be taken for an option of the launcher.
    file.MakeAbsolute();
    const wxString target = file.GetFullPath();
    if (Hook())
        return Hook()(LaunchKind::PdfViewer, target);
    return wxLaunchDefaultApplication(target);
}
