#include "ui/grid_selection.h"

#include <wx/grid.h>

namespace {

// The string renderer, drawing a selected cell as an unselected one in the
// grid's selection colours: the toolkit's own choice of colours for a
// selection depends on the focus, and without it is unreadable.
class SelectionRenderer : public wxGridCellStringRenderer {
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override
    {
        // A disabled grid keeps the toolkit's greyed look.
        if (!isSelected || !grid.IsThisEnabled()) {
            wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
            return;
        }
        wxGridCellAttrPtr selected(attr.Clone());
        selected->SetBackgroundColour(grid.GetSelectionBackground());
        selected->SetTextColour(grid.GetSelectionForeground());
        wxGridCellStringRenderer::Draw(grid, *selected, dc, rect, row, col, false);
    }

    wxGridCellRenderer* Clone() const override { return new SelectionRenderer; }
};

}  // namespace

void UseReadableSelection(wxGrid* grid)
{
    grid->SetSelectionBackground(wxColour(198, 219, 245));
    grid->SetSelectionForeground(*wxBLACK);
    grid->SetDefaultRenderer(new SelectionRenderer);
}
