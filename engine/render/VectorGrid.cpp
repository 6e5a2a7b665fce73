/*
 * Simulates a sheet of points joined by springs and draws it as glowing rows and columns. Forces
 * push points and tint them, fixed time steps then let the offsets spread and settle, and drawing
 * joins the displaced points with polylines. A resting flag links these parts: a force clears it,
 * and the springs set it again once motion dies down, so a still grid costs no spring work. The
 * points are built on waking, or earlier if a force, reset or frame comes first.
 */
#include "engine/render/VectorGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
constexpr float kStep = 1.0f / 60.0f;
// Caps the simulated time per frame at 4/60 of a second, so a slow frame cannot demand ever more
// steps.
constexpr int kMaxSteps = 4;
constexpr float kImpulse = 3.0f;  // velocity given per unit of force at the centre
constexpr int kMaxPoints = 40000;
}  // namespace

VectorGrid::VectorGrid() : Renderer(Material::DefaultAdditive()) { simulates_ = true; }

void VectorGrid::Awake() {
    // Content may have reset (and lit) the grid before it woke; keep that.
    if (points_.empty() || builtSize_ != size || builtSpacing_ != spacing) Build();
}

void VectorGrid::Build() {
    const Vector2 s = glm::max(size, Vector2(0.01f));
    const Vector2 sp = glm::max(spacing, Vector2(0.01f));
    // One more point than there are gaps: size 10 at spacing 0.5 gives 21 columns. The minimum of
    // two leaves at least one segment to draw.
    columns_ = std::max(2, static_cast<int>(std::floor(s.x / sp.x)) + 1);
    rows_ = std::max(2, static_cast<int>(std::floor(s.y / sp.y)) + 1);
    // A guard against a layout that would take the machine down.
    while (columns_ * rows_ > kMaxPoints) {
        // Both counts are halved together, so 400 x 400 becomes 200 x 200, which is exactly the
        // limit and ends the loop.
        columns_ = std::max(2, columns_ / 2);
        rows_ = std::max(2, rows_ / 2);
    }
    // Taken from the final counts, so the grid stays centred on the object: 21 columns at 0.5 run
    // from -5 to 5.
    const Vector2 origin = -Vector2((columns_ - 1) * sp.x, (rows_ - 1) * sp.y) * 0.5f;
    points_.assign(static_cast<std::size_t>(columns_ * rows_), Point{});
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            Point& p = points_[static_cast<std::size_t>(Index(c, r))];
            p.rest = origin + Vector2(c * sp.x, r * sp.y);
            p.color = spawnColor_;
        }
    // Remembered so that waking and resetting can tell whether the layout has changed and needs
    // new points.
    builtSize_ = size;
    builtSpacing_ = spacing;
    resting_ = true;
    accumulator_ = 0.0f;
}

void VectorGrid::ResetGrid() {
    if (points_.empty() || builtSize_ != size || builtSpacing_ != spacing) {
        Build();
        return;
    }
    for (Point& p : points_) {
        p.offset = p.velocity = Vector2(0.0f);
        p.color = spawnColor_;
    }
    resting_ = true;
}

void VectorGrid::AddForce(const Vector3& position, float force, float radius, const Color& color, bool tint,
                          bool affectAlpha, bool overrideColor) {
    if (points_.empty()) Build();
    if (radius <= 0.0f) return;
    const Vector3 local3 = transform()->InverseTransformPoint(position);
    const Vector2 centre(local3.x, local3.y);
    const Vector3 scale = transform()->lossyScale();
    // Distances below are measured in local space, so the world radius is converted: radius 2 on
    // an object scaled by 4 becomes 0.5. The floor avoids dividing by zero.
    const float localRadius = radius / std::max(std::fabs(scale.x), 1e-4f);
    for (Point& p : points_) {
        const Vector2 d = p.rest + p.offset - centre;
        const float dist = glm::length(d);
        if (dist >= localRadius) continue;
        // Falls linearly from 1 at the centre to 0 at the rim. With local radius 2 and distance
        // 0.5 it is 0.75, so a force of 4 adds a speed of 4 x 0.75 x 3 = 9. A negative force pulls
        // inwards.
        const float falloff = 1.0f - dist / localRadius;
        if (force != 0.0f) {
            // A point right at the centre has no way to go.
            const Vector2 dir = dist > 1e-4f ? d / dist : Vector2(0.0f);
            p.velocity += dir * (force * falloff * kImpulse);
            // Only a real force wakes the springs; a call with zero force can still tint the
            // points.
            resting_ = false;
        }
        if (!tint) continue;
        Color target = color;
        if (!affectAlpha) target.a = p.color.a;
        // Overriding sets the full colour anywhere inside the radius, while blending weakens
        // towards the rim.
        p.color = overrideColor ? target : Color::Lerp(p.color, target, falloff);
    }
}

