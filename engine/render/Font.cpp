/*
 * Opens fonts through SDL_ttf on demand and renders text with them to surfaces, textures or
 * sprites. Get is the way to a font: it starts the library once, resolves the path and looks in a
 * process-wide cache before opening a file. RenderText does the drawing, and the texture and
 * sprite versions convert its surface and free it. Failures are logged and come back as null,
 * false or a fallback value.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "engine/platform/Settings.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {
// Owns the open fonts, keyed by path, pixel size and style. The destructor closes them before
// TTF_Quit, because a font must not be closed after the library has shut down.
struct FontCache {
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
    std::set<std::string> reportedPaths;
    bool initialised = false;
    bool initFailed = false;
    // Fonts stay open for the run and are closed when the program ends.
    ~FontCache() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        if (initialised) TTF_Quit();
    }
};

FontCache& Cache() {
    static FontCache cache;
    return cache;
}

bool EnsureTtf() {
    FontCache& c = Cache();
    if (c.initialised) return true;
    // A failed start is remembered, so later calls neither retry nor log again.
    if (c.initFailed) return false;
    if (TTF_Init() != 0) {
        c.initFailed = true;
        Log::Error(std::string("Text: SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    c.initialised = true;
    return true;
}

std::string WithBold(const std::string& path) {
    // "Face.ttf" -> "Face-Bold.ttf" when such a file exists.
    const auto dot = path.rfind(".ttf");
    if (dot == std::string::npos) return path;
    const std::string bold = path.substr(0, dot) + "-Bold" + path.substr(dot);
    // Opening the file is the existence test; without a bold file, the regular path is returned
    // and bold text uses the regular face.
    if (SDL_RWops* rw = SDL_RWFromFile(bold.c_str(), "rb")) {
        SDL_RWclose(rw);
        return bold;
    }
    return path;
}
}  // namespace

// The first non-empty source wins: the stored setting, then the environment variable, then the
// bundled default.
std::string Font::PathFor(FontStyle style) {
    std::string path;
    // Only a settings store that exists already: looking up a font must not create one.
    if (Runtime* rt = Runtime::Current())
        if (SettingsModule* settings = rt->FindModule<SettingsModule>()) path = settings->store().GetString("FontPath");
    if (path.empty())
        if (const char* env = std::getenv("ORVANE_FONT")) path = env;
    if (path.empty()) path = std::string(kDefaultDirectory) + "DejaVuSans.ttf";
    return style == FontStyle::Bold ? WithBold(path) : path;
}

// The cache owns the returned font: callers must not close it, nor keep it past CloseAll.
TTF_Font* Font::Get(int pixelSize, FontStyle style) {
    if (!EnsureTtf()) return nullptr;
    // Sizes outside 4 to 512 share the entry at the limit, so 2 and 4 give the same font.
    pixelSize = std::clamp(pixelSize, 4, 512);
    // Resolved on each call, so a changed font setting takes effect at the next lookup.
    const std::string path = PathFor(style);
    FontCache& c = Cache();
    const auto key = std::make_tuple(path, pixelSize, static_cast<int>(style));
    auto it = c.fonts.find(key);
    if (it != c.fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        // Logged once per path, whatever the size. The failure itself is not cached, so the next
        // call tries the file again.
        if (c.reportedPaths.insert(path).second)
            Log::Error("Text: cannot open the font '" + path + "': " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    c.fonts.emplace(key, font);
    return font;
}

// The caller owns the returned surface and must free it. Null means empty text, no font or a
// failed render.
SDL_Surface* Font::RenderText(std::string_view utf8, int pixelSize, FontStyle style, const Color& color,
                              int wrapWidthPixels, TextAlignment alignment) {
    if (utf8.empty()) return nullptr;
    TTF_Font* font = Get(pixelSize, style);
    if (!font) return nullptr;
    const std::string text(utf8);
    // Clamping keeps the cast in range and adding 0.5 rounds to nearest: 0.5 becomes 128.
    const SDL_Color c{static_cast<Uint8>(Mathf::Clamp01(color.r) * 255.0f + 0.5f),
                      static_cast<Uint8>(Mathf::Clamp01(color.g) * 255.0f + 0.5f),
                      static_cast<Uint8>(Mathf::Clamp01(color.b) * 255.0f + 0.5f),
                      static_cast<Uint8>(Mathf::Clamp01(color.a) * 255.0f + 0.5f)};
    // Alignment is state on the shared cached font, so it is set before each render or the last
    // caller's choice would remain.
    TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_LEFT);
    // A wrap width of 0 breaks lines only at newlines.
    SDL_Surface* raw = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c,
                                                      static_cast<Uint32>(std::max(wrapWidthPixels, 0)));
    if (!raw) {
        Log::Error(std::string("Text: cannot render a string: ") + TTF_GetError());
        return nullptr;
    }
    // RGBA32 fixes the byte order as R, G, B, A on any machine, which the copy in RenderTextSprite
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) Log::Error(std::string("Text: cannot convert a string's surface: ") + SDL_GetError());
    return rgba;
}

SDL_Texture* Font::RenderTextTexture(SDL_Renderer* renderer, std::string_view utf8, int pixelSize, FontStyle style,
                                     int* width, int* height, int wrapWidthPixels, TextAlignment alignment) {
    // Zeroed first, so an early return never leaves the caller with stale sizes.
    if (width) *width = 0;
    if (height) *height = 0;
    if (!renderer) return nullptr;
    // Rendered in white so that a tint at draw time can give the text its colour.
    SDL_Surface* s = RenderText(utf8, pixelSize, style, Color::White(), wrapWidthPixels, alignment);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        if (width) *width = s->w;
        if (height) *height = s->h;
    } else {
        Log::Error(std::string("Text: cannot make a texture: ") + SDL_GetError());
    }
    SDL_FreeSurface(s);
    return t;
}

Sprite Font::RenderTextSprite(const std::string& name, std::string_view utf8, int pixelSize, FontStyle style,
                              int wrapWidthPixels, TextAlignment alignment) {
    SDL_Surface* s = RenderText(utf8, pixelSize, style, Color::White(), wrapWidthPixels, alignment);
    // Failure or empty text still yields a valid 1 by 1 sprite, so callers have no null to handle.
    if (!s) return Sprite(name, 1, 1, static_cast<float>(std::max(pixelSize, 1)));
    Sprite sprite(name, s->w, s->h, static_cast<float>(std::max(pixelSize, 1)));
    SDL_LockSurface(s);
    auto& out = sprite.mutablePixels();
    const auto* bytes = static_cast<const std::uint8_t*>(s->pixels);
    // Copied row by row because the surface's pitch may include padding, while the sprite's rows
    // are packed at 4 bytes per pixel.
    for (int y = 0; y < s->h; ++y)
        std::copy(bytes + y * s->pitch, bytes + y * s->pitch + s->w * 4, out.begin() + static_cast<std::ptrdiff_t>(y) * s->w * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return sprite;
}

// Measures the text as a single line, without the wrapping RenderText applies. Both sizes are 0
// when no font can be had.
bool Font::MeasureText(std::string_view utf8, int pixelSize, FontStyle style, int& width, int& height) {
    width = height = 0;
    TTF_Font* font = Get(pixelSize, style);
    if (!font) return false;
    const std::string text(utf8);
    return TTF_SizeUTF8(font, text.c_str(), &width, &height) == 0;
}

int Font::LineHeight(int pixelSize, FontStyle style) {
    TTF_Font* font = Get(pixelSize, style);
    // Without a font, the requested pixel size stands in so that layout still gets a usable
    // height.
    return font ? TTF_FontLineSkip(font) : pixelSize;
}

// SDL_ttf stays started, so a later Get simply reopens what it needs. Clearing the map keeps the
// destructor from closing the same fonts twice.
void Font::CloseAll() {
    FontCache& c = Cache();
    for (auto& [key, font] : c.fonts) TTF_CloseFont(font);
    c.fonts.clear();
}

}  // namespace engine
