#pragma once
// The main menu's log-in and leaderboards pop-ups, in the shared pop-up
// look: each is a LevelPanelManager pop-up carrying its behaviour
// (LogInPopUp, LeaderboardPopUp) with every field filled.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace orvane {
class OrvaneMainMenuManager;
}

namespace content::ui {

// "LogInPopUp": user name and password fields, LOG IN, CANCEL, close, a
// loading indicator and the "LogInFailed" panel with its "ErrorMessage".
engine::GameObject* BuildLogInPopUp(engine::Transform* canvas, orvane::OrvaneMainMenuManager* menu);

// "LeaderBoardsPopUp": the three board selectors, five pages of ten
// "RankEntry" rows (medals on the first three), paging, the player's row,
// loading and failure panels, the log-in hint, "posting" and the account
// buttons.
engine::GameObject* BuildLeaderBoardsPopUp(engine::Transform* canvas, orvane::OrvaneMainMenuManager* menu);

}  // namespace content::ui
