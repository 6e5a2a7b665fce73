// The coin store: a coin counter over three tabs. REDEEM is a grid of
// framed cards (refills, extra slots, base levels), three to a row; UPGRADES
// is a list of wide cards with a five-step bar; RIDARUD is the catalogue of
// power balls and special balls, locked until the map reaches them. The cards
// and their frames and icons are drawn here, as sprites, once per run.
#include "content/ui/Store.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/ui/UiPieces.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/AnimatorController.h"
#include "game/meta/BoosterButton.h"
#include "game/meta/ConfigurePowerUpList.h"
#include "game/meta/ConfigureRedeemTab.h"
#include "game/meta/EquipButton.h"
#include "game/meta/LevelStartMenuBoosterButton.h"
#include "game/meta/UpdateConsumableTotalQuantity.h"
#include "game/meta/ConfigureUpgradeTab.h"
#include "game/meta/DummyTap.h"
#include "game/meta/PurchaseItem.h"
#include "game/meta/RidarudEntryEnabler.h"
#include "game/meta/RidarudTabbedMenu.h"
#include "game/meta/ShopRow.h"
#include "game/meta/SpecialBall.h"
#include "game/meta/StoreFront.h"
#include "game/meta/StoreIcons.h"
#include "game/meta/UpdateConsumableQuantity.h"
#include "game/meta/UpdateSlotUpgrade.h"
#include "game/meta/UpdateUpgradeEntry.h"

