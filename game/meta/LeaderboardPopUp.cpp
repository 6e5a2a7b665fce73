/*
 * Drives the leaderboards window by polling: each Update refreshes the player's own row, asks the
 * client for the state of the selected board, and fills one page once that board is ready. The
 * buttons do not draw rows; they change _currentPage or _selected and hide the pages, which sets
 * _lastPageEnabled to -1, and a later Update sees the difference and draws. Logging out runs in
 * two steps, LogOut for the display and LogoutInternal one second later for the data.
 */
#include "game/meta/LeaderboardPopUp.h"

#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/MusicManager.h"
#include "game/meta/LeaderboardsController.h"

namespace orvane {

namespace {
using Type = GlobalDeclarations::LeaderboardType;
using D = GlobalDeclarations;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) {
        if (o->activeSelf() != shown) o->SetActive(shown);
    }
}
void Interactable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->SetInteractable(on);
}
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) {
        if (t->text() != text) t->SetText(text);
    }
}
engine::Text* ChildText(engine::Transform* row, std::string_view name) {
    for (int i = 0; i < row->childCount(); ++i) {
        engine::Transform* child = row->GetChild(i);
        if (child && child->gameObject()->name() == name) return child->gameObject()->GetComponent<engine::Text>();
    }
    return nullptr;
}
}  // namespace

const engine::MethodTable* LeaderboardPopUp::Methods() const {
    // Built once, on the first call. LogOut names "LogoutInternal" as text in its Invoke, so that
    // spelling and the entry here have to change together.
    static const engine::MethodTable table = engine::MethodTable::Of<LeaderboardPopUp>(
        {
            {"NextPage", &LeaderboardPopUp::NextPage},
            {"PreviousPage", &LeaderboardPopUp::PreviousPage},
            {"SetAllTimeEnabled", &LeaderboardPopUp::SetAllTimeEnabled},
            {"SetMonthlyEnabled", &LeaderboardPopUp::SetMonthlyEnabled},
            {"SetWeeklyEnabled", &LeaderboardPopUp::SetWeeklyEnabled},
            {"RefreshLeaderBoards", &LeaderboardPopUp::RefreshLeaderBoards},
            {"LogOut", &LeaderboardPopUp::LogOut},
            {"LogoutInternal", &LeaderboardPopUp::LogoutInternal},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

std::string LeaderboardPopUp::CleanName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    int characters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7f) continue;
        // A new character starts at every byte that is not a UTF-8 continuation.
        if ((c & 0xc0) != 0x80) {
            // The limit is tested when a character begins, so the 18th keeps all its bytes and the
            // cut falls between characters: an é of two bytes counts once, and 20 plain letters
            // become the first 18.
            if (characters == MaxNameCharacters) break;
            ++characters;
        }
        out += static_cast<char>(c);
    }
    return out;
}

void LeaderboardPopUp::PlaySound() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayButtonPressedSound();
}

void LeaderboardPopUp::Awake() {
    VantorBehaviour2D::Awake();
    SetSelectorButtons(Type::Weekly);
    _selected = Type::Weekly;
}

void LeaderboardPopUp::OnEnable() { SetLoading(); }

// The starting state after opening, a change of board or a refresh: page 0, no page visible, the
// indicator on, and both arrows off until SetPageEnabled knows what the page holds.
void LeaderboardPopUp::SetLoading() {
    _currentPage = 0;
    SetAllPagesEnabled(false);
    Show(LoadingIndicator, true);
    Show(LoadFailed, false);
    Interactable(NextButton, false);
    Interactable(PreviousButton, false);
    _loginOut = false;
}

void LeaderboardPopUp::SetAllPagesEnabled(bool enabled) {
    for (const auto& page : Pages) Show(page, enabled);
    // -1 matches no page number, so Update draws again even when _currentPage has not moved.
    _lastPageEnabled = -1;
}

void LeaderboardPopUp::ShowFailure() {
    Show(LoadFailed, true);
    Show(LoadingIndicator, false);
}

void LeaderboardPopUp::SetPlayerStats() {
    LeaderboardsController* client = LeaderboardsController::Instance.Get();
    if (!client) return;
    // Written with orvane:: because the label member PlayerRank hides the type of that name here.
    const orvane::PlayerRank rank = client->GetPlayerRank(_selected);
    SetLabel(PlayerScore, rank.Score);
    SetLabel(PlayerName, CleanName(client->GetPlayerName()));
    SetLabel(PlayerRank, "#" + rank.Rank);
    const bool loggedIn = client->IsPlayerLoggedIn();
    Show(LoginToPost, !loggedIn);
    Show(LogInButton, !loggedIn);
    Show(RegisterButton, !loggedIn);
    Show(LogOutButton, loggedIn && !_loginOut);
    Show(PostingHighScore, client->IsPostingHighScore());
}

void LeaderboardPopUp::Update() {
    // Comes before the checks below, so the player's row and the log-in buttons follow the client
    // even while a board is loading or has failed.
    SetPlayerStats();
    LeaderboardsController* client = LeaderboardsController::Instance.Get();
    if (!client) return;
    if (client->IsLeaderboardError(_selected)) {
        Show(LoadFailed, true);
        return;
    }
    if (!client->IsLeaderboardReady(_selected)) {
        Show(LoadingIndicator, true);
        return;
    }
    // Stays on through the second that LogOut waits; a plain false would hide it on the next
    // frame.
    Show(LoadingIndicator, _loginOut);
    if (_currentPage != _lastPageEnabled) SetPageEnabled(_currentPage);
}

