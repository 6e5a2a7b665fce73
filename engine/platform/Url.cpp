/*
 * Checks an address against a few rules and hands an accepted one to the installed opener, or to
 * SDL when none is installed. A refused address never reaches the opener. Exceptions from the
 * opener are caught and logged, so the caller sees a plain false.
 */
#include "engine/platform/Url.h"

#include <SDL.h>

#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {

UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

bool OpenWithSdl(const std::string& url) {
    // Without a display there is no browser to hand the page to.
    if (Runtime* runtime = Runtime::Current(); runtime && runtime->options().headless) {
        Log::Warning("OpenUrl: headless, not opening " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("OpenUrl: could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    std::size_t hostStart = 0;
    if (StartsWithIgnoreCase(url, "https://")) hostStart = 8;
    else if (StartsWithIgnoreCase(url, "http://")) hostStart = 7;
    else return false;
    // Read as unsigned so that UTF-8 bytes from 0x80 up do not turn negative and fall under 0x20.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    // A host must follow the scheme.
    return hostStart < url.size() && url[hostStart] != '/' && url[hostStart] != '?' && url[hostStart] != '#';
}

void SetUrlOpener(UrlOpener opener) { Opener() = std::move(opener); }

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        // Cutting to 200 bytes and masking control characters keeps a refused address on one short
        // log line.
        std::string shown(url.substr(0, 200));
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        Log::Warning("OpenUrl: refused '" + shown + "': only http and https pages are opened");
        return false;
    }
    const std::string text(url);
    const UrlOpener& opener = Opener();
    try {
        return opener ? opener(text) : OpenWithSdl(text);
    } catch (const std::exception& e) {
        Log::Exception(std::string("OpenUrl: the opener threw: ") + e.what());
        return false;
    } catch (...) {
        Log::Exception("OpenUrl: the opener threw");
        return false;
    }
}

}  // namespace engine
