#pragma once
// The two places where the programs hand something to another application: an
// address to the default browser and a PDF file to the system's PDF viewer.
// Both go through the toolkit with an argument list, never a shell command, and
// both can be replaced by a hook so that no test ever starts a real application.

#include <functional>
#include <utility>

#include <wx/string.h>

enum class LaunchKind { Browser, PdfViewer };

// Receives what would be launched; its result stands for the launch's success.
using LaunchHook = std::function<bool(LaunchKind kind, const wxString& target)>;

// Installs a hook (an empty one restores the real launches); returns the previous one.
LaunchHook SetLaunchHook(LaunchHook hook);

// Installs a hook for the life of a scope and restores the previous one after.
class ScopedLaunchHook {
public:
    explicit ScopedLaunchHook(LaunchHook hook) : previous_(SetLaunchHook(std::move(hook))) {}
    ~ScopedLaunchHook() { SetLaunchHook(std::move(previous_)); }
    ScopedLaunchHook(const ScopedLaunchHook&) = delete;
    ScopedLaunchHook& operator=(const ScopedLaunchHook&) = delete;

private:
    LaunchHook previous_;
};

// True for an "http://" or "https://" address (scheme in any case) with a host
// and without blanks or control characters. Anything else (a file, a program,
// "javascript:", an option-like "-x") is not handed to a browser.
bool IsWebAddress(const wxString& url);

// Opens a web address in the default browser. False, without launching
// anything, for what IsWebAddress refuses, and when the launch fails.
bool LaunchBrowser(const wxString& url);

// What the system's MIME type table knows of PDF files: no file type for the
// extension "pdf", a type without an open command, or an application for them.
enum class PdfViewerLookup { Found, NoFileType, NoOpenCommand };

// Stands in for the MIME lookup in tests.
using PdfLookupHook = std::function<PdfViewerLookup(const wxString& path)>;

// Installs a lookup hook (an empty one restores the real lookup); returns the previous one.
PdfLookupHook SetPdfLookupHook(PdfLookupHook hook);

// Installs a lookup hook for the life of a scope and restores the previous one after.
class ScopedPdfLookupHook {
public:
    explicit ScopedPdfLookupHook(PdfLookupHook hook) : previous_(SetPdfLookupHook(std::move(hook))) {}
    ~ScopedPdfLookupHook() { SetPdfLookupHook(std::move(previous_)); }
    ScopedPdfLookupHook(const ScopedPdfLookupHook&) = delete;
    ScopedPdfLookupHook& operator=(const ScopedPdfLookupHook&) = delete;

private:
    PdfLookupHook previous_;
};

// Asks the system which application would open path as a PDF. With a lookup
// hook installed the hook answers; with only a launch hook installed the answer
// is Found, so that no test depends on the machine's MIME table.
PdfViewerLookup LookUpPdfViewer(const wxString& path);

// Opens an existing ".pdf" file in the application registered for PDF files.
// False, without launching anything, for any other path, and when the launch fails.
bool OpenPdfViewer(const wxString& path);
