/*
 * Deletes one list item after clearing its selected state; an index outside the list does nothing.
 */
#include "controls/list_items.h"

#include <wx/listctrl.h>

void DeleteListItem(wxListCtrl* list, long item)
{
    if (item < 0 || item >= list->GetItemCount())
        return;
    if (list->GetItemState(item, wxLIST_STATE_SELECTED) != 0)
        list->SetItemState(item, 0, wxLIST_STATE_SELECTED);
    list->DeleteItem(item);
}