// Runs in two passes. The first updates velocities from offsets that nobody has moved yet, the
// second moves the points; merging them would make the result depend on the order in which points
// are visited.
void VectorGrid::StepSprings(float h) {
    float motion = 0.0f;
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c) {
            Point& p = points_[static_cast<std::size_t>(Index(c, r))];
            // The border is pinned; inner points follow their neighbours and their rest place.
            if (r == 0 || c == 0 || r == rows_ - 1 || c == columns_ - 1) {
                p.offset = p.velocity = Vector2(0.0f);
                continue;
            }
            const Vector2 neighbours = points_[static_cast<std::size_t>(Index(c - 1, r))].offset +
                                       points_[static_cast<std::size_t>(Index(c + 1, r))].offset +
                                       points_[static_cast<std::size_t>(Index(c, r - 1))].offset +
                                       points_[static_cast<std::size_t>(Index(c, r + 1))].offset;
            // The first term pulls a point towards the average of its four neighbours and vanishes
            // when they share its offset. The second pulls it home, and the third slows it down.
            const Vector2 accel = (neighbours - p.offset * 4.0f) * stiffness - p.offset * anchorStiffness - p.velocity * damping;
            p.velocity += accel * h;
        }
    for (Point& p : points_) {
        p.offset += p.velocity * h;
        const float len = glm::length(p.offset);
        if (len > maxDisplacement) p.offset *= maxDisplacement / len;
        motion = std::max(motion, std::fabs(p.offset.x) + std::fabs(p.offset.y) + std::fabs(p.velocity.x) + std::fabs(p.velocity.y));
    }
    // Motion is the largest offset plus speed found at any point, so the grid snaps to rest only
    // when every point is nearly still and nearly home.
    if (motion < 1e-4f) {
        for (Point& p : points_) p.offset = p.velocity = Vector2(0.0f);
        resting_ = true;
    }
}

void VectorGrid::AdvanceFrame(float gameDelta, float realDelta) {
    if (points_.empty()) Build();
    const float dt = useUnscaledTime ? realDelta : gameDelta;
    if (dt <= 0.0f) return;
    if (tintFadePerSecond > 0.0f) {
        const float k = Mathf::Clamp01(tintFadePerSecond * dt);
        // Fading comes before the resting check because a grid that has stopped moving may still
        // be lit.
        for (Point& p : points_) p.color = Color::Lerp(p.color, spawnColor_, k);
    }
    if (resting_) return;
    accumulator_ = std::min(accumulator_ + dt, kStep * kMaxSteps);
    // Time short of a full step stays in the accumulator for the next frame, which keeps the
    // motion independent of the frame rate until the cap is reached.
    while (accumulator_ >= kStep && !resting_) {
        accumulator_ -= kStep;
        StepSprings(kStep);
    }
}

Vector2 VectorGrid::PointOffset(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return Vector2(0.0f);
    return points_[static_cast<std::size_t>(Index(column, row))].offset;
}

Color VectorGrid::PointColor(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return Color::Clear();
    return points_[static_cast<std::size_t>(Index(column, row))].color;
}

Vector3 VectorGrid::PointWorldPosition(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return transform()->position();
    const Point& p = points_[static_cast<std::size_t>(Index(column, row))];
    return transform()->TransformPoint(Vector3(p.rest + p.offset, 0.0f));
}

Bounds VectorGrid::bounds() const {
    // The margin covers the furthest a point may be pushed from its rest place, so the bounds need
    // not follow the simulation.
    const Vector2 half = Vector2((columns_ - 1) * spacing.x, (rows_ - 1) * spacing.y) * 0.5f + Vector2(maxDisplacement);
    Bounds b(transform()->position(), Vector3(0.0f));
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) b.Encapsulate(transform()->TransformPoint(Vector3(half.x * sx, half.y * sy, 0.0f)));
    return b;
}

Color VectorGrid::AverageColor(const Sprite& picture) {
    if (averagedTexture_ == &picture) return averageColor_;
    // Alpha-weighted, then brought up so the brightest channel is full.
    double r = 0, g = 0, b = 0, a = 0;
    const auto& px = picture.pixels();
    for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
        const double w = px[i + 3];
        r += px[i] * w;
        g += px[i + 1] * w;
        b += px[i + 2] * w;
        a += w;
    }
    Color c = Color::White();
    const double top = std::max({r, g, b});
    // Dividing by the largest sum cancels the alpha weighting: sums in the ratio 200:100:50 become
    // 1, 0.5 and 0.25. A fully transparent or black picture gives white, which leaves the tint
    // unchanged.
    if (a > 0 && top > 0) c = Color(static_cast<float>(r / top), static_cast<float>(g / top), static_cast<float>(b / top), 1.0f);
    averagedTexture_ = &picture;
    averageColor_ = c;
    return c;
}

void VectorGrid::Draw(Painter& painter) {
    if (points_.empty()) return;
    const Material* m = sharedMaterial();
    Sprite* texture = lineTexture ? lineTexture : SpriteLibrary::LineTexture();
    SDL_Texture* tex = texture ? texture->Texture(painter.renderer()) : nullptr;
    const BlendMode blend = m ? m->blendMode : BlendMode::Additive;
    Color tint = m ? m->Tint() : Color::White();
    if (const Sprite* picture = m ? m->mainTexture() : nullptr) tint = tint * AverageColor(*picture);
    const int every = std::max(thickLineEvery, 1);
    auto line = [&](bool alongRow, int index) {
        const bool thick = index % every == 0;
        const int n = alongRow ? columns_ : rows_;
        lineScratch_.clear();
        widthScratch_.clear();
        colorScratch_.clear();
        bool visible = false;
        for (int i = 0; i < n; ++i) {
            const int c = alongRow ? i : index, r = alongRow ? index : i;
            const Point& p = points_[static_cast<std::size_t>(Index(c, r))];
            Color col = p.color * tint;
            if (!thick) col.a *= thinLineAlpha;
            visible = visible || col.a > 0.003f;
            lineScratch_.push_back(transform()->TransformPoint(Vector3(p.rest + p.offset, 0.0f)));
            widthScratch_.push_back(thick ? thickLineWidth : lineWidth);
            colorScratch_.push_back(col);
        }
        // A line is skipped only if none of its points has noticeable alpha, so one lit point is
        // enough to draw it whole.
        if (visible) painter.Polyline(tex, blend, lineScratch_, widthScratch_, colorScratch_);
    };
    for (int r = 0; r < rows_; ++r) line(true, r);
    for (int c = 0; c < columns_; ++c) line(false, c);
}

}  // namespace engine
