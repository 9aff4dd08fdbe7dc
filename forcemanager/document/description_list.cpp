/*
 * Keeps up to CAPACITY description entries in a fixed array, of which the first count slots are in
 * use. Add drops repeats by looking up the title with Contains, so the first entry added for a
 * title wins. Sort reorders only those count slots and leaves the later slots as they were.
 */
#include "document/description_list.h"

#include <vector>

void DescriptionEntry::Set(const wxString& newTitle, const wxString& newText, const wxString& newQualifier)
{
    // Each field is copied only when the argument is not that field itself, so passing an entry's
    // own strings back copies nothing.
    if (&newTitle != &title)
        title = newTitle;
    if (&newText != &text)
        text = newText;
    if (&newQualifier != &qualifier)
        qualifier = newQualifier;
}

wxString DescriptionList::GetTitle(int i) const
{
    return Valid(i) ? entries[static_cast<std::size_t>(i)].GetTitle() : wxString();
}

wxString DescriptionList::GetText(int i) const
{
    return Valid(i) ? entries[static_cast<std::size_t>(i)].GetText() : wxString();
}

wxString DescriptionList::GetQualifier(int i) const
{
    return Valid(i) ? entries[static_cast<std::size_t>(i)].GetQualifier() : wxString();
}

int DescriptionList::Contains(const wxString& title) const
{
    for (int i = 0; i < count; ++i) {
        const wxString& candidate = entries[static_cast<std::size_t>(i)].GetTitle();
        // The length check skips the full comparison for titles of other lengths.
        if (candidate.length() == title.length() && candidate == title)
            return i;
    }
    return -1;
}

void DescriptionList::Add(bool printDescription, const wxString& title, const wxString& text,
                          const wxString& qualifier)
{
    if (!printDescription || count >= CAPACITY || Contains(title) != -1)
        return;
    entries[static_cast<std::size_t>(count)].Set(title, text, qualifier);
    ++count;
}

void DescriptionList::Sort()
{
    // Repeatedly takes the smallest title below the sentinel; once none is left
    // below it, the first remaining entry is taken, so the rest keep their order.
    const wxString sentinel(wxUniChar('z'), 22);
    std::vector<DescriptionEntry> result;
    result.reserve(static_cast<std::size_t>(count));
    // Works on a copy: each pass scans rest and moves one entry to result. Titles "b", "{x", "a"
    // come out as "a", "b", then "{x", which is taken as the first remaining entry once nothing
    // compares below the sentinel.
    std::vector<DescriptionEntry> rest(entries.begin(), entries.begin() + count);
    while (!rest.empty()) {
        wxString minimum = sentinel;
        std::size_t chosen = 0;
        for (std::size_t j = 0; j < rest.size(); ++j) {
            // wxString compares code points one by one; a prefix is the smaller.
            if (rest[j].GetTitle().compare(minimum) < 0) {
                minimum = rest[j].GetTitle();
                chosen = j;
            }
        }
        result.push_back(rest[chosen]);
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
    for (std::size_t i = 0; i < result.size(); ++i)
        entries[i] = result[i];
    count = static_cast<std::int32_t>(result.size());
}
