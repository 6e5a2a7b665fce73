/*
 * Checks which graphic, title and description the purchase result dialog shows for each outcome
 * handed to SetStatus. The first test drives one dialog, made by the content builder, through a
 * table of results, while the second wires a bare dialog by hand for the two video failures. The
 * last test needs no dialog and pins how results turn into names. Global statics are reset before
 * every test, so one test's changes to them don't reach the next.
 */
#include "game/ui/PurchaseResultDialog.h"

#include <gtest/gtest.h>

#include <string>

#include "content/ui/PopUps.h"
#include "content/ui/UiPieces.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using Result = GlobalDeclarations::PurchaseResult;

class PurchaseResultDialogTest : public testing_support::EngineTest {
protected:
    PurchaseResultDialogTest() {
        GlobalDeclarations::ResetStatics();
        GlobalStrings::ResetStatics();
    }
};

// The result pop-up the board and the menus open, filled for each outcome.
TEST_F(PurchaseResultDialogTest, EachResultShowsItsGraphicTitleAndDescription) {
    // NotEnoughCoins is the one row that expects the failure graphic; ItemFull and MaxLevel expect
    // the success one. The last row casts 42 to the enum and expects what Success shows, so a
    // result without texts of its own falls back to the thank-you message.
    struct Case {
        Result result;
        bool success;
        const char* title;
        const char* description;
    } cases[] = {
        {Result::NotEnoughCoins, false, "Not enough coins!", "Oh no, looks like you are out of Coins."},
        {Result::ItemFull, true, "Item is Full!", "This Item is at full capacity. Have you tried Upgrading?"},
        {Result::MaxLevel, true, "Hurray!", "You've reached MAX level for this upgrade."},
        {Result::RewardDuplicated, true, "Congrats!", "You have duplicated your coin reward for this level"},
        {Result::ExtraBallAwarded, true, "Congrats!", "You have been awarded an extra ball, use it wisely"},
        {Result::KickstarterCampaign, true, "Special offer - 2x1!",
         "For a limited time, when backing Korvessa on Kickstarter you will also get rewards for Orvane."},
        {Result::Success, true, "Thanks for your purchase!", "The new items have been added to your inventory."},
        {static_cast<Result>(42), true, "Thanks for your purchase!",
         "The new items have been added to your inventory."},
    };
    engine::GameObject* canvas = Create("Canvas");
    content::ui::MakeCanvas(canvas, 10);
    const content::ui::PurchaseStatusPopUpParts status = content::ui::BuildPurchaseStatusPopUp(canvas->transform());
    PurchaseResultDialog* dialog = status.dialog;
    // The same dialog takes every row in turn, so SetStatus must set both graphics each time: the
    // first row turns the failure graphic on and the second has to turn it off again.
    for (const Case& c : cases) {
        SCOPED_TRACE(GlobalDeclarations::PurchaseResultName(c.result));
        dialog->SetStatus(c.result);
        EXPECT_EQ(dialog->SuccessGraphic->activeSelf(), c.success);
        EXPECT_EQ(dialog->FailedGraphics->activeSelf(), !c.success);
        EXPECT_EQ(dialog->Title->text(), c.title);
        EXPECT_EQ(dialog->Description->text(), c.description);
    }
}

// A video that was skipped or failed to load granted nothing, so it must not
// read as a purchase.
TEST_F(PurchaseResultDialogTest, ASkippedOrFailedVideoShowsTheFailureGraphic) {
    PurchaseResultDialog* dialog = Create("Dialog")->AddComponent<PurchaseResultDialog>();
    dialog->SuccessGraphic = Create("Success");
    dialog->FailedGraphics = Create("Failed");
    dialog->Title = Create("Title")->AddComponent<engine::Text>();
    dialog->Description = Create("Description")->AddComponent<engine::Text>();
    // Both graphics start in the same state, so the difference checked here can come only from
    // SetStatus.
    for (const Result result : {Result::VideoSkipped, Result::VideoFailedToLoad}) {
        dialog->SetStatus(result);
        EXPECT_FALSE(dialog->SuccessGraphic->activeSelf());
        EXPECT_TRUE(dialog->FailedGraphics->activeSelf());
        EXPECT_EQ(dialog->Title->text(), result == Result::VideoSkipped ? GlobalStrings::AdSkippedTitle
                                                                         : GlobalStrings::AdFailedToLoadTitle);
    }
}

TEST_F(PurchaseResultDialogTest, ResultsAreNamedByTheirMember) {
    EXPECT_EQ(GlobalDeclarations::PurchaseResultName(Result::Cancelled), "Cancelled");
    // The number is pinned too: a member inserted before Cancelled would shift it away from 1.
    EXPECT_EQ(static_cast<int>(Result::Cancelled), 1);
    EXPECT_EQ(GlobalDeclarations::PurchaseResultName(Result::NotEnoughCoins), "NotEnoughCoins");
    // A number without a member gives its own digits, not an empty name.
    EXPECT_EQ(GlobalDeclarations::PurchaseResultName(static_cast<Result>(99)), "99");
}

}  // namespace
}  // namespace orvane