namespace content::ui {

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using orvane::BoosterButton;
using orvane::ConfigurePowerUpList;
using orvane::EquipButton;
using orvane::LevelStartMenuBoosterButton;
using orvane::UpdateConsumableTotalQuantity;

// Card sizes: the redeem cards sit RowEntryPadding (200) apart.
constexpr Vector2 kCardSize{188.0f, 300.0f};
// A redeem row is 600 wide, exactly three steps of 200, and 320 high, which leaves 20 units around
// a card of 300.
constexpr Vector2 kRowSize{600.0f, 320.0f};
constexpr Vector2 kWideCardSize{880.0f, 124.0f};
constexpr Vector2 kWideRowSize{900.0f, 132.0f};
const Color kGold = Color::FromHex(0xffd24a);
const Color kLockRed = Color::FromHex(0xff4a5e);
const Color kGreen = Color::FromHex(0x4dff9a);
const Color kOwnedBlue = Color::FromHex(0x4a8cff);

// ---- Sprites -------------------------------------------------------------------

float Smooth(float edge0, float edge1, float x) {
    // Smoothstep: 0 up to edge0, 1 from edge1 on, and an S-shaped rise between them. The edges
    // must differ, because their difference is the divisor. Halfway the result is 0.5, and a
    // quarter of the way it is 0.0625 * 2.5, about 0.156. The sprites use it as one minus this
    // value, to turn a distance into a soft edge.
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Signed distance to a rounded rectangle centred at the origin.
float RoundedBoxDistance(float x, float y, float halfW, float halfH, float radius) {
    // The result is negative inside, zero on the outline and positive outside. For the upright
    // card, halfW is 84, halfH 140 and the radius 20: the point (84, 0) gives qx = 20 and qy =
    // -120, so 20 + 0 - 20 = 0, on the edge. The centre gives qx = -64, so 0 - 64 - 20 = -84, the
    // distance to the nearest side.
    const float qx = std::fabs(x) - halfW + radius;
    const float qy = std::fabs(y) - halfH + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Source-over blending with straight alpha: colours are weighted by their alpha and then divided
// by the combined alpha. Two layers of alpha 0.5 combine to 0.75, with the upper one counting for
// two thirds and the lower one for one third.
Color Over(const Color& under, const Color& over) {
    const float a = over.a + under.a * (1.0f - over.a);
    // With both layers fully transparent the division in mix would be by zero, so plain
    // transparent black is returned.
    if (a <= 0.0f) return Color(0, 0, 0, 0);
    auto mix = [&](float u, float o) { return (o * over.a + u * under.a * (1.0f - over.a)) / a; };
    return Color(mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), a);
}

// Calls the painter once per pixel, so a painter describes its shape as a function of position and
// needs no loop over pixels itself. The units are pixels. The painter is used only during this
// call, so it may refer to values of the caller.
engine::Sprite Paint(const std::string& name, int width, int height, const std::function<Color(float, float)>& at) {
    engine::Sprite sprite(name, width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixel centres, origin at the middle, y up.
            const float px = static_cast<float>(x) + 0.5f - static_cast<float>(width) * 0.5f;
            // Pixel rows count downwards, while the painters expect y to point up. With a height
            // of 300, row 0 lies at 149.5 and row 299 at -149.5.
            const float py = static_cast<float>(height) * 0.5f - static_cast<float>(y) - 0.5f;
            sprite.SetPixel(x, y, at(px, py));
        }
    // Marked once, after the last pixel is written, so the finished picture counts as changed as a
    // whole.
    sprite.MarkDirty();
    return sprite;
}

// A glass card with a neon rim and a soft outer glow in `rim`; the top of the
// glass takes a little of the rim's colour.
engine::Sprite FrameSprite(const std::string& name, int width, int height, const Color& rim) {
    // The card is drawn 10 pixels smaller than the sprite on each side. That margin holds the
    // outer glow, which fades to nothing at a distance of 10; a wider glow would be cut off at the
    // sprite's edge.
    const float halfW = static_cast<float>(width) * 0.5f - 10.0f;
    const float halfH = static_cast<float>(height) * 0.5f - 10.0f;
    return Paint(name, width, height, [=](float x, float y) {
        // Everything in the card is derived from this one distance: glow where it is positive,
        // glass where it isn't, and the two lines at fixed depths.
        const float d = RoundedBoxDistance(x, y, halfW, halfH, 20.0f);
        Color out(0, 0, 0, 0);
        // Outer glow.
        if (d > 0.0f) out = rim.WithAlpha(0.45f * (1.0f - Smooth(0.0f, 10.0f, d)));
        if (d <= 0.0f) {
            const float t = (y + halfH) / (2.0f * halfH);  // 0 at the bottom, 1 at the top
            const Color deep(0.03f, 0.04f, 0.12f, 0.94f);
            // The tint grows with the square of the height, so it gathers near the top: the weight
            // is 0 at the bottom, 0.2 in the middle and 0.8 at the top edge.
            Color glass = Color::Lerp(deep, Color(rim.r * 0.35f, rim.g * 0.35f, rim.b * 0.45f, 0.94f), t * t * 0.8f);
            // A faint inner line, a third of the way in from the rim.
            glass = Over(glass, rim.WithAlpha(0.18f * (1.0f - Smooth(0.0f, 2.0f, std::fabs(d + 9.0f)))));
            out = glass;
        }
        // The rim itself.
        out = Over(out, rim.WithAlpha(1.0f - Smooth(1.5f, 3.5f, std::fabs(d + 1.5f))));
        // The rim is composited last, so it covers the seam between glow and glass. It is solid
        // from the outline to 3 pixels inside, and fades out at 5 pixels inside and 2 outside.
        return out;
    });
}

// A shaded ball in `base`, lit from the upper left, with an emblem drawn by
// `emblem` (alpha of a white mark at a point of the unit disc).
engine::Sprite BallSprite(const std::string& name, const Color& base, const std::function<float(float, float)>& emblem) {
    // A radius of 54 in a sprite of 128 leaves 10 pixels around the ball, and the glow uses them:
    // it starts to fade at 52 and is gone at 64, the edge of the sprite.
    constexpr int size = 128;
    constexpr float radius = 54.0f;
    return Paint(name, size, size, [=](float x, float y) {
        const float d = std::hypot(x, y);
        Color out = base.WithAlpha(0.5f * (1.0f - Smooth(radius - 2.0f, radius + 10.0f, d)));
        if (d < radius) {
            // Distance from a light point up and to the left, at (-18, 20), scaled by 86.4. At
            // that point the shade is capped at 1.1; on the far lower-right rim the distance is
            // about 81, which gives 0.21 and is raised to the floor of 0.35, so the dark side
            // keeps some colour.
            const float light = std::hypot(x + 18.0f, y - 20.0f) / (radius * 1.6f);
            const float shade = std::clamp(1.15f - light, 0.35f, 1.1f);
            Color ball(base.r * shade, base.g * shade, base.b * shade, 1.0f);
            // The emblem is asked in coordinates divided by the radius, so its marks are sized as
            // fractions of the ball and run from -1 to 1. Its answer is scaled by 0.9, which lets
            // a little of the ball's colour show through the white.
            ball = Over(ball, Color(1, 1, 1, emblem(x / radius, y / radius) * 0.9f));
            // A highlight spot.
            ball = Over(ball, Color(1, 1, 1, 0.55f * (1.0f - Smooth(0.0f, 14.0f, std::hypot(x + 20.0f, y - 22.0f)))));
            // The edge fade is set after the layers are blended, because blending over an opaque
            // ball leaves its alpha at 1. Set earlier, the emblem and highlight could raise the
            // alpha at the rim again.
            ball.a = 1.0f - Smooth(radius - 1.5f, radius, d);
            out = Over(out, ball);
        }
        return out;
    });
}

// A hexagonal base badge in `base` with `pips` dots.
engine::Sprite BaseSprite(const std::string& name, const Color& base, int pips) {
    constexpr int size = 128;
    return Paint(name, size, size, [=](float x, float y) {
        // Hexagon distance (flat top).
        const float ax = std::fabs(x), ay = std::fabs(y);
        // The larger of two edge tests, mirrored into one quadrant by the absolute values: 0.866
        // and 0.5 are the cosine and sine of 30 degrees, for the slanted sides, and ay alone is
        // the flat top and bottom. The result is zero on the outline: (0, 48) lies on the top
        // edge, and the side corners are near x = 55.4.
        const float hex = std::max(ax * 0.866f + ay * 0.5f, ay) - 48.0f;
        Color out = base.WithAlpha(0.45f * (1.0f - Smooth(0.0f, 10.0f, hex)));
        if (hex < 0.0f) {
            // The face darkens downwards, from full colour at the top edge to 0.55 of it at the
            // bottom edge.
            const float shade = 0.55f + 0.45f * std::clamp((y + 48.0f) / 96.0f, 0.0f, 1.0f);
            Color face(base.r * shade, base.g * shade, base.b * shade, 1.0f);
            // A thin white line that follows the outline 8 pixels inside it.
            face = Over(face, Color(1, 1, 1, 0.85f * (1.0f - Smooth(1.0f, 3.0f, std::fabs(hex + 8.0f)))));
            for (int i = 0; i < pips; ++i) {
                // The dots are 22 apart and centred as a group: one pip sits at 0, two at -11 and
                // 11, three at -22, 0 and 22.
                const float px = (static_cast<float>(i) - static_cast<float>(pips - 1) * 0.5f) * 22.0f;
                face = Over(face, Color(1, 1, 1, 1.0f - Smooth(6.0f, 8.0f, std::hypot(x - px, y))));
            }
            out = Over(out, face);
        }
        return out;
    });
}

// A socket with a plus: an extra booster slot.
engine::Sprite SlotSprite(const std::string& name) {
    constexpr int size = 128;
    return Paint(name, size, size, [=](float x, float y) {
        // The socket reaches 46 pixels from the centre, so its 10-pixel glow ends well inside the
        // sprite's half width of 64.
        const float box = RoundedBoxDistance(x, y, 46.0f, 46.0f, 14.0f);
        Color out = kCyan.WithAlpha(0.4f * (1.0f - Smooth(0.0f, 10.0f, box)));
        // Inside the outline the glow colour is replaced outright by the opaque dark floor, and
        // the cyan edge and the plus are then laid over it.
        if (box < 0.0f) out = Color(0.04f, 0.08f, 0.18f, 1.0f);
        out = Over(out, kCyan.WithAlpha(1.0f - Smooth(1.5f, 3.5f, std::fabs(box + 2.0f))));
        const float plus = std::min(std::max(std::fabs(x) - 26.0f, std::fabs(y) - 6.0f),
                                    std::max(std::fabs(x) - 6.0f, std::fabs(y) - 26.0f));
        // The minimum of the two bar distances above joins them into one plus, 52 long with arms
        // 12 thick. It is solid gold where that value is zero or less and softens over 1.5 pixels
        // outside.
        out = Over(out, kGold.WithAlpha(1.0f - Smooth(0.0f, 1.5f, plus)));
        return out;
    });
}

float Ring(float x, float y, float r, float w) { return 1.0f - Smooth(w * 0.5f, w * 0.5f + 0.04f, std::fabs(std::hypot(x, y) - r)); }
float Bar(float x, float y, float halfW, float halfH) {
    // Solid up to the half sizes, fading over 0.04 beyond them. The larger of the two overshoots
    // counts, so a point must be within both limits to be solid.
    return 1.0f - Smooth(0.0f, 0.04f, std::max(std::fabs(x) - halfW, std::fabs(y) - halfH));
}

// The name is the ending of the sprite's library name, and the rim colours the whole frame. The
// position of a style in the table below is its index in the frame lists, so the rows can't be
// reordered on their own.
struct FrameStyle {
    const char* name;
    Color rim;
};
// Indexed by StoreFramesIndexColors: None, Red, Yellow, Green, Blue.
const FrameStyle kFrameStyles[] = {{"None", kCyan.WithAlpha(0.8f)}, {"Red", kLockRed}, {"Yellow", kGold},
                                   {"Green", kGreen}, {"Blue", kOwnedBlue}};

// Registers how to draw the store's sprites by name. It must run before anything asks for one of
// those names, which is why BuildStoreFront calls it first. The static flag makes later calls
// return at once, so building the store again adds no recipe twice.
void AddStoreSpriteRecipes() {
    static bool added = false;
    if (added) return;
    added = true;
    for (const FrameStyle& style : kFrameStyles) {
        // The lambdas capture this copy by value, so a recipe carries its own colour and doesn't
        // depend on the loop variable.
        const Color rim = style.rim;
        engine::SpriteLibrary::AddRecipe(std::string("StoreFrameV") + style.name, [rim](const std::string& n) {
            return FrameSprite(n, static_cast<int>(kCardSize.x), static_cast<int>(kCardSize.y), rim);
        });
        // The wide frame is the same drawing at 880 by 124, with its own name prefix. Since
        // margin, radius and rim are in pixels, the border looks alike in both shapes, which
        // stretching one sprite would not give.
        engine::SpriteLibrary::AddRecipe(std::string("StoreFrameH") + style.name, [rim](const std::string& n) {
            return FrameSprite(n, static_cast<int>(kWideCardSize.x), static_cast<int>(kWideCardSize.y), rim);
        });
    }
    engine::SpriteLibrary::AddRecipe("StoreIconSaver", [](const std::string& n) {
        return BallSprite(n, Color::FromHex(0x3fe08a), [](float x, float y) { return Ring(x, y, 0.55f, 0.14f); });
    });
    engine::SpriteLibrary::AddRecipe("StoreIconFire", [](const std::string& n) {
        return BallSprite(n, Color::FromHex(0xff6a2a), [](float x, float y) {
            // Three tongues of flame rising from the bottom.
            const float wave = 0.25f * std::cos(x * 9.0f) + 0.15f;
            // The mark fills the area from y = -0.55 up to the wave. At x = 0 the wave is 0.40 and
            // the alpha 0.55; near x = 0.35 the wave drops to -0.10, which separates the tongues.
            // The alpha also falls towards the sides, to half its value at x = 0.3 and to nothing
            // at 0.6.
            return (std::fabs(x) < 0.6f && y < wave && y > -0.55f) ? 0.55f * (1.0f - std::fabs(x) / 0.6f) : 0.0f;
        });
    });
    engine::SpriteLibrary::AddRecipe("StoreIconIce", [](const std::string& n) {
        return BallSprite(n, Color::FromHex(0x6fdcff), [](float x, float y) {
            float mark = 0.0f;
            for (int i = 0; i < 3; ++i) {
                // 1.0472 radians is 60 degrees. Rotating the point instead of the bar lets one
                // centred bar serve three times, and three bars through the centre make a
                // six-armed flake. The maximum keeps the crossing from exceeding 1.
                const float a = static_cast<float>(i) * 1.0472f;
                const float u = x * std::cos(a) + y * std::sin(a), v = -x * std::sin(a) + y * std::cos(a);
                mark = std::max(mark, Bar(u, v, 0.62f, 0.06f));
            }
            return mark;
        });
    });
    engine::SpriteLibrary::AddRecipe("StoreIconHeal", [](const std::string& n) {
        return BallSprite(n, Color::FromHex(0xff4fa8),
                          [](float x, float y) { return std::max(Bar(x, y, 0.5f, 0.14f), Bar(x, y, 0.14f, 0.5f)); });
    });
    engine::SpriteLibrary::AddRecipe("StoreIconSlot", [](const std::string& n) { return SlotSprite(n); });
    // The three bases share one badge and differ in colour and dots; the dots are one fewer than
    // the number in the name.
    engine::SpriteLibrary::AddRecipe("StoreIconBase2", [](const std::string& n) { return BaseSprite(n, kLockRed, 1); });
    engine::SpriteLibrary::AddRecipe("StoreIconBase3", [](const std::string& n) { return BaseSprite(n, kGold, 2); });
    engine::SpriteLibrary::AddRecipe("StoreIconBase4", [](const std::string& n) { return BaseSprite(n, kOwnedBlue, 3); });
}

// The icon of each catalogue index; the indices the rows do not use stay empty.
std::vector<engine::Sprite*> IconSprites() {
    // The position is the catalogue index, so the vector needs 17 places to hold index 16. An
    // entry with a higher index needs a longer vector before it can be assigned here.
    std::vector<engine::Sprite*> icons(17, nullptr);
    icons[2] = engine::SpriteLibrary::Get("StoreIconSaver");
    icons[3] = engine::SpriteLibrary::Get("StoreIconFire");
    icons[4] = engine::SpriteLibrary::Get("StoreIconIce");
    icons[5] = engine::SpriteLibrary::Get("StoreIconSlot");
    icons[13] = engine::SpriteLibrary::Get("StoreIconHeal");
    icons[14] = engine::SpriteLibrary::Get("StoreIconBase2");
    icons[15] = engine::SpriteLibrary::Get("StoreIconBase3");
    icons[16] = engine::SpriteLibrary::Get("StoreIconBase4");
    return icons;
}

// The kind is "V" for the upright card or "H" for the wide one, so "V" and the style "Red" ask for
// "StoreFrameVRed". The names must match those built in AddStoreSpriteRecipes, and the order
// follows kFrameStyles so that a colour index picks the right frame.
std::vector<engine::Sprite*> FrameSprites(const char* kind) {
    std::vector<engine::Sprite*> frames;
    for (const FrameStyle& style : kFrameStyles)
        frames.push_back(engine::SpriteLibrary::Get(std::string("StoreFrame") + kind + style.name));
    return frames;
}

// ---- Pieces -------------------------------------------------------------------

RectTransform* At(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                  Vector2 anchor = {0.5f, 0.5f}) {
    return Element(name, parent, anchor, {0.5f, 0.5f}, position, size);
}

engine::Text* Caption(const std::string& name, engine::Transform* parent, Vector2 position, Vector2 size,
                      const std::string& text, int fontSize, const Color& color, bool bold = true) {
    return AddLabel(At(name, parent, position, size), text, fontSize, color, bold);
}

// A gold coin: the price marker on the buy buttons and the counter.
void AddCoin(engine::Transform* parent, Vector2 position, float size) {
    // The inner ring is a child at 70 percent of the coin's size, so one size scales the whole
    // coin and moving the coin moves both parts.
    RectTransform* coin = At("Coin", parent, position, {size, size});
    AddImage(coin, "Disc", kGold);
    AddImage(At("Rim", coin->transform(), {0.0f, 0.0f}, {size * 0.7f, size * 0.7f}), "RingThin",
             Color::FromHex(0xb07a10));
}

// The entry's buy button: coin and price, bound to its PurchaseItem; and the
// marker that takes its place once owned or while locked.
void AddBuyAndMarker(GameObject* entry, Vector2 position, Vector2 size, int fontSize) {
    // Button and marker share one position and size, because one replaces the other. The names
    // "BuyButton" and "PurchasedButton" are looked up later, in BuildUpgradeEntry.
    RectTransform* buy = At("BuyButton", entry->transform(), position, size);
    AddImage(buy, "RoundedBox", Color::FromHex(0x1f7a4a), true);
    AddNeonFrame(buy, kGreen.WithAlpha(0.9f), 3.0f);
    auto* purchase = buy->gameObject()->AddComponent<orvane::PurchaseItem>();
    // The purchase component sits on the button's own object and is the target of its tap, bound
    // by method name.
    buy->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentCall(purchase, "DoPurchase");
    // The coin takes a square at the left end and the price the rest. On a button of 164 by 58 the
    // coin is centred at -53 and about 35 wide; the price is centred at 14.5 and 106 wide.
    AddCoin(buy->transform(), {-size.x * 0.5f + size.y * 0.5f, 0.0f}, size.y * 0.6f);
    Caption("BuyText", buy->transform(), {size.y * 0.25f, 0.0f}, {size.x - size.y, size.y}, "0", fontSize,
            Color::White());

    RectTransform* marker = At("PurchasedButton", entry->transform(), position, size);
    AddImage(marker, "RoundedBox", Color(0.05f, 0.07f, 0.16f, 0.9f));
    AddNeonFrame(marker, kOwnedBlue.WithAlpha(0.8f), 2.0f);
    Caption("PurchasedText", marker->transform(), {0.0f, 0.0f}, size, "PURCHASED", fontSize - 6, ui::kIce);
    // A new entry starts on offer, with the buy button showing and the marker hidden.
    marker->gameObject()->SetActive(false);
}

GameObject* BuildRow(const char* name, Vector2 size) {
    // Rows hang from the top of their tab and stack downwards.
    RectTransform* row = Element(name, nullptr, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, size);
    // The row is just a sized, empty holder with a ShopRow on it; the cards are not made here. It
    // is created without a parent, since it serves as the builder of a template.
    row->gameObject()->AddComponent<orvane::ShopRow>();
    return row->gameObject();
}

GameObject* BuildRedeemEntry() {
    // Cards sit at the row's left and move right by their place in the row.
    RectTransform* card = Element("RedeemEntry", nullptr, {0.0f, 0.5f}, {0.5f, 0.5f},
                                  {kCardSize.x * 0.5f + 6.0f, 0.0f}, kCardSize);
    GameObject* entry = card->gameObject();
    // The frame, the icon and the texts start with neutral values: the "None" frame, a plain
    // circle, empty texts and a price of 0. The names of the children are the handles by which
    // they can be found and filled.
    AddImage(card, "StoreFrameVNone", Color::White());
    Caption("Title", card->transform(), {0.0f, 118.0f}, {180.0f, 50.0f}, "", 21, Color::White());
    AddImage(At("Halo", card->transform(), {0.0f, 30.0f}, {150.0f, 150.0f}), "GlowSoft", kCyan.WithAlpha(0.25f));
    AddImage(At("ItemIcon", card->transform(), {0.0f, 30.0f}, {112.0f, 112.0f}), "Circle", Color::White());
    engine::Text* qty = Caption("ItemQty", card->transform(), {0.0f, -52.0f}, {170.0f, 40.0f}, "", 28, ui::kIce);
    // The component is put on the quantity label's own object, not on the card.
    qty->gameObject()->AddComponent<orvane::UpdateConsumableQuantity>();
    AddBuyAndMarker(entry, {0.0f, -110.0f}, {164.0f, 58.0f}, 30);
    entry->AddComponent<orvane::UpdateSlotUpgrade>();
    // The card is built inactive. BuildSelectionEntry starts from this same card, so its entries
    // are inactive too.
    entry->SetActive(false);
    return entry;
}

GameObject* BuildUpgradeEntry() {
    // Unlike a redeem card, this one is centred in its row, since a row of 900 by 132 has room for
    // a single card of 880 by 124.
    RectTransform* card = Element("UpgradeEntry", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, kWideCardSize);
    GameObject* entry = card->gameObject();
    AddImage(card, "StoreFrameHNone", Color::White());
    AddImage(At("Halo", card->transform(), {-370.0f, 0.0f}, {116.0f, 116.0f}), "GlowSoft", kCyan.WithAlpha(0.25f));
    AddImage(At("ItemIcon", card->transform(), {-370.0f, 6.0f}, {86.0f, 86.0f}), "Circle", Color::White());
    engine::Text* title = Caption("Title", card->transform(), {-60.0f, 36.0f}, {480.0f, 36.0f}, "", 26, Color::White());
    title->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Text* description =
        Caption("Description", card->transform(), {-60.0f, 2.0f}, {480.0f, 36.0f}, "", 19, ui::kIce, false);
    description->SetAlignment(engine::TextAnchor::MiddleLeft);
    Caption("ItemQty", card->transform(), {-370.0f, -48.0f}, {120.0f, 26.0f}, "", 18, ui::kIce);
    // Five steps: dim sockets, and the lit segments over them.
    RectTransform* bar = At("UpgradeBar", card->transform(), {-60.0f, -36.0f}, {480.0f, 26.0f});
    for (int i = 1; i <= 5; ++i) {
        // The centres are 96 apart: -192, -96, 0, 96 and 192. A step is 84 wide, which leaves 12
        // between neighbours, and the outer ones end at 234, inside the bar's half width of 240.
        const float x = -192.0f + static_cast<float>(i - 1) * 96.0f;
        AddImage(At("Socket" + std::to_string(i), bar->transform(), {x, 0.0f}, {84.0f, 20.0f}), "RoundedBox",
                 Color(0.12f, 0.16f, 0.3f, 1.0f));
        // The lit segment has its socket's place and size and is created after it, so it hides the
        // socket while active and reveals it when switched off. The names count from 1, and the
        // glow is a child, so it goes dark with its segment. The builder leaves all five lit.
        RectTransform* lit = At("Level" + std::to_string(i), bar->transform(), {x, 0.0f}, {84.0f, 20.0f});
        AddImage(lit, "RoundedBox", kGold);
        AddImage(At("Glow", lit->transform(), {0.0f, 0.0f}, {110.0f, 44.0f}), "GlowSoft", kGold.WithAlpha(0.35f));
    }
    AddBuyAndMarker(entry, {330.0f, 0.0f}, {190.0f, 66.0f}, 32);
    auto* keeper = entry->AddComponent<orvane::UpdateUpgradeEntry>();
    // These lookups have to follow AddBuyAndMarker, which creates both children; the result of
    // Find is used without a check, so a renamed child would fail here.
    keeper->BuyButton = entry->transform()->Find("BuyButton")->gameObject();
    keeper->PurchasedButton = entry->transform()->Find("PurchasedButton")->gameObject();
    entry->SetActive(false);
    return entry;
}

// A tab button: "Active" lit, "Inactive" dim, and the label over both.
GameObject* BuildTabButton(const std::string& name, engine::Transform* parent, Vector2 position,
                           const std::string& label, orvane::StoreFront* front, const std::string& method) {
    RectTransform* rect = At(name, parent, position, {280.0f, 96.0f});
    // A fully transparent image over the whole button takes the touch. The two looks are plain
    // pictures that can be switched on and off without changing where the button reacts.
    AddImage(rect, "", Color(0, 0, 0, 0), true);
    rect->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentCall(front, method);
    // Both looks are left active here. BuildStoreFront settles which one shows once the tabs
    // exist, and the label comes last so that it draws over either.
    RectTransform* active = Stretched("Active", rect->transform());
    AddImage(active, "RoundedBox", kCyan.WithAlpha(0.85f));
    AddNeonFrame(active, Color::White().WithAlpha(0.9f), 3.0f);
    RectTransform* inactive = Stretched("Inactive", rect->transform());
    AddImage(inactive, "RoundedBox", ui::kSteel.WithAlpha(0.95f));
    AddNeonFrame(inactive, kCyan.WithAlpha(0.45f), 2.0f);
    AddLabel(Stretched("Label", rect->transform()), label, 38, Color::White());
    return rect->gameObject();
}

// One line of the catalogue. The icon is a sprite library name, and level feeds both the unlock
// condition and the "MISSION" hint, so the two can't disagree.
struct RidarudBall {
    const char* name;
    const char* line;
    const char* icon;
    int level;
};

// One catalogue card: the picture and its words once unlocked, a lock that
// refuses a tap before.
void BuildRidarudEntry(engine::Transform* parent, const RidarudBall& ball, Vector2 position, bool special) {
    RectTransform* card = At(ball.name, parent, position, {430.0f, 200.0f});
    AddImage(card, "StoreFrameHNone", Color::White());
    auto* enabler = card->gameObject()->AddComponent<orvane::RidarudEntryEnabler>();
    // The level goes to the enabler on the card itself. The card's two faces, "ItemBg" and
    // "LockIcon", overlap completely, and neither is hidden by this builder.
    enabler->EnableAtLevel = ball.level;
    if (special) card->gameObject()->AddComponent<orvane::SpecialBall>();

    RectTransform* shown = Stretched("ItemBg", card->transform());
    AddImage(At("Icon", shown->transform(), {-140.0f, 0.0f}, {110.0f, 110.0f}), ball.icon, Color::White());
    engine::Text* title = Caption("Name", shown->transform(), {60.0f, 40.0f}, {260.0f, 40.0f}, ball.name, 28, kGold);
    title->SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Text* line =
        Caption("Line", shown->transform(), {60.0f, -20.0f}, {260.0f, 90.0f}, ball.line, 20, ui::kIce, false);
    line->SetAlignment(engine::TextAnchor::MiddleLeft);
    line->SetWrap(true);

    RectTransform* lock = Stretched("LockIcon", card->transform());
    // This invisible image covers the whole card, so while the lock is active a tap lands on it
    // and runs DoTap instead of reaching what lies beneath.
    AddImage(lock, "", Color(0, 0, 0, 0), true);
    auto* refuse = lock->gameObject()->AddComponent<orvane::DummyTap>();
    lock->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentCall(refuse, "DoTap");
    // The same icon in the same place as on the unlocked face, tinted dark, so a locked ball shows
    // as a silhouette behind the padlock.
    AddImage(At("Shade", lock->transform(), {-140.0f, 0.0f}, {110.0f, 110.0f}), ball.icon,
             Color(0.15f, 0.18f, 0.3f, 1.0f));
    AddImage(At("Padlock", lock->transform(), {-140.0f, 0.0f}, {54.0f, 54.0f}), "Hexagon", kLockRed);
    Caption("Locked", lock->transform(), {60.0f, 20.0f}, {260.0f, 40.0f}, "LOCKED", 28, kLockRed);
    Caption("Hint", lock->transform(), {60.0f, -26.0f}, {260.0f, 40.0f}, "MISSION " + std::to_string(ball.level), 22,
            ui::kIce, false);
}

// Builds the sub-tab buttons first, then the two grids, and gives the menu both grids and both
// strips to switch between. The menu component is created before the buttons because they bind to
// its methods.
GameObject* BuildRidarudTab(engine::Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* tab = At("RidarudTab", parent, position, size);
    auto* menu = tab->gameObject()->AddComponent<orvane::RidarudTabbedMenu>();
    // The two sub-tab buttons, each with a lit strip under it when chosen.
    const float top = size.y * 0.5f;
    struct Sub {
        const char* name;
        const char* label;
        const char* method;
        float x;
    } subs[] = {{"PowerBallsButton", "POWER BALLS", "EnablePowerBallsTab", -220.0f},
                {"SpecialBallsButton", "SPECIAL BALLS", "EnableSpecialBallsTab", 220.0f}};
    // Filled in the order of subs, so index 0 is the power balls' strip and index 1 the special
    // balls'. The assignments at the end rely on that.
    GameObject* activeStrips[2] = {};
    for (int i = 0; i < 2; ++i) {
        RectTransform* button = At(subs[i].name, tab->transform(), {subs[i].x, top - 50.0f}, {400.0f, 80.0f});
        AddImage(button, "RoundedBox", ui::kSteel.WithAlpha(0.95f), true);
        button->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentCall(menu, subs[i].method);
        AddLabel(Stretched("Label", button->transform()), subs[i].label, 32, Color::White());
        RectTransform* strip = At("ActiveStrip", button->transform(), {0.0f, -46.0f}, {360.0f, 8.0f});
        AddImage(strip, "RoundedBox", kCyan);
        activeStrips[i] = strip->gameObject();
    }
    const RidarudBall power[] = {{"SAVER BALL", "Catches the ball before it drains.", "StoreIconSaver", 4},
                                 {"HEAL BALL", "Repairs the base as it rolls.", "StoreIconHeal", 11},
                                 {"FIRE BALL", "Burns through enemies in its way.", "StoreIconFire", 17},
                                 {"ICE BALL", "Freezes every enemy it strikes.", "StoreIconIce", 32}};
    const RidarudBall special[] = {{"SONIC BALL", "Breaks the sound barrier.", "Ball", 20},
                                   {"ELECTRIC BALL", "Chains sparks between targets.", "Ball", 24},
                                   {"ROCK BALL", "Heavy enough to crack asteroids.", "Ball", 28},
                                   {"METAL BALL", "Rings every bumper twice.", "Ball", 36}};
    auto grid = [&](const char* name, const RidarudBall* balls, bool isSpecial) {
        RectTransform* list = At(name, tab->transform(), {0.0f, -60.0f}, {size.x, size.y - 140.0f});
        // The loop reads exactly four balls through a bare pointer, so both arrays must hold at
        // least four, and a fifth would not be shown without changing this count.
        for (int i = 0; i < 4; ++i) {
            const float x = (i % 2 == 0) ? -225.0f : 225.0f;
            // Two columns, filled left to right and then down. Balls 0 and 1 sit at y = 250 and
            // balls 2 and 3 at y = 20; the integer division i / 2 gives the line. The columns are
            // 450 apart for cards 430 wide.
            const float y = 250.0f - static_cast<float>(i / 2) * 230.0f;
            BuildRidarudEntry(list->transform(), balls[i], {x, y}, isSpecial);
        }
        return list->gameObject();
    };
    menu->PowerBallsTab = grid("PowerBallsTab", power, false);
    menu->SpecialBallsTab = grid("SpecialBallsTab", special, true);
    menu->PowerBallsActiveTab = activeStrips[0];
    menu->SpecialBallsActiveTab = activeStrips[1];
    // Power balls first.
    menu->SpecialBallsTab->SetActive(false);
    // The strip is hidden together with its list, so the underlined button and the visible grid
    // agree from the start.
    activeStrips[1]->SetActive(false);
    return tab->gameObject();
}


// ---- The loadout ---------------------------------------------------------------

constexpr const char* kSelectionIdle = "PowerUpSelectionIdle";
constexpr const char* kSelectionClose = "PowerUpSelectionClose";
constexpr const char* kSelectionOpen = "PowerUpSelectionOpen";
constexpr float kSelectionClipLength = 0.3f;

// Idle, close (second), open (third), in real time.
const engine::AnimatorController& SelectionClips() {
    // Built once by a lambda that runs on the first call, then kept, because the animator is given
    // the controller's address. The paths "Box" and "Backdrop" must match the children made in
    // BuildPowerUpSelection.
    static const engine::AnimatorController controller = [] {
        const float end = kSelectionClipLength;
        engine::AnimationClip idle(kSelectionIdle, 0.1f, true);
        // Idle holds the box at full size, so the clip that runs by default doesn't leave it at
        // the 0.6 where closing ends.
        idle.Curve("Box", "localScale.x", engine::AnimationCurve({{0.0f, 1.0f}, {0.1f, 1.0f}}));
        idle.Curve("Box", "localScale.y", engine::AnimationCurve({{0.0f, 1.0f}, {0.1f, 1.0f}}));
        engine::AnimationClip close(kSelectionClose, end, false);
        const engine::AnimationCurve shrink({{0.0f, 1.0f}, {end, 0.6f}}, engine::CurveInterpolation::Smooth);
        close.Curve("Box", "localScale.x", shrink).Curve("Box", "localScale.y", shrink);
        // 0.82 is also the alpha the backdrop is built with. The closing fade starts there and the
        // opening one ends there, so the dimming doesn't jump where a clip begins or ends.
        close.Curve("Backdrop", "Image.color.a", engine::AnimationCurve({{0.0f, 0.82f}, {end, 0.0f}}));
        engine::AnimationClip open(kSelectionOpen, end, false);
        // The box overshoots to 1.04 at 0.21 seconds and settles back to 1 at 0.3, which gives the
        // opening a small bounce that closing doesn't have.
        const engine::AnimationCurve grow({{0.0f, 0.6f}, {end * 0.7f, 1.04f}, {end, 1.0f}},
                                          engine::CurveInterpolation::Smooth);
        open.Curve("Box", "localScale.x", grow).Curve("Box", "localScale.y", grow);
        open.Curve("Backdrop", "Image.color.a", engine::AnimationCurve({{0.0f, 0.0f}, {end, 0.82f}}));
        engine::AnimatorController clips;
        clips.name = "PowerUpSelection";
        clips.defaultState = kSelectionIdle;
        clips.Add(idle).Add(close).Add(open);
        return clips;
    }();
    return controller;
}

// A burst of light where a ball lands in its slot; it fades on its own.
GameObject* BuildEquipEffect() {
    RectTransform* burst = Element("EquipEffect", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 220.0f});
    AddImage(burst, "Flare", kGold.WithAlpha(0.8f));
    AddImage(At("Ring", burst->transform(), {0.0f, 0.0f}, {180.0f, 180.0f}), "Ring", kCyan.WithAlpha(0.7f));
    return burst->gameObject();
}

// A template pairs a name with the function that builds the object. It is a function static
// because the pop-up stores its address, which a local would not outlive. The same holds for the
// other template functions here.
const engine::Template& EquipEffectTemplate() {
    static const engine::Template effect{"UI/EquipEffect", &BuildEquipEffect};
    return effect;
}

// The pop-up's entry: the store's card with an EQUIP button under it.
GameObject* BuildSelectionEntry() {
    // Starting from the redeem card keeps the two looks in step: a change to that card shows up
    // here too, including its buy button and its inactive start.
    GameObject* entry = BuildRedeemEntry();
    RectTransform* card = entry->GetComponent<RectTransform>();
    card->SetSizeDelta({kCardSize.x, kCardSize.y});
    // The card reaches 150 below its centre and the button's top edge is at -155, so the button
    // hangs 5 units under the card. It is still a child of the card and moves with it.
    RectTransform* equip = At("EquipButton", entry->transform(), {0.0f, -186.0f}, {170.0f, 62.0f});
    AddImage(equip, "RoundedBox", Color::FromHex(0x2a3f9a), true);
    AddNeonFrame(equip, kCyan.WithAlpha(0.9f), 3.0f);
    auto* button = equip->gameObject()->AddComponent<EquipButton>();
    equip->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentCall(button, "DoTap");
    // Both captions fill the same rectangle, so one must be hidden while the other shows; an entry
    // starts on "EQUIP".
    button->EquipButtonText =
        Caption("EquipButtonText", equip->transform(), {0.0f, 0.0f}, {170.0f, 62.0f}, "EQUIP", 30, Color::White())
            ->gameObject();
    button->EquippedButtonText =
        Caption("EquippedButtonText", equip->transform(), {0.0f, 0.0f}, {170.0f, 62.0f}, "EQUIPPED", 26, kGold)
            ->gameObject();
    button->EquippedButtonText->SetActive(false);
    return entry;
}

const engine::Template& SelectionEntryTemplate() {
    static const engine::Template entry{"UI/PowerUpSelectionEntry", &BuildSelectionEntry};
    return entry;
}

const engine::Template& SelectionRowTemplate() {
    // Reuses BuildRow with a height of 400 in place of 320, because these entries carry a button
    // below the card. The lambda captures nothing, so the template depends on no local state.
    static const engine::Template row{"UI/PowerUpSelectionRow", [] { return BuildRow("StoreRow", {600.0f, 400.0f}); }};
    return row;
}

// The parts every slot look shares: the two boxes, the icon, the empty mark
// and the count.
template <class Slot>
Slot* BuildSlotLook(RectTransform* rect, int number) {
    // Slot is BoosterButton or LevelStartMenuBoosterButton. The two need no common base for this,
    // but a Slot type must have the fields assigned below under these same names. The finished
    // component is returned so that the callers can add their own buttons to it.
    auto* slot = rect->gameObject()->template AddComponent<Slot>();
    slot->SlotNumber = number;
    // The unlocked and locked boxes overlap, and so do the item icon and the empty mark above
    // them. The builder leaves them all active and passes them to the slot, whose state decides
    // which should show. The boxes come first so that the icon and the count draw over them.
    RectTransform* unlocked = Stretched("UnlockedBox", rect->transform());
    AddImage(unlocked, "RoundedBox", Color(0.04f, 0.06f, 0.16f, 0.95f));
    AddNeonFrame(unlocked, kCyan.WithAlpha(0.85f), 3.0f);
    RectTransform* lockedBox = Stretched("LockedBox", rect->transform());
    AddImage(lockedBox, "RoundedBox", Color(0.05f, 0.04f, 0.08f, 0.95f));
    AddNeonFrame(lockedBox, kLockRed.WithAlpha(0.6f), 2.0f);
    AddImage(At("Padlock", lockedBox->transform(), {0.0f, 12.0f}, {46.0f, 46.0f}), "Hexagon", kLockRed);
    Caption("Locked", lockedBox->transform(), {0.0f, -34.0f}, {160.0f, 30.0f}, "LOCKED", 20, kLockRed);
    slot->UnlockedBox = unlocked->gameObject();
    slot->LockedBox = lockedBox->gameObject();
    slot->ItemIcon = AddImage(At("ItemIcon", rect->transform(), {0.0f, 22.0f}, {76.0f, 76.0f}), "Circle",
                              Color::White())->gameObject();
    RectTransform* empty = At("UnequippedIcon", rect->transform(), {0.0f, 10.0f}, {70.0f, 70.0f});
    AddImage(empty, "RingThin", kCyan.WithAlpha(0.6f));
    AddImage(At("Plus", empty->transform(), {0.0f, 0.0f}, {34.0f, 34.0f}), "Plus", kCyan.WithAlpha(0.6f));
    slot->UnequippedIcon = empty->gameObject();
    engine::Text* quantity = Caption("ItemQuantity", rect->transform(), {62.0f, -8.0f}, {70.0f, 30.0f}, "", 24, kGold);
    quantity->gameObject()->AddComponent<UpdateConsumableTotalQuantity>();
    slot->ItemQuantity = quantity;
    return slot;
}

GameObject* BuildPowerUpSelection(engine::Transform* parent) {
    // The root fills the parent and carries the animator and the list; the backdrop and the box
    // are its direct children, as the clips' paths expect. The backdrop takes touches, so the
    // store beneath doesn't react while the pop-up is open.
    RectTransform* root = Stretched("PowerUpSelectionPopUp", parent);
    GameObject* popUp = root->gameObject();
    auto* anim = popUp->AddComponent<engine::Animator>();
    anim->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    anim->SetController(&SelectionClips());
    AddImage(Stretched("Backdrop", root->transform()), "", Color(0.0f, 0.0f, 0.04f, 0.82f), true);
    RectTransform* box = At("Box", root->transform(), {0.0f, 0.0f}, {880.0f, 1060.0f});
    AddPanelLook(box, kCyan);
    Caption("Title", box->transform(), {0.0f, 470.0f}, {700.0f, 70.0f}, "POWER-UPS", 52, kCyan);
    Caption("Hint", box->transform(), {0.0f, 410.0f}, {780.0f, 40.0f}, "Equip balls for your next launch", 26,
            ui::kIce, false);

    auto* list = popUp->AddComponent<ConfigurePowerUpList>();
    list->RowPrefab = &SelectionRowTemplate();
    list->ItemPrefab = &SelectionEntryTemplate();
    list->EquipEffect = &EquipEffectTemplate();
    RectTransform* content = At("ContentListRoot", box->transform(), {0.0f, 140.0f}, {600.0f, 420.0f});
    list->ContentListRoot = content->gameObject();

    // Pointers to the three slot fields let one loop fill them: s counts from 1 like the slot
    // numbers, and s - 1 is the place in this array.
    engine::Ref<engine::GameObject>* slots[] = {&list->BoosterSlot1, &list->BoosterSlot2, &list->BoosterSlot3};
    for (int s = 1; s <= 3; ++s) {
        RectTransform* rect = At("BoosterSlot" + std::to_string(s), box->transform(),
                                 {static_cast<float>(s - 2) * 240.0f, -250.0f}, {200.0f, 150.0f});
        // The slots are centred at -240, 0 and 240, and are 200 wide, so there are 40 units
        // between them.
        auto* slot = BuildSlotLook<BoosterButton>(rect, s);
        RectTransform* remove = At("RemoveButton", rect->transform(), {80.0f, 62.0f}, {50.0f, 50.0f});
        AddImage(remove, "Disc", kLockRed, true);
        Caption("X", remove->transform(), {0.0f, 0.0f}, {50.0f, 50.0f}, "X", 26, Color::White());
        remove->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentCall(slot, "UnequipPowerBallTap");
        slot->RemoveButton = remove->gameObject();
        *slots[s - 1] = rect->gameObject();
    }
    AddButton(At("Close", box->transform(), {0.0f, -430.0f}, {380.0f, 110.0f}), "DONE", kViolet, list,
              "CloseDialog");
    // Built closed. The slots of the loadout row hold this object, and their buttons call
    // OpenPowerUpSelection.
    popUp->SetActive(false);
    return popUp;
}

// The slot row the player meets before a launch: each slot opens the pop-up,
// and refills its ball as the store does.
GameObject* BuildLevelStartSlots(engine::Transform* parent, Vector2 position, GameObject* selection) {
    // Slots are centred at -150, 75 and 300, shifted to the right to leave the left end to the
    // caption. The last one ends at 400, inside the row's half width of 450.
    RectTransform* row = At("LevelStartSlots", parent, position, {900.0f, 170.0f});
    Caption("Caption", row->transform(), {-370.0f, 0.0f}, {150.0f, 80.0f}, "LOADOUT", 26, kCyan);
    for (int s = 1; s <= 3; ++s) {
        RectTransform* rect = At("LevelStartSlot" + std::to_string(s), row->transform(),
                                 {-150.0f + static_cast<float>(s - 1) * 225.0f, 0.0f}, {200.0f, 150.0f});
        auto* slot = BuildSlotLook<LevelStartMenuBoosterButton>(rect, s);
        // The pop-up is passed in and stored in each slot, so it has to be built before this row.
        slot->PowerUpSelectionPopUp = selection;
        // The whole empty slot assigns; a filled one offers change and refill.
        RectTransform* assign = Stretched("AssignButton", rect->transform());
        // The invisible assign button covers the whole slot, so it is created before change,
        // refill and remove. Those draw above it and get their own taps; in the opposite order it
        // would take them.
        AddImage(assign, "", Color(0, 0, 0, 0), true);
        assign->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentCall(slot, "OpenPowerUpSelection");
        slot->AssignButton = assign->gameObject();
        RectTransform* change = At("ChangeButton", rect->transform(), {-48.0f, -48.0f}, {92.0f, 40.0f});
        AddImage(change, "RoundedBox", Color::FromHex(0x2a3f9a), true);
        Caption("Label", change->transform(), {0.0f, 0.0f}, {96.0f, 40.0f}, "CHANGE", 18, Color::White());
        change->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentCall(slot, "OpenPowerUpSelection");
        slot->ChangeButton = change->gameObject();
        RectTransform* refill = At("RefillButton", rect->transform(), {48.0f, -48.0f}, {92.0f, 40.0f});
        AddImage(refill, "RoundedBox", Color::FromHex(0x1f7a4a), true);
        Caption("Label", refill->transform(), {0.0f, 0.0f}, {96.0f, 40.0f}, "REFILL", 18, Color::White());
        // The refill object carries a PurchaseItem, but its tap goes to the slot's RefillShortCut
        // and not straight to DoPurchase as on the store's buy buttons.
        refill->gameObject()->AddComponent<orvane::PurchaseItem>();
        refill->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentCall(slot, "RefillShortCut");
        slot->RefillButton = refill->gameObject();
        RectTransform* remove = At("RemoveButton", rect->transform(), {80.0f, 62.0f}, {44.0f, 44.0f});
        AddImage(remove, "Disc", kLockRed, true);
        remove->gameObject()->AddComponent<engine::Button>()->onClick.AddPersistentCall(slot, "UnequipShortcut");
        slot->RemoveButton = remove->gameObject();
    }
    return row->gameObject();
}

}  // namespace

