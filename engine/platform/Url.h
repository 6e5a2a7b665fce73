#pragma once
// Opening web pages outside the game, through SDL_OpenURL (which hands the
// address to the desktop's opener as one argument, never through a shell).

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Asks the platform to open `url` in the user's browser. Only http and https
// addresses with a host, free of spaces and control characters, are
// accepted; anything else (an app link such as "fb://profile/1" included)
// is refused at once. Returns false, with a log line, when the address is
// refused or the platform could not open it, so the caller can fall back.
// A headless runtime opens nothing and returns false.
bool OpenUrl(std::string_view url);

// The step that really opens an accepted address (SDL_OpenURL by default).
// Tests and tools replace it; an empty function restores the default.
using UrlOpener = std::function<bool(const std::string& url)>;
void SetUrlOpener(UrlOpener opener);

// The rules OpenUrl applies before opening anything.
bool IsOpenableUrl(std::string_view url);

}  // namespace engine
