#pragma once
// The log-in window of the main menu: user name and password, LOG IN,
// CANCEL and close. The typed password goes out with the log-in request only
// and is emptied from its field whenever an answer comes or the window goes.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace orvane {

class LogInPopUp : public engine::Behaviour {
public:
    // Set in the scene.
    engine::Ref<engine::InputField> UsernameInput;
    engine::Ref<engine::InputField> PasswordInput;
    engine::Ref<engine::GameObject> LoadingIndicator;
    engine::Ref<engine::GameObject> LogInFailed;
    engine::Ref<engine::Text> ErrorMessage;

    void OnEnable() override;
    void OnDisable() override;
    const engine::MethodTable* Methods() const override;

    void OnPressLoginButton();
    void OnPressCancelButton();
    void OnCloseLogInPopUp();
    void LoginCallback(const std::string& message);

    bool isWaiting() const { return _waiting; }

private:
    void ClearPassword();
    void AbortPending();
    bool _waiting = false;
};

}  // namespace orvane
