#pragma once
// The tween front: shortcuts for what the game animates and control by target
// and id. Every shortcut returns a Tween handle with the default ease
// (kDefaultEase), one loop, no delay, the frame update in game time, and the
// animated object as its target. A tween whose target is destroyed is killed
// before it touches the target again, without callbacks.
//
//   Tweens::Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//   Tweens::To(image, [image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; }, 1.0f, 0.2f);
//   Tweens::KillTarget(transform);

#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenData.h"
#include "engine/scene/Math.h"

namespace engine {

class AudioSource;
class Camera;
class Material;
class MeshRenderer;
class Object;
class SpriteRenderer;
class TextMesh;
class Transform;

template <class Getter>
using TweenValueOf = std::decay_t<std::invoke_result_t<Getter&>>;

class Tweens {
public:
    // ---- Transforms (the transform is the target) -------------------------
    static Tween Move(Transform* transform, const Vector3& end, float duration, bool snapping = false);
    static Tween MoveX(Transform* transform, float end, float duration, bool snapping = false);
    static Tween MoveY(Transform* transform, float end, float duration, bool snapping = false);
    static Tween MoveZ(Transform* transform, float end, float duration, bool snapping = false);
    static Tween LocalMove(Transform* transform, const Vector3& end, float duration, bool snapping = false);
    static Tween LocalMoveX(Transform* transform, float end, float duration, bool snapping = false);
    static Tween LocalMoveY(Transform* transform, float end, float duration, bool snapping = false);
    static Tween LocalMoveZ(Transform* transform, float end, float duration, bool snapping = false);
    // To Euler angles (degrees).
    static Tween Rotate(Transform* transform, const Vector3& endAngles, float duration,
                        RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(Transform* transform, const Vector3& endAngles, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween RotateQuaternion(Transform* transform, const Quaternion& end, float duration);
    static Tween LocalRotateQuaternion(Transform* transform, const Quaternion& end, float duration);
    // Local scale.
    static Tween Scale(Transform* transform, const Vector3& end, float duration);
    static Tween Scale(Transform* transform, float end, float duration);
    static Tween ScaleX(Transform* transform, float end, float duration);
    static Tween ScaleY(Transform* transform, float end, float duration);
    static Tween ScaleZ(Transform* transform, float end, float duration);

    // Punches (see ShakeCurve::Punch) of the local position, scale or Euler
    // angles; they end where they started.
    static Tween PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f, bool snapping = false);
    static Tween PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    // Shakes (see ShakeCurve::Shake) with `vibrato` shake points per second
    // and `randomness` in degrees; they end where they started.
    static Tween ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tween ShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static Tween ShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);

    // Along a path through world (Path) or local (LocalPath) points, at
    // constant speed; the path begins at the transform's position when that
    // is not the first point. Position only: the transform is never turned.
    static Tween Path(Transform* transform, std::vector<Vector3> points, float duration,
                      PathType type = PathType::CatmullRom, int resolution = 10);
    static Tween LocalPath(Transform* transform, std::vector<Vector3> points, float duration,
                           PathType type = PathType::CatmullRom, int resolution = 10);

