#pragma once
// The rule descriptions one section of the force document's reference pages
// prints: at most 100 entries with unique titles, sorted by title.

#include <array>
#include <cstdint>

#include <wx/string.h>

class DescriptionEntry {
public:
    DescriptionEntry() = default;
    void Set(const wxString& newTitle, const wxString& newText, const wxString& newQualifier);
    wxString GetTitle() const { return title; }
    // The body, printed after the heading and wrapped.
    wxString GetText() const { return text; }
    // Printed in parentheses between the title and the body.
    wxString GetQualifier() const { return qualifier; }

private:
    wxString title;
    wxString text;
    wxString qualifier;
};

class DescriptionList {
public:
    static constexpr int CAPACITY = 100;

    DescriptionList() = default;

    void Clear() { count = 0; }
    int GetCount() const { return count; }
    // Entry i's fields; "" outside 0 .. count - 1.
    wxString GetTitle(int i) const;
    wxString GetText(int i) const;
    wxString GetQualifier(int i) const;
    // The position of the entry of exactly this title (case-sensitive), or -1.
    int Contains(const wxString& title) const;
    // Appends the entry when printDescription is set and the title is new. A
    // full list keeps its 100 entries and drops the new one.
    void Add(bool printDescription, const wxString& title, const wxString& text, const wxString& qualifier);
    // Ascending by the titles' character codes. A title that does not compare
    // below "zzzzzzzzzzzzzzzzzzzzzz" (one beginning with a character after "z",
    // such as "{" or "|") goes last, such titles in their order of addition.
    void Sort();

private:
    bool Valid(int i) const { return i >= 0 && i < count; }

    std::int32_t count = 0;
    std::array<DescriptionEntry, CAPACITY> entries;
};