void LeaderboardPopUp::SetPageEnabled(int page) {
    LeaderboardsController* client = LeaderboardsController::Instance.Get();
    if (!client) return;
    const LeaderboardsController::EntryList* list = client->GetDataForLeaderBoard(_selected);
    // Leaves before _lastPageEnabled is set, so a list that is not there yet is asked for again
    // next frame.
    if (!list || !*list) return;
    // Tried once per page; a broken page is not retried every frame.
    _lastPageEnabled = page;
    engine::GameObject* pageObject =
        page >= 0 && page < static_cast<int>(Pages.size()) ? Pages[static_cast<std::size_t>(page)].Get() : nullptr;
    if (!pageObject) {
        engine::Log::Warning("Leaderboard page " + std::to_string(page) + " is missing.");
        ShowFailure();
        return;
    }
    struct Slot {
        engine::GameObject* row;
        engine::Text *title, *score, *rank;
    };
    Slot slots[RowsPerPage] = {};
    int found = 0;
    engine::Transform* pageTransform = pageObject->transform();
    for (int c = 0; c < pageTransform->childCount() && found < RowsPerPage; ++c) {
        engine::Transform* child = pageTransform->GetChild(c);
        if (!child || child->gameObject()->name() != "RankEntry") continue;
        Slot& slot = slots[found++];
        slot.row = child->gameObject();
        slot.title = ChildText(child, "Title");
        slot.score = ChildText(child, "Score");
        slot.rank = ChildText(child, "Rank");
        // -1 marks a row without its labels, so the count test below fails as it does for too few
        // rows.
        if (!slot.title || !slot.score || !slot.rank) found = -1;
        if (found < 0) break;
    }
    if (found != RowsPerPage) {
        engine::Log::Warning("Leaderboard page " + std::to_string(page) + " does not have its ten rows.");
        ShowFailure();
        return;
    }
    // Hidden first, so rows filled for another board do not stay visible below a short list.
    for (const Slot& slot : slots) slot.row->SetActive(false);
    const std::vector<LeaderBoardEntry>& rows = **list;
    int filled = 0;
    for (int k = 0; k < RowsPerPage; ++k) {
        // Page 2 with k 3 gives index 23, shown as "#24".
        const std::size_t i = static_cast<std::size_t>(page * RowsPerPage + k);
        if (i >= rows.size()) break;
        const Slot& slot = slots[k];
        slot.row->SetActive(true);
        slot.title->SetText(CleanName(rows[i].UserName));
        slot.score->SetText(CleanName(rows[i].Score));
        // The first three of page 0 carry medals with their own labels.
        if (!(page == 0 && i < 3)) slot.rank->SetText("#" + std::to_string(i + 1));
        ++filled;
    }
    pageObject->SetActive(true);
    Interactable(PreviousButton, page != 0);
    // With 23 entries page 2 fills 3 rows and the arrow goes off; on the fifth of five pages it is
    // off even when all ten are filled.
    Interactable(NextButton, filled == RowsPerPage && static_cast<int>(Pages.size()) != page + 1);
}

void LeaderboardPopUp::NextPage() {
    PlaySound();
    SetAllPagesEnabled(false);
    ++_currentPage;
}

void LeaderboardPopUp::PreviousPage() {
    PlaySound();
    SetAllPagesEnabled(false);
    if (_currentPage > 0) --_currentPage;
}

void LeaderboardPopUp::SetSelectorButtons(LeaderboardType type) {
    Interactable(AllTimeButton, type != Type::Alltime);
    Interactable(MonthlyButton, type != Type::Monthly);
    Interactable(WeeklyButton, type != Type::Weekly);
}

void LeaderboardPopUp::SetModeFilter(LeaderboardType type) {
    PlaySound();
    // The client keeps all three lists, so a change of board sends no request; a board that is
    // ready is drawn on the next Update.
    _selected = type;
    SetLoading();
}

void LeaderboardPopUp::SetAllTimeEnabled() {
    SetSelectorButtons(Type::Alltime);
    SetModeFilter(Type::Alltime);
}
void LeaderboardPopUp::SetMonthlyEnabled() {
    SetSelectorButtons(Type::Monthly);
    SetModeFilter(Type::Monthly);
}
void LeaderboardPopUp::SetWeeklyEnabled() {
    SetSelectorButtons(Type::Weekly);
    SetModeFilter(Type::Weekly);
}

void LeaderboardPopUp::RefreshLeaderBoards() {
    PlaySound();
    SetLoading();
    if (LeaderboardsController* client = LeaderboardsController::Instance.Get()) client->LoadLeaderboards();
}

void LeaderboardPopUp::LogOut() {
    PlaySound();
    Show(LoadingIndicator, true);
    Show(LogOutButton, false);
    _loginOut = true;
    Invoke("LogoutInternal", 1.0f);
}

void LeaderboardPopUp::LogoutInternal() {
    // Comes first, because Logout stops the account's requests in flight; a late log-in answer
    // could otherwise write the keys back after their removal.
    if (LeaderboardsController* client = LeaderboardsController::Instance.Get()) client->Logout();
    engine::Settings::DeleteKey(D::PlayerNameKey);
    // Without an id the player counts as logged out, and without a name GetPlayerName draws a new
    // guest name when next asked.
    engine::Settings::DeleteKey(D::PlayerIdKey);
    engine::Settings::DeleteKey(D::PlayerTokenKey);
    LeaderboardsController::DeleteToken();
    engine::Settings::Save();
    _loginOut = false;
}

}  // namespace orvane