// The four functions below are visible outside this file and return the same object on every call,
// so their addresses can be stored, as BuildStoreFront does for the tabs' prefabs.
const engine::Template& StoreRowTemplate() {
    static const engine::Template row{"UI/StoreRow", [] { return BuildRow("StoreRow", kRowSize); }};
    return row;
}
const engine::Template& StoreUpgradeRowTemplate() {
    static const engine::Template row{"UI/StoreUpgradeRow", [] { return BuildRow("StoreUpgradeRow", kWideRowSize); }};
    return row;
}
const engine::Template& StoreRedeemEntryTemplate() {
    // The entry's frame comes from the recipes, so AddStoreSpriteRecipes has to have run before
    // the builder is used; BuildStoreFront sees to that.
    static const engine::Template entry{"UI/StoreRedeemEntry", &BuildRedeemEntry};
    return entry;
}
const engine::Template& StoreUpgradeEntryTemplate() {
    static const engine::Template entry{"UI/StoreUpgradeEntry", &BuildUpgradeEntry};
    return entry;
}

// Top and bottom are y positions in the parent, with top above bottom. With 700 and -700 the
// height is 1400 and half is 700: the counter sits at 660, the tab buttons at 560, the tabs run
// from 490 down to -510, and the loadout row is centred at -605.
GameObject* BuildStoreFront(engine::Transform* parent, float top, float bottom) {
    // This comes before any sprite is requested: the icon and frame lists below fetch theirs by
    // name at once.
    AddStoreSpriteRecipes();
    const float height = top - bottom;
    RectTransform* root = At("StoreFront", parent, {0.0f, (top + bottom) * 0.5f}, {900.0f, height});
    GameObject* store = root->gameObject();
    // The icons first: the tabs read them when they start.
    auto* icons = store->AddComponent<orvane::StoreIcons>();
    icons->StoreIconsSprites = IconSprites();
    // Both lists hold the five frames in the same order, so one colour index works for upright and
    // wide cards.
    icons->StoreVerticalFrames = FrameSprites("V");
    icons->StoreHorizontalFrames = FrameSprites("H");
    auto* front = store->AddComponent<orvane::StoreFront>();

    // The coin counter.
    const float half = height * 0.5f;
    RectTransform* counter = At("Coins", root->transform(), {0.0f, half - 40.0f}, {420.0f, 80.0f});
    AddImage(counter, "RoundedBox", Color(0.02f, 0.03f, 0.1f, 0.9f));
    AddNeonFrame(counter, kGold.WithAlpha(0.8f), 3.0f);
    AddCoin(counter->transform(), {-160.0f, 0.0f}, 56.0f);
    front->TokenLabel = Caption("TokenLabel", counter->transform(), {30.0f, 0.0f}, {320.0f, 70.0f}, "0", 52, kGold);

    // The tab buttons.
    const float buttonsY = half - 140.0f;
    // The tab buttons are bound to the store front by method name, so it has to exist before them.
    // The buttons are stored in its fields, which the opening state at the end relies on.
    front->RedeemTabButton =
        BuildTabButton("RedeemTabButton", root->transform(), {-300.0f, buttonsY}, "REDEEM", front, "EnableRedeemTab");
    front->UpgradesTabButton = BuildTabButton("UpgradesTabButton", root->transform(), {0.0f, buttonsY}, "UPGRADES",
                                              front, "EnableUpgradesTab");
    front->RidarudTabButton = BuildTabButton("RidarudTabButton", root->transform(), {300.0f, buttonsY}, "RIDARUD",
                                             front, "EnableRidarudTab");

    // The tabs share the space under the buttons.
    const float tabTop = buttonsY - 70.0f;
    // The loadout row at the bottom; the tabs take the space above it.
    constexpr float kLoadoutHeight = 190.0f;
    const float tabBottom = -half + kLoadoutHeight;
    // The three tabs get one size and centre because they replace each other in the same space.
    // The loadout row lies outside that space and stays in view whichever tab is open.
    const Vector2 tabSize{900.0f, tabTop - tabBottom};
    const Vector2 tabCentre{0.0f, (tabTop + tabBottom) * 0.5f};
    RectTransform* redeem = At("RedeemTab", root->transform(), tabCentre, tabSize);
    auto* redeemTab = redeem->gameObject()->AddComponent<orvane::ConfigureRedeemTab>();
    // The tabs receive pointers to templates and not finished cards; no row or card of the two
    // shop tabs is created in this function.
    redeemTab->RowPrefab = &StoreRowTemplate();
    redeemTab->ItemPrefab = &StoreRedeemEntryTemplate();
    RectTransform* upgrades = At("UpgradesTab", root->transform(), tabCentre, tabSize);
    auto* upgradeTab = upgrades->gameObject()->AddComponent<orvane::ConfigureUpgradeTab>();
    upgradeTab->RowPrefab = &StoreUpgradeRowTemplate();
    upgradeTab->ItemPrefab = &StoreUpgradeEntryTemplate();
    front->RedeemTab = redeem->gameObject();
    front->UpgradesTab = upgrades->gameObject();
    front->RidarudTab = BuildRidarudTab(root->transform(), tabCentre, tabSize);

    // The pop-up has to come before the loadout row, which needs it, but that would also draw it
    // beneath the row. Moving it to the last sibling position below puts it on top again.
    GameObject* selection = BuildPowerUpSelection(root->transform());
    BuildLevelStartSlots(root->transform(), {0.0f, -half + kLoadoutHeight * 0.5f}, selection);
    // The pop-up draws over the whole store.
    selection->transform()->SetSiblingIndex(root->transform()->childCount() - 1);

    // Redeem open first.
    front->DisableAllTabs();
    front->RedeemTab->SetActive(true);
    front->RedeemTabButton->transform()->Find("Active")->gameObject()->SetActive(true);
    front->RedeemTabButton->transform()->Find("Inactive")->gameObject()->SetActive(false);
    return store;
}

}  // namespace content::ui
