#pragma once
// Fonts through SDL2_ttf. The face is DejaVu Sans from fonts-dejavu-core
// (/usr/share/fonts/truetype/dejavu/), unless the setting "FontPath" or the
// environment variable ORVANE_FONT names another file (setting first). Open
// fonts are cached per path, size and style for the whole run.
//
// Text is rendered white, so callers tint it with the texture's colour.

#include <string>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Normal, Bold };
enum class TextAlignment { Left, Center, Right };

class Font {
public:
    static constexpr const char* kDefaultDirectory = "/usr/share/fonts/truetype/dejavu/";

    // The font at a pixel size (clamped to 4..512); null with one log line per
    // path when the file cannot be opened.
    static TTF_Font* Get(int pixelSize, FontStyle style = FontStyle::Normal);
    static std::string PathFor(FontStyle style);

    // UTF-8 text as an RGBA32 surface (lines split at '\n', and at
    // wrapWidthPixels when above 0). The caller frees it with SDL_FreeSurface.
    // Null for empty text or when no font could be had.
    static SDL_Surface* RenderText(std::string_view utf8, int pixelSize, FontStyle style = FontStyle::Normal,
                                   const Color& color = Color::White(), int wrapWidthPixels = 0,
                                   TextAlignment alignment = TextAlignment::Left);
    // The same as a texture of `renderer` (the caller destroys it); width and
    // height receive its size.
    static SDL_Texture* RenderTextTexture(SDL_Renderer* renderer, std::string_view utf8, int pixelSize,
                                          FontStyle style, int* width, int* height, int wrapWidthPixels = 0,
                                          TextAlignment alignment = TextAlignment::Left);
    // The same as a sprite (white, CPU pixels readable, uploaded lazily);
    // a 1 x 1 transparent sprite for empty text or when no font could be had.
    static Sprite RenderTextSprite(const std::string& name, std::string_view utf8, int pixelSize,
                                   FontStyle style = FontStyle::Normal, int wrapWidthPixels = 0,
                                   TextAlignment alignment = TextAlignment::Left);
    // Size of one line of text in pixels; false when no font could be had.
    static bool MeasureText(std::string_view utf8, int pixelSize, FontStyle style, int& width, int& height);
    static int LineHeight(int pixelSize, FontStyle style = FontStyle::Normal);

    // Closes every cached font (at shutdown).
    static void CloseAll();
};

}  // namespace engine
