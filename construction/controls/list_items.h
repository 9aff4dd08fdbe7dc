#pragma once
// Changes to the items of the location lists that keep the list control's own
// bookkeeping true.

class wxListCtrl;

// Deletes one item of a list, taking it out of the selection first. The
// toolkit's generic list control counts its selected items and does not lower
// the count when a selected item is deleted; a count left above the true one
// makes its next click on the list deselect lines past the end of its items,
// which crashes the program.
void DeleteListItem(wxListCtrl* list, long item);
