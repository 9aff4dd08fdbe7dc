#pragma once
// Two controls of the force manager's pages that GTK 3 draws too large for the
// places the layout gives them; on other toolkits these do nothing.

class wxSpinButton;
class wxStaticBox;

// The bunker spin button is 25 x 21 pixels: GTK's arrows (two 16-pixel icons
// beside a number entry) do not fit and one of them is cut off. This hides the
// number and draws both arrows small, side by side.
void FitSpinButtonArrows(wxSpinButton* spin);

// The pages' "Info" frames begin 8 pixels left of the page edge, which GTK's
// label position (a few pixels in from the frame's edge) would cut into:
// moves the label right so that it starts inside the page.
void KeepFrameLabelInView(wxStaticBox* box);
