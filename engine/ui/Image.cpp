/*
 * Builds the mesh of an image. Populate fits the rectangle to the active sprite, takes a polygon
 * in the unit square, and maps it to positions and texture coordinates for a single fan. Partial
 * fills come from FillShape, which hands the radial ones to Sweep as a centre, a start angle and a
 * signed sweep in degrees. The three point lists are refilled on each Populate.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Where a ray from `c` (inside the unit square) leaves it.
Vector2 Exit(Vector2 c, float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    // Each side the ray heads towards offers a distance, and the nearest wins. Components close to
    // zero are skipped, as dividing by them would blow up. From (0.5, 0.5) at 45 degrees both
    // distances are about 0.707, which reaches the corner (1, 1).
    float t = 1e9f;
    if (d.x > 1e-7f) t = std::min(t, (1.0f - c.x) / d.x);
    if (d.x < -1e-7f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-7f) t = std::min(t, (1.0f - c.y) / d.y);
    if (d.y < -1e-7f) t = std::min(t, -c.y / d.y);
    return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

// The part of the unit square swept from `startDeg` by `sweepDeg` (negative
// clockwise) about `c`: the centre, the edge point at the start, every corner
// passed on the way and the edge point at the end.
void Sweep(Vector2 c, float startDeg, float sweepDeg, std::vector<Vector2>& out) {
    const float start = startDeg * Mathf::Deg2Rad;
    const float sweep = sweepDeg * Mathf::Deg2Rad;
    // The centre has to stay first, since the fan is drawn from it. Past half a turn the shape is
    // no longer convex, and a fan from another point could cover the unfilled part.
    out.push_back(c);
    out.push_back(Exit(c, start));
    struct Passed {
        float progress;
        Vector2 corner;
    };
    Passed passed[4];
    int count = 0;
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& k : corners) {
        const Vector2 d = k - c;
        if (glm::length(d) < 1e-6f) continue;  // the centre itself
        // How far round the sweep the corner lies, 0..2π in the sweep's direction.
        float a = std::atan2(d.y, d.x) - start;
        // Turning the sign for clockwise sweeps makes progress grow along the sweep in both
        // directions.
        if (sweep < 0.0f) a = -a;
        a = std::fmod(a, 2.0f * Mathf::PI);
        if (a < 0.0f) a += 2.0f * Mathf::PI;
        // Corners at the very start or end are left out because Exit already supplies those
        // points. A clockwise half sweep from the bottom passes (0, 0) at 45 degrees and (0, 1) at
        // 135, which outlines the left half.
        if (a > 1e-6f && a < std::fabs(sweep) - 1e-6f) passed[count++] = {a, k};
    }
    // At most four: an insertion sort.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && passed[j].progress < passed[j - 1].progress; --j) std::swap(passed[j], passed[j - 1]);
    for (int i = 0; i < count; ++i) out.push_back(passed[i].corner);
    out.push_back(Exit(c, start + sweep));
}

}  // namespace

void Image::FillShape(FillMethod method, int origin, bool clockwise, float amount, std::vector<Vector2>& out) {
    out.clear();
    const float f = Mathf::Clamp01(amount);
    // The list is already cleared, so a zero fill leaves it empty and Populate adds no geometry.
    if (f <= 0.0f) return;
    origin = Mathf::Clamp(origin, 0, 3);
    switch (method) {
        case FillMethod::Horizontal: {
            // From the right, an amount of 0.25 covers x from 0.75 to 1.
            const float x0 = origin == static_cast<int>(OriginHorizontal::Left) ? 0.0f : 1.0f - f;
            out = {{x0, 0.0f}, {x0 + f, 0.0f}, {x0 + f, 1.0f}, {x0, 1.0f}};
            return;
        }
        case FillMethod::Vertical: {
            const float y0 = origin == static_cast<int>(OriginVertical::Bottom) ? 0.0f : 1.0f - f;
            out = {{0.0f, y0}, {1.0f, y0}, {1.0f, y0 + f}, {0.0f, y0 + f}};
            return;
        }
        case FillMethod::Radial90: {
            static const Vector2 centres[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // Angles run counter-clockwise from the right. The bottom left corner starts at 90,
            // pointing up, and each further origin turns a quarter clockwise. A counter-clockwise
            // fill starts 90 degrees lower, so both directions cover the same quadrant from
            // opposite edges.
            const float clockwiseStart = 90.0f - 90.0f * static_cast<float>(origin);
            const float start = clockwise ? clockwiseStart : clockwiseStart - 90.0f;
            Sweep(centres[origin], start, (clockwise ? -90.0f : 90.0f) * f, out);
            return;
        }
        case FillMethod::Radial180: {
            static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            // The same scheme over half a turn: from the bottom edge, a clockwise fill starts at
            // 180, pointing left, and passes over the top to 0.
            const float clockwiseStart = 180.0f - 90.0f * static_cast<float>(origin);
            const float start = clockwise ? clockwiseStart : clockwiseStart - 180.0f;
            Sweep(centres[origin], start, (clockwise ? -180.0f : 180.0f) * f, out);
            return;
        }
        case FillMethod::Radial360: {
            // Origin 0 starts at -90, straight down; each next one turns a quarter
            // counter-clockwise, giving right, top and left. The direction of the fill does not
            // move the start.
            const float start = -90.0f + 90.0f * static_cast<float>(origin);
            Sweep({0.5f, 0.5f}, start, (clockwise ? -360.0f : 360.0f) * f, out);
            return;
        }
    }
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    if (!s) return;
    // A sprite 200 pixels wide at 50 pixels per unit gets a scale of 2 and becomes 400 units wide.
    // The lower bound prevents a division by zero.
    const float scale = 100.0f / std::max(s->pixelsPerUnit(), 1e-3f);
    RectTransform* rt = rectTransform();
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, static_cast<float>(s->width()) * scale);
    rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, static_cast<float>(s->height()) * scale);
}

void Image::Populate(UiMesh& mesh, const Rect& rect, float) {
    mesh.sprite = activeSprite();
    Rect r = rect;
    if (preserveAspect_ && mesh.sprite && mesh.sprite->width() > 0 && mesh.sprite->height() > 0) {
        // Shrink one side, keeping the rectangle's centre.
        const float aspect = static_cast<float>(mesh.sprite->width()) / static_cast<float>(mesh.sprite->height());
        // A square sprite in a 400 x 100 rectangle is cut to a width of 100, and x moves right by
        // 150.
        if (r.width > r.height * aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * 0.5f;
            r.width = w;
        } else if (aspect > 0.0f) {
            const float h = r.width / aspect;
            r.y += (r.height - h) * 0.5f;
            r.height = h;
        }
    }
    const Color color = DrawColor();

    if (type_ == ImageType::Simple) {
        shape_ = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    } else {
        FillShape(fillMethod_, fillOrigin_, fillClockwise_, fillAmount_, shape_);
    }
    // An empty fill ends here, with the mesh's sprite already set.
    if (shape_.size() < 3) return;
    points_.clear();
    uv_.clear();
    for (const Vector2& p : shape_) {
        points_.push_back({r.x + p.x * r.width, r.y + p.y * r.height});
        uv_.push_back({p.x, 1.0f - p.y});  // textures run from the top
    }
    mesh.AddFan(points_, uv_, color);
}

}  // namespace engine
