/*
 * Carries one log-in attempt from the typed fields to its answer. A press hands the name and
 * password to the leaderboard client, and the answer returns through LoginCallback, where an empty
 * text means success and closes the window, while other text is shown as the failure. _waiting is
 * true between the request and its answer, and cancel, close and disable all use it to decide
 * whether there is something to abort.
 */
#include "game/meta/LogInPopUp.h"

#include "engine/scene/GameObject.h"
#include "game/core/GlobalStrings.h"
#include "game/core/MusicManager.h"
#include "game/meta/LeaderboardsController.h"
#include "game/ui/OrvaneMainMenuManager.h"

namespace orvane {

namespace {
// An unset reference is ignored, and SetActive is skipped when the object's own flag already has
// the wanted value.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) {
        if (o->activeSelf() != shown) o->SetActive(shown);
    }
}
void PlaySound() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayButtonPressedSound();
}
}  // namespace

const engine::MethodTable* LogInPopUp::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<LogInPopUp>({
        {"OnPressLoginButton", &LogInPopUp::OnPressLoginButton},
        {"OnPressCancelButton", &LogInPopUp::OnPressCancelButton},
        {"OnCloseLogInPopUp", &LogInPopUp::OnCloseLogInPopUp},
    });
    return &table;
}

void LogInPopUp::ClearPassword() {
    if (engine::InputField* field = PasswordInput.Get()) field->SetText("");
}

// Does nothing unless a request is out, so the handlers can call it freely and in a row: a close
// aborts the request, and an OnDisable that follows finds _waiting already false.
void LogInPopUp::AbortPending() {
    if (!_waiting) return;
    _waiting = false;
    if (LeaderboardsController* client = LeaderboardsController::Instance.Get()) client->AbortLogin();
}

void LogInPopUp::OnEnable() {
    Show(LoadingIndicator, false);
    Show(LogInFailed, false);
    if (engine::Text* error = ErrorMessage.Get()) error->SetText("");
    ClearPassword();
}

void LogInPopUp::OnDisable() {
    // A late answer must not close or fill a window that is already gone.
    AbortPending();
    ClearPassword();
}

void LogInPopUp::OnPressLoginButton() {
    PlaySound();
    Show(LoadingIndicator, true);
    LeaderboardsController* client = LeaderboardsController::Instance.Get();
    if (!client) {
        // With no client the error takes the same route as a refused log-in. _waiting has not been
        // set yet, so nothing is left to abort.
        LoginCallback(GlobalStrings::LogInError);
        return;
    }
    const std::string user = UsernameInput ? UsernameInput->text() : std::string();
    const std::string password = PasswordInput ? PasswordInput->text() : std::string();
    // Set before the request goes out: if the answer arrived inside the AttemptLogin call, setting
    // it afterwards would leave _waiting true with nothing pending.
    _waiting = true;
    engine::Ref<LogInPopUp> self(this);
    client->AttemptLogin(user, password, [self](const std::string& message) {
        // The window may be gone by the time the answer comes.
        if (LogInPopUp* popUp = self.Get()) popUp->LoginCallback(message);
    });
}

void LogInPopUp::OnPressCancelButton() {
    PlaySound();
    AbortPending();
    ClearPassword();
    Show(LoadingIndicator, false);
    Show(LogInFailed, false);
}

void LogInPopUp::OnCloseLogInPopUp() {
    PlaySound();
    AbortPending();
    ClearPassword();
    if (OrvaneMainMenuManager* menu = OrvaneMainMenuManager::Instance.Get()) menu->CloseLogInPopUp();
}

void LogInPopUp::LoginCallback(const std::string& message) {
    // Cleared first because the success path goes through OnCloseLogInPopUp, whose AbortPending
    // would otherwise abort a request that has already been answered.
    _waiting = false;
    ClearPassword();
    if (message.empty()) {
        OnCloseLogInPopUp();
        return;
    }
    if (engine::Text* error = ErrorMessage.Get()) error->SetText(message);
    Show(LoadingIndicator, false);
    Show(LogInFailed, true);
}

}  // namespace orvane
