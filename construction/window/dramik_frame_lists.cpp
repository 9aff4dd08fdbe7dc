// The affiliation and manufacturer combo boxes, fed from the factions file, and
// the model's picture on the "Kyt" page.
#include <vector>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/event.h>
#include <wx/filefn.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/textctrl.h>

#include "controls/control_refill.h"
#include "controls/image_panel.h"
#include "dramik_constants.h"
#include "window/dramik_frame.h"

namespace {

// These two factions are offered after the others, out of the name order.
bool IsListedLast(int faction)
{
    return faction == 7 || faction == 9;
}

// The names a combo box offers. Its refill is no choice of the user's: the
// text events GTK sends while the items change stay with the box, and the
// callers apply the new selection.
std::vector<wxString> NamesOf(const NameIdList& list)
{
    std::vector<wxString> names;
    names.reserve(static_cast<std::size_t>(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i)
        names.push_back(list.GetName(i));
    return names;
}

}  // namespace

void DRAMIKFrame::BuildAffiliationList()
{
    affiliationList.Clear();
    for (int i = 0; i < factions.GetFactionCount(); ++i)
        if (!factions.IsFactionHidden(i))
            affiliationList.Add(factions.GetFactionName(i), i, IsListedLast(i));
    FillAffiliationCombo();
}

void DRAMIKFrame::FillAffiliationCombo()
{
    affiliationList.SortByName();
    standIns.RefillSelectFirst(affiliationCombo, NamesOf(affiliationList));
    BuildManufacturerList();
}

void DRAMIKFrame::BuildManufacturerList()
{
    manufacturerList.Clear();
    const int selection = standIns.GetSelection(affiliationCombo);
    const int faction = selection == wxNOT_FOUND ? 0 : affiliationList.GetID(selection);
    for (int j = 0; j < factions.GetManufacturerCount(faction); ++j)
        if (!factions.IsManufacturerHidden(faction, j))
            manufacturerList.Add(factions.GetManufacturerName(faction, j), j, false);
    FillManufacturerCombo();
}

void DRAMIKFrame::FillManufacturerCombo()
{
    manufacturerList.SortByName();
    standIns.RefillSelectFirst(manufacturerCombo, NamesOf(manufacturerList));
}

void DRAMIKFrame::UpdateModelPicture()
{
    // The picture of the name and type shown now, loaded when it is shown.
    const wxString name = standIns.GetValue(nameField);
    const int type = standIns.GetSelection(typeChoice);
    wxImagePanel* panel = picturePanel;
    ShowLater(panel, [panel, name, type] {
        // The toolkit keeps only the first handler of a type.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
            wxImage::AddHandler(new wxJPEGHandler);

        // A name that would reach outside the pictures folder has no picture of its own.
        const bool plainName = !name.empty() && name.find_first_of("/\\") == wxString::npos;
        wxString path = MODEL_IMAGES_FOLDER + name + ".jpg";
        if (!plainName || !wxFileExists(path)) {
            switch (type) {
            case MT_AIRCRAFT:
                path = MODEL_IMAGES_FOLDER + NO_IMAGE_AIRCRAFT;
                break;
            case MT_INFANTRY:
                path = MODEL_IMAGES_FOLDER + NO_IMAGE_INFANTRY;
                break;
            case MT_VEHICLE:
                path = MODEL_IMAGES_FOLDER + NO_IMAGE_VEHICLE;
                break;
            default:
                path = MODEL_IMAGES_FOLDER + NO_IMAGE_ZEK;
                break;
            }
        }
        // A picture that fails to load leaves the panel blank.
        wxLogNull quiet;
        wxBitmap bitmap;
        wxImage image;
        if (wxFileExists(path) && image.LoadFile(path, wxBITMAP_TYPE_JPEG))
            bitmap = wxBitmap(image);
        panel->SetImage(bitmap);
    });
}
