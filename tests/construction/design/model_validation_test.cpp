/*
 * Tests that validation reports the first rule that fails as a fixed message, in a set order, and
 * that ValidateModel shows that message in a box only when not quiet. DesignFixture starts as a
 * complete walker ZEK that passes, and each test breaks or resets parts of it before checking
 * View(). BoxRecorder catches the boxes shown through ShowMessageBox.
 */
#include <functional>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include "design/model_validation.h"
#include "design_fixture.h"

namespace {

// SA with flag19 set; at id 21 it satisfies the transport rule once its name is in saList.
SAFixture TransportSA()
{
    SAFixture sa;
    sa.name = "Troop Bay";
    sa.flag19 = true;
    return sa;
}

}  // namespace

TEST(ModelValidation, RulesFailInTheirOrder)
{
    DesignFixture d({}, {{21, TransportSA()}});
    // After the reset, the unassigned weapon, the spent hard points and the non-qualifying "SA 20"
    // each hold back a later rule until its step.
    d.model.Reset();  // a new model: everything missing
    d.locations.Append(WL_UNASSIGNED, "Weapon 3");
    d.model.SpendHardPoints(1.5f);
    d.saList = {"SA 20"};

    // Each step mends the rule that failed last; the next rule then speaks.
    const struct {
        const char* message;
        std::function<void(DesignFixture&)> mend;
    } steps[] = {
        {"Model requires a name!", [](DesignFixture& f) { f.model.SetName("Hauler"); }},
        {"Model requires an affiliation!", [](DesignFixture& f) { f.model.SetAffiliation(0, "Free Worlds"); }},
        {"Model requires a type!", [](DesignFixture& f) { f.model.SetType(4); }},
        {"Model requires a task!", [](DesignFixture& f) { f.model.SetTask(4); }},
        {"Model requires a movement class!", [](DesignFixture& f) { f.model.SetMovementClass(3); }},
        {"Unassigned weapons must be assigned locations!",
         [](DesignFixture& f) {
             f.locations.Delete(WL_UNASSIGNED, 0);
             f.locations.Append(WL_FRONT, "Weapon 3");
         }},
        {"Model cannot have negative Hard Points remaining!", [](DesignFixture& f) { f.ignoreLimits = true; }},
        {"Model with Transport Task must have qualifying SA!",
         [](DesignFixture& f) { f.saList.push_back("Troop Bay"); }},
    };
    for (const auto& step : steps) {
        // Checked before mending, so each message shows only when every earlier rule passes.
        EXPECT_EQ(FindValidationFailure(d.View()), step.message);
        step.mend(d);
    }
    // An empty string means no rule failed.
    EXPECT_EQ(FindValidationFailure(d.View()), "");
}

TEST(ModelValidation, InfantryRules)
{
    DesignFixture d;
    d.model.SetType(3);
    d.model.SetMovementClass(0);
    // For type 3 a missing class gives the infantry message rather than the movement-class one.
    EXPECT_EQ(FindValidationFailure(d.View()), "Model requires an infantry class!");
    // Infantry carries its weapons unassigned.
    d.model.SetMovementClass(2);
    // An unassigned weapon fails other types but passes here.
    d.locations.Append(WL_UNASSIGNED, "Weapon 3");
    EXPECT_EQ(FindValidationFailure(d.View()), "");
}

TEST(ModelValidation, ListedAffiliationNeedsNoName)
{
    DesignFixture d;
    d.model.SetAffiliation(3, "");
    EXPECT_EQ(FindValidationFailure(d.View()), "");
}

TEST(ModelValidation, BoxOnlyWhenNotQuiet)
{
    DesignFixture d;
    d.model.SetName("");
    BoxRecorder boxes;
    // Quiet mode returns false without showing any box.
    EXPECT_FALSE(ValidateModel(d.View(), true));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(ValidateModel(d.View(), false));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, "Model requires a name!");
    EXPECT_EQ(boxes.boxes[0].caption, "DRAMIK Alert!");
    EXPECT_EQ(boxes.boxes[0].style & wxICON_MASK, wxICON_EXCLAMATION);

    d.model.SetName("Scout");
    EXPECT_TRUE(ValidateModel(d.View(), false));
    // A passing model adds no box.
    EXPECT_EQ(boxes.boxes.size(), 1u);
}