    // ---- Any value: float, int, Vector2, Vector3 or Color ---------------
    // The getter's return type picks the kind. `target` (may be null) is what
    // kill and pause by target match, and what must stay alive.
    template <class Getter, class Setter>
    static Tween To(Object* target, Getter getter, Setter setter, std::type_identity_t<TweenValueOf<Getter>> end,
                    float duration) {
        using T = TweenValueOf<Getter>;
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                          std::is_same_v<T, Vector3> || std::is_same_v<T, engine::Color>,
                      "Tweens::To animates float, int, Vector2, Vector3 or Color");
        return ToValue(
            target,
            detail::TypedAccessor<T>{std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter))},
            end, duration);
    }
    template <class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, std::type_identity_t<TweenValueOf<Getter>> end, float duration) {
        return To(nullptr, std::move(getter), std::move(setter), end, duration);
    }

    // Punch and shake of any float, Vector2 or Vector3 value (a UI rectangle's
    // anchored position, say); the offsets are those of the transform forms.
    template <class Getter, class Setter>
    static Tween Punch(Object* target, Getter getter, Setter setter, const Vector3& punch, float duration,
                       int vibrato = 10, float elasticity = 1.0f) {
        return PunchValue(target, OffsetAccessor(std::move(getter), std::move(setter)), punch, duration, vibrato,
                          elasticity);
    }
    template <class Getter, class Setter>
    static Tween Shake(Object* target, Getter getter, Setter setter, float duration, const Vector3& strength,
                       int vibrato = 10, float randomness = 90.0f, bool fadeOut = true) {
        return ShakeValue(target, OffsetAccessor(std::move(getter), std::move(setter)), duration, strength, vibrato,
                          randomness, fadeOut);
    }

    // ---- Renderers, materials, cameras, audio ---------------------------
    static Tween ColorTo(SpriteRenderer* renderer, const engine::Color& end, float duration);
    static Tween Fade(SpriteRenderer* renderer, float endAlpha, float duration);
    static Tween ColorTo(MeshRenderer* renderer, const engine::Color& end, float duration);
    static Tween Fade(MeshRenderer* renderer, float endAlpha, float duration);
    static Tween ColorTo(TextMesh* text, const engine::Color& end, float duration);
    static Tween Fade(TextMesh* text, float endAlpha, float duration);
    // "_Color", or a named colour property.
    static Tween ColorTo(Material* material, const engine::Color& end, float duration);
    static Tween ColorTo(Material* material, std::string_view property, const engine::Color& end, float duration);
    static Tween Fade(Material* material, float endAlpha, float duration);
    static Tween OrthoSize(Camera* camera, float end, float duration);
    static Tween Volume(AudioSource* source, float end, float duration);
    static Tween Pitch(AudioSource* source, float end, float duration);

    // ---- Sequences --------------------------------------------------------
    static engine::Sequence CreateSequence();

    // ---- Control of root tweens (a sequence counts when any tween in it
    // matches); each returns how many tweens it reached -------------------
    // Kills leave values where they stand unless `complete`.
    static int KillTarget(const Object* target, bool complete = false);
    static int KillId(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    static int CompleteTarget(const Object* target);
    static int CompleteId(std::string_view id);
    static int PauseTarget(const Object* target);
    static int PlayTarget(const Object* target);
    static int PauseId(std::string_view id);
    static int PlayId(std::string_view id);
    static bool IsTweening(const Object* target, bool onlyPlaying = false);
    static bool IsTweeningId(std::string_view id, bool onlyPlaying = false);
    static int ActiveCount();

private:
    template <class Getter, class Setter>
    static detail::Accessor OffsetAccessor(Getter getter, Setter setter) {
        using T = TweenValueOf<Getter>;
        static_assert(std::is_same_v<T, float> || std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3>,
                      "Tweens::Punch and Tweens::Shake move float, Vector2 or Vector3 values");
        return detail::TypedAccessor<T>{std::function<T()>(std::move(getter)),
                                        std::function<void(T)>(std::move(setter))};
    }
    static Tween PunchValue(Object* target, detail::Accessor access, const Vector3& punch, float duration, int vibrato,
                            float elasticity);
    static Tween ShakeValue(Object* target, detail::Accessor access, float duration, const Vector3& strength,
                            int vibrato, float randomness, bool fadeOut);
    static Tween ToValue(Object* target, detail::FloatAccessor access, float end, float duration);
    static Tween ToValue(Object* target, detail::IntAccessor access, int end, float duration);
    static Tween ToValue(Object* target, detail::Vector2Accessor access, const Vector2& end, float duration);
    static Tween ToValue(Object* target, detail::Vector3Accessor access, const Vector3& end, float duration);
    static Tween ToValue(Object* target, detail::ColorAccessor access, const engine::Color& end, float duration);
};

}  // namespace engine
