/*
 * Builds two main-menu pop-ups out of shared pieces. Each builder takes a panel from
 * BuildPopUpPanel, puts the pop-up's behaviour on its root, lays widgets out around the centre of
 * the box and stores in the behaviour's fields the ones it works with later. Buttons are tied to a
 * receiver by method name, so a renamed handler has to be renamed in the strings here too. Some
 * buttons call the pop-up's own behaviour and others the menu manager. Panels that depend on
 * loading, failure or log-in state are built at once and switched off until needed.
 */
#include "content/ui/LeaderboardPopUps.h"

#include <string>

#include "content/ui/PopUps.h"
#include "content/ui/UiPieces.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/meta/LeaderboardPopUp.h"
#include "game/meta/LogInPopUp.h"
#include "game/ui/OrvaneMainMenuManager.h"

namespace content::ui {

namespace {
using engine::Color;
using engine::RectTransform;
using engine::Vector2;

// Anchor and pivot are both the centre, so position is the distance from the box's centre to the
// element's centre, y up. In the 1560-high leaderboard box the bottom edge lies at -780; CLOSE at
// -670 with height 120 ends at -730, 50 units above it.
RectTransform* InBox(const std::string& name, const PopUpPanel& popUp, Vector2 position, Vector2 size) {
    return Element(name, popUp.box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// The font size is set after AddButton by looking up the child named "Label". Without such a
// child, or without a Text on it, the size AddButton chose stays.
engine::Button* SmallButton(RectTransform* rect, const std::string& label, const Color& color,
                            engine::Behaviour* receiver, const std::string& method, int fontSize = 40) {
    engine::Button* button = AddButton(rect, label, color, receiver, method);
    if (engine::Transform* text = rect->transform()->Find("Label"))
        if (auto* t = text->gameObject()->GetComponent<engine::Text>()) t->SetFontSize(fontSize);
    return button;
}

// Wrapping is off so that a long name stays on one line and does not grow into the rows above and
// below.
engine::Text* LeftLabel(RectTransform* rect, const std::string& text, int size, const Color& color) {
    engine::Text* label = AddLabel(rect, text, size, color, false);
    label->SetAlignment(engine::TextAnchor::MiddleLeft);
    label->SetWrap(false);
    return label;
}

// The hint and the typed text are two labels over the same rectangle: 24 units of margin, 652 of
// text and 24 more fill the 700 width. Keep their positions and sizes equal, or the text jumps
// sideways when typing replaces the hint.
engine::InputField* Field(const std::string& name, const PopUpPanel& popUp, Vector2 position,
                          const std::string& placeholder, engine::ContentType type) {
    RectTransform* rect = InBox(name, popUp, position, {700.0f, 110.0f});
    engine::Image* back = AddImage(rect, "", kSteel.WithAlpha(0.95f), true);
    AddNeonFrame(rect, kCyan.WithAlpha(0.7f), 3.0f);
    auto* field = rect->gameObject()->AddComponent<engine::InputField>();
    field->SetTargetGraphic(back);
    field->SetContentType(type);
    field->SetCharacterLimit(64);
    engine::Text* hint = LeftLabel(Element("Placeholder", rect->transform(), {0.0f, 0.5f}, {0.0f, 0.5f},
                                           {24.0f, 0.0f}, {652.0f, 90.0f}),
                                   placeholder, 44, kIce.WithAlpha(0.45f));
    engine::Text* text = LeftLabel(Element("Text", rect->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {24.0f, 0.0f},
                                           {652.0f, 90.0f}),
                                   "", 44, Color::White());
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    return field;
}

// Returned switched off; the behaviour that holds it has to turn it on. Both callers create it
// after the widgets it covers, since later siblings are drawn on top.
engine::GameObject* Spinner(const PopUpPanel& popUp, Vector2 position) {
    RectTransform* rect = InBox("LoadingIndicator", popUp, position, {520.0f, 120.0f});
    AddImage(rect, "RoundedBox", Color(0.02f, 0.02f, 0.08f, 0.85f));
    AddLabel(Stretched("Label", rect->transform()), "LOADING...", 48, kCyan);
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}
}  // namespace

engine::GameObject* BuildLogInPopUp(engine::Transform* canvas, orvane::OrvaneMainMenuManager* menu) {
    PopUpPanel popUp = BuildPopUpPanel(canvas, "LogInPopUp", "LOG IN", {900.0f, 1040.0f}, kViolet);
    auto* logIn = popUp.root->AddComponent<orvane::LogInPopUp>();
    logIn->UsernameInput = Field("UsernameInput", popUp, {0.0f, 240.0f}, "E-MAIL OR USER NAME",
                                 engine::ContentType::Standard);
    logIn->PasswordInput = Field("PasswordInput", popUp, {0.0f, 100.0f}, "PASSWORD", engine::ContentType::Password);
    SmallButton(InBox("LogInButton", popUp, {-200.0f, -50.0f}, {360.0f, 120.0f}), "LOG IN", kCyan, logIn,
                "OnPressLoginButton", 50);
    SmallButton(InBox("CancelButton", popUp, {200.0f, -50.0f}, {360.0f, 120.0f}), "CANCEL", kMagenta, logIn,
                "OnPressCancelButton", 50);
    // REGISTER goes to the menu manager, while the other buttons in this pop-up go to its own
    // behaviour.
    SmallButton(InBox("RegisterButton", popUp, {0.0f, -200.0f}, {420.0f, 110.0f}), "REGISTER", kViolet, menu,
                "RedirectToRegister", 44);
    SmallButton(InBox("Close", popUp, {0.0f, -380.0f}, {420.0f, 130.0f}), "CLOSE", kViolet, logIn,
                "OnCloseLogInPopUp", 60);
    // Sits at the height of LOG IN and CANCEL, so while it shows it covers the inner part of both.
    logIn->LoadingIndicator = Spinner(popUp, {0.0f, -50.0f});

    // Spans y 330 to 410, clear of the user name field, whose top edge is at 295. The message
    // label is a child of this panel, so setting its text shows nothing until the panel is active.
    RectTransform* failed = InBox("LogInFailed", popUp, {0.0f, 370.0f}, {780.0f, 80.0f});
    AddImage(failed, "", Color::FromHex(0x5a1030).WithAlpha(0.9f));
    engine::Text* error = AddLabel(Stretched("ErrorMessage", failed->transform()), "", 38, Color::White());
    error->SetWrap(false);
    logIn->ErrorMessage = error;
    logIn->LogInFailed = failed->gameObject();
    failed->gameObject()->SetActive(false);
    return popUp.root;
}

engine::GameObject* BuildLeaderBoardsPopUp(engine::Transform* canvas, orvane::OrvaneMainMenuManager* menu) {
    PopUpPanel popUp = BuildPopUpPanel(canvas, "LeaderBoardsPopUp", "LEADERBOARDS", {980.0f, 1560.0f}, kViolet);
    auto* board = popUp.root->AddComponent<orvane::LeaderboardPopUp>();

    // The selectors are 290 wide and 310 apart, which leaves 20 units between them; the outer
    // edges at 455 stay inside the box's half width of 490.
    board->AllTimeButton = SmallButton(InBox("AllTimeButton", popUp, {-310.0f, 600.0f}, {290.0f, 96.0f}),
                                       "ALL TIME", kViolet, board, "SetAllTimeEnabled");
    board->MonthlyButton = SmallButton(InBox("MonthlyButton", popUp, {0.0f, 600.0f}, {290.0f, 96.0f}), "MONTHLY",
                                       kViolet, board, "SetMonthlyEnabled");
    board->WeeklyButton = SmallButton(InBox("WeeklyButton", popUp, {310.0f, 600.0f}, {290.0f, 96.0f}), "WEEKLY",
                                      kViolet, board, "SetWeeklyEnabled");

    // Indexed by row, so it needs an entry for each row that the medal test below lets through.
    const Color medals[] = {kAmber, kIce, Color::FromHex(0xd08a4e)};
    constexpr float kRowHeight = 68.0f;
    // Pages lie on top of each other in the same place, so one at a time should be active. Each
    // ends at y -170, 12 units above the paging buttons.
    for (int p = 0; p < 5; ++p) {
        RectTransform* page = InBox("Page" + std::to_string(p + 1), popUp, {0.0f, 180.0f}, {900.0f, 700.0f});
        for (int r = 0; r < orvane::LeaderboardPopUp::RowsPerPage; ++r) {
            // Rows hang from the page's top edge, 70 units apart. With ten rows the last starts at
            // -630 and ends at -698, just inside the 700-high page; more rows or taller ones would
            // run into the paging buttons.
            RectTransform* row = Element("RankEntry", page->transform(), {0.5f, 1.0f}, {0.5f, 1.0f},
                                         {0.0f, -static_cast<float>(r) * (kRowHeight + 2.0f)}, {900.0f, kRowHeight});
            AddImage(row, "", kSteel.WithAlpha(r % 2 ? 0.55f : 0.8f));
            // Medals belong to overall ranks 1 to 3, hence the first page only.
            const bool medal = p == 0 && r < 3;
            RectTransform* rankRect =
                Element("Rank", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, 0.0f}, {120.0f, 60.0f});
            if (medal) {
                RectTransform* disc = Element("Medal", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {42.0f, 0.0f},
                                              {60.0f, 60.0f});
                AddImage(disc, "RoundedBox", medals[r]);
                // The disc is created after the rank label and would be drawn over the number, so
                // it moves to the back. In medal rows it is therefore child 0 and "Rank" comes
                // second: find row children by name, not by index.
                disc->transform()->SetAsFirstSibling();
            }
            // Medal rows get their number here for good measure of contrast in dark ink on the
            // disc; the other rows start blank.
            engine::Text* rank = AddLabel(rankRect, medal ? std::to_string(r + 1) : "", 40,
                                          medal ? Color(0.05f, 0.05f, 0.12f, 1.0f) : kCyan);
            rank->SetWrap(false);
            if (medal) rankRect->SetSizeDelta({116.0f, 60.0f});
            LeftLabel(Element("Title", row->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {150.0f, 0.0f}, {460.0f, 60.0f}),
                      "", 40, Color::White());
            engine::Text* score = AddLabel(
                Element("Score", row->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {270.0f, 60.0f}), "",
                40, medal ? medals[r] : kAmber);
            score->SetAlignment(engine::TextAnchor::MiddleRight);
            score->SetWrap(false);
            // Rows and pages both start off, so an entry appears only when its row and its page
            // have been switched on.
            row->gameObject()->SetActive(false);
        }
        page->gameObject()->SetActive(false);
        // Only the pages are stored on the board, in rank order. No pointer to the row texts is
        // kept, so the names "Rank", "Title" and "Score" are what identifies them.
        board->Pages.push_back(page->gameObject());
    }

    board->PreviousButton = SmallButton(InBox("PreviousButton", popUp, {-330.0f, -230.0f}, {240.0f, 96.0f}), "PREV",
                                        kCyan, board, "PreviousPage");
    SmallButton(InBox("RefreshButton", popUp, {0.0f, -230.0f}, {280.0f, 96.0f}), "REFRESH", kViolet, board,
                "RefreshLeaderBoards");
    board->NextButton = SmallButton(InBox("NextButton", popUp, {330.0f, -230.0f}, {240.0f, 96.0f}), "NEXT", kCyan,
                                    board, "NextPage");

    RectTransform* player = InBox("PlayerRow", popUp, {0.0f, -340.0f}, {900.0f, 84.0f});
    AddImage(player, "", kViolet.WithAlpha(0.35f));
    AddNeonFrame(player, kViolet, 3.0f);
    board->PlayerRank = AddLabel(
        Element("PlayerRank", player->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {12.0f, 0.0f}, {130.0f, 64.0f}), "#?",
        42, kCyan);
    board->PlayerName = LeftLabel(
        Element("PlayerName", player->transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {150.0f, 0.0f}, {460.0f, 64.0f}), "",
        42, Color::White());
    engine::Text* playerScore = AddLabel(
        Element("PlayerScore", player->transform(), {1.0f, 0.5f}, {1.0f, 0.5f}, {-16.0f, 0.0f}, {270.0f, 64.0f}), "",
        42, kAmber);
    playerScore->SetAlignment(engine::TextAnchor::MiddleRight);
    board->PlayerScore = playerScore;

    // This hint and the posting notice share one spot, so they must not be active together. The
    // hint starts on, matching a player who is not logged in.
    engine::Text* hint =
        AddLabel(InBox("LoginToPost", popUp, {0.0f, -430.0f}, {900.0f, 60.0f}), "LOG IN TO POST YOUR SCORE", 36, kIce,
                 false);
    board->LoginToPost = hint->gameObject();
    engine::Text* posting = AddLabel(InBox("PostingHighScore", popUp, {0.0f, -430.0f}, {900.0f, 60.0f}),
                                     "POSTING YOUR SCORE...", 36, kAmber, false);
    board->PostingHighScore = posting->gameObject();
    posting->gameObject()->SetActive(false);

    // The built state is the logged-out one: LOG IN and REGISTER on, LOG OUT off. LOG OUT is
    // centred between the two and overlaps both, so the pair and the single button have to be
    // switched in opposite directions.
    board->LogInButton = SmallButton(InBox("LogInButton", popUp, {-220.0f, -540.0f}, {380.0f, 110.0f}), "LOG IN",
                                     kCyan, menu, "OpenLogInPopUp", 48)
                             ->gameObject();
    board->RegisterButton = SmallButton(InBox("RegisterButton", popUp, {220.0f, -540.0f}, {380.0f, 110.0f}),
                                        "REGISTER", kViolet, menu, "RedirectToRegister", 48)
                                ->gameObject();
    board->LogOutButton = SmallButton(InBox("LogOutButton", popUp, {0.0f, -540.0f}, {380.0f, 110.0f}), "LOG OUT",
                                      kMagenta, board, "LogOut", 48)
                              ->gameObject();
    board->LogOutButton->SetActive(false);
    SmallButton(InBox("Close", popUp, {0.0f, -670.0f}, {420.0f, 120.0f}), "CLOSE", kViolet, menu,
                "CloseLeaderboardsPopUp", 56);

    // Over the pages while the board loads or fails.
    board->LoadingIndicator = Spinner(popUp, {0.0f, 180.0f});
    // Shares its centre with the loading indicator and is drawn above it, being created later.
    // RETRY calls the same method as REFRESH.
    RectTransform* failed = InBox("LoadFailed", popUp, {0.0f, 180.0f}, {760.0f, 360.0f});
    AddPanelLook(failed, kMagenta);
    AddLabel(Element("Message", failed->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 70.0f}, {700.0f, 160.0f}),
             "THE LEADERBOARD COULD NOT BE LOADED", 44, kIce, false);
    SmallButton(Element("RetryButton", failed->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -90.0f},
                        {320.0f, 110.0f}),
                "RETRY", kCyan, board, "RefreshLeaderBoards", 50);
    failed->gameObject()->SetActive(false);
    board->LoadFailed = failed->gameObject();
    return popUp.root;
}

}  // namespace content::ui
