#pragma once
// The leaderboards window of the main menu: the weekly, monthly or all-time
// top 50 in five pages of ten rows, the player's own row, and the log-in,
// register and log-out controls. It reads everything from the leaderboard
// client each frame, so it follows the downloads as they land.

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class LeaderboardPopUp : public VantorBehaviour2D {
public:
    using LeaderboardType = GlobalDeclarations::LeaderboardType;
    static constexpr int RowsPerPage = 10;
    // Longest name a row shows, in characters.
    static constexpr int MaxNameCharacters = 18;

    // Set in the scene. Each page has ten direct children "RankEntry", each
    // with the labels "Title", "Score" and "Rank".
    std::vector<engine::Ref<engine::GameObject>> Pages;
    engine::Ref<engine::GameObject> LoadingIndicator;
    engine::Ref<engine::GameObject> LoadFailed;
    engine::Ref<engine::Button> NextButton;
    engine::Ref<engine::Button> PreviousButton;
    engine::Ref<engine::Button> AllTimeButton;
    engine::Ref<engine::Button> MonthlyButton;
    engine::Ref<engine::Button> WeeklyButton;
    engine::Ref<engine::Text> PlayerName;
    engine::Ref<engine::Text> PlayerScore;
    engine::Ref<engine::Text> PlayerRank;
    engine::Ref<engine::GameObject> LoginToPost;
    engine::Ref<engine::GameObject> LogInButton;
    engine::Ref<engine::GameObject> RegisterButton;
    engine::Ref<engine::GameObject> LogOutButton;
    engine::Ref<engine::GameObject> PostingHighScore;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    const engine::MethodTable* Methods() const override;

    void NextPage();
    void PreviousPage();
    void SetAllTimeEnabled();
    void SetMonthlyEnabled();
    void SetWeeklyEnabled();
    void RefreshLeaderBoards();
    void LogOut();
    void LogoutInternal();

    LeaderboardType selected() const { return _selected; }
    int currentPage() const { return _currentPage; }

    // A name from the service as a row shows it: control characters dropped,
    // cut to MaxNameCharacters characters.
    static std::string CleanName(const std::string& name);

private:
    void SetLoading();
    void SetPlayerStats();
    void SetPageEnabled(int page);
    void SetAllPagesEnabled(bool enabled);
    void SetModeFilter(LeaderboardType type);
    void SetSelectorButtons(LeaderboardType type);
    void ShowFailure();
    void PlaySound();

    LeaderboardType _selected = LeaderboardType::Weekly;
    int _currentPage = 0;
    int _lastPageEnabled = -1;
    bool _loginOut = false;
};

}  // namespace orvane
