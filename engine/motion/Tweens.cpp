/*
 * Turns one-line requests such as moving a transform or fading a sprite into running tweens. A
 * shortcut pairs a getter and a setter for the property, packs the end value into a Vector4 and
 * hands both to Make, which creates the tween in the manager, fills in its details and launches
 * it. The renderer, material, camera and audio shortcuts check their target here and then go
 * through To. The functions at the end forward to the current manager and hold no state of their
 * own. Without a manager, creation gives an empty handle and the control calls give 0 or false.
 */
#include "engine/motion/Tweens.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/motion/ShakeCurve.h"
#include "engine/motion/TweenManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

using detail::TweenData;
using detail::TweenMotion;

namespace {

// The manager for a new tween on `target`, or null with a log line.
TweenManager* ManagerFor(const char* shortcut, const void* target) {
    // The target is checked before Current is asked, so a null target is logged and ends here
    // without touching the manager. Taking a void pointer lets one check serve transforms,
    // renderers, materials and the other target types.
    if (!target) {
        Log::Error(std::string("Tweens::") + shortcut + ": there is nothing to tween");
        return nullptr;
    }
    TweenManager* manager = TweenManager::Current();
    if (!manager) Log::Error(std::string("Tweens::") + shortcut + ": no runtime is running");
    return manager;
}

// End values of different types travel in one Vector4, so CreateTweener needs a single signature.
// Components the type lacks are zero: a float 5 becomes (5, 0, 0, 0). Colours go in r, g, b, a
// order and quaternions in x, y, z, w order.
Vector4 Pack(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
Vector4 Pack(const Vector2& v) { return {v.x, v.y, 0.0f, 0.0f}; }
Vector4 Pack(const Vector3& v) { return {v.x, v.y, v.z, 0.0f}; }
Vector4 Pack(const Color& c) { return {c.r, c.g, c.b, c.a}; }
Vector4 Pack(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }

// Creates, lets `configure` fill in the details, then launches (a zero-length
// tween writes its end value here).
template <class Configure>
Tween Make(TweenManager& manager, Object* target, detail::Accessor access, TweenMotion motion, const Vector4& given,
           float duration, Configure configure) {
    // The order of the three steps matters. Launch writes the end value of a zero-length tween at
    // once, so flags such as snapping or relative must already be in the slot by then; set
    // afterwards, they would come too late for that write.
    Tween tween = manager.CreateTweener(target, std::move(access), motion, given, duration);
    // Find gives null once a tween has ended, in which case there is no slot to configure and the
    // step is skipped.
    if (TweenData* d = manager.Find(tween)) configure(*d);
    manager.Launch(tween);
    return tween;
}

// A bool as last argument fits this overload and the template above equally well, and the language
// then prefers the non-template. An int would match the template more closely and fail to compile
// there, so pass a real bool.
Tween Make(TweenManager& manager, Object* target, detail::Accessor access, TweenMotion motion, const Vector4& given,
           float duration, bool snapping = false) {
    return Make(manager, target, std::move(access), motion, given, duration,
                [snapping](TweenData& d) { d.snapping = snapping; });
}

// ---- Transform accessors (a raw pointer is safe: the tween checks its target first)

detail::Vector3Accessor WorldPosition(Transform* t) {
    // The braces hold the getter first and the setter second, as in the accessors below. Both
    // lambdas read or write the transform when they are called, not when the accessor is built.
    return {[t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }};
}
detail::Vector3Accessor LocalPosition(Transform* t) {
    return {[t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }};
}
// Here axis is 0 for x, 1 for y and 2 for z.
detail::FloatAccessor WorldAxis(Transform* t, int axis) {
    return {[t, axis] { return t->position()[axis]; },
            [t, axis](float v) {
                // The position is read afresh on each write and one component replaced, so tweens
                // on other axes of the same transform can run alongside. With the position at (1,
                // 2, 3), axis 1 and v 5, the result is (1, 5, 3). A cached position would undo
                // what the other tweens wrote.
                Vector3 p = t->position();
                p[axis] = v;
                t->SetPosition(p);
            }};
}
// Works like WorldAxis, but in the parent's space, so the tween keeps its meaning while the parent
// moves.
detail::FloatAccessor LocalAxis(Transform* t, int axis) {
    return {[t, axis] { return t->localPosition()[axis]; },
            [t, axis](float v) {
                Vector3 p = t->localPosition();
                p[axis] = v;
                t->SetLocalPosition(p);
            }};
}
detail::Vector3Accessor LocalScale(Transform* t) {
    return {[t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }};
}
// As with the position axes, the setter rereads the scale so that ScaleX and ScaleY can run
// together on one transform.
detail::FloatAccessor ScaleAxis(Transform* t, int axis) {
    return {[t, axis] { return t->localScale()[axis]; },
            [t, axis](float v) {
                Vector3 s = t->localScale();
                s[axis] = v;
                t->SetLocalScale(s);
            }};
}
// Angles are read, but a quaternion is written, and that holds no count of turns: 370 and 10
// degrees about one axis give the same orientation. Progress through a long spin therefore can't
// be recovered from the transform and has to come from the tween.
detail::Vector3Accessor WorldEuler(Transform* t) {
    return {[t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetRotation(QuaternionEuler(e.x, e.y, e.z)); }};
}
detail::Vector3Accessor LocalEuler(Transform* t) {
    return {[t] { return t->localEulerAngles(); },
            [t](Vector3 e) { t->SetLocalRotation(QuaternionEuler(e.x, e.y, e.z)); }};
}
// Reads and writes the orientation directly, with no detour through angles; the Slerp tweens use
// this and its local twin.
detail::QuaternionAccessor WorldQuaternion(Transform* t) {
    return {[t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }};
}
detail::QuaternionAccessor LocalQuaternion(Transform* t) {
    return {[t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }};
}

// The name is that of the public shortcut, so that a log line points to the call the user made.
Tween MoveAxis(const char* name, Transform* t, int axis, bool local, float end, float duration, bool snapping) {
    TweenManager* m = ManagerFor(name, t);
    if (!m) return {};
    return Make(*m, t, local ? LocalAxis(t, axis) : WorldAxis(t, axis), TweenMotion::Value, Pack(end), duration,
                snapping);
}

Tween RotateEuler(const char* name, Transform* t, bool local, const Vector3& end, float duration, RotateMode mode) {
    TweenManager* m = ManagerFor(name, t);
    if (!m) return {};
    // Three modes map to two motions. FastBeyond360 and Add both take the angles literally, and
    // the relative flag set below tells them apart: Add with 90 on an axis now at 30 heads for
    // 120, while FastBeyond360 with 90 heads for 90.
    const TweenMotion motion = mode == RotateMode::Fast ? TweenMotion::EulerFast : TweenMotion::EulerLiteral;
    return Make(*m, t, local ? LocalEuler(t) : WorldEuler(t), motion, Pack(end), duration,
                [mode](TweenData& d) { d.relative = mode == RotateMode::Add; });
}

// A punch has no end value, so zeros are passed as the given value and the push itself goes into
// strength. The lambda may capture by reference because Make runs it before returning.
Tween PunchWith(TweenManager& m, Object* target, detail::Accessor access, const Vector3& punch, float duration,
                int vibrato, float elasticity, bool snapping) {
    return Make(m, target, std::move(access), TweenMotion::Punch, Vector4(0.0f), duration, [&](TweenData& d) {
        d.strength = punch;
        d.vibrato = vibrato;
        // Elasticity is held to the range 0 to 1, so 1.5 is stored as 1 and -0.2 as 0.
        d.elasticity = Mathf::Clamp01(elasticity);
        d.snapping = snapping;
    });
}

Tween ShakeWith(TweenManager& m, Object* target, detail::Accessor access, float duration, const Vector3& strength,
                int vibrato, float randomness, bool snapping, bool fadeOut) {
    return Make(m, target, std::move(access), TweenMotion::Shake, Vector4(0.0f), duration, [&](TweenData& d) {
        d.strength = strength;
        // The number of shakes is worked out once from duration and vibrato and stored in the
        // slot. Code that changes the duration later would have to work it out again.
        d.shakes = ShakeCurve::ShakeCount(duration, static_cast<float>(vibrato));
        // For a shake, the elasticity field carries the randomness instead. It is stored as given,
        // without the clamp that a punch applies, so code reading this field must look at the
        // motion first.
        d.elasticity = randomness;
        d.fadeOut = fadeOut;
        d.snapping = snapping;
        // Shakes have their own randomness so that they never shift the
        // game's random sequence.
        d.seed = d.serial * 0x9E3779B97F4A7C15ull;
    });
}

// Adds the target and runtime checks that PunchWith leaves to its callers. PunchValue skips this
// step and calls PunchWith directly.
Tween PunchOf(const char* name, Transform* t, detail::Accessor access, const Vector3& punch, float duration,
              int vibrato, float elasticity, bool snapping) {
    TweenManager* m = ManagerFor(name, t);
    if (!m) return {};
    return PunchWith(*m, t, std::move(access), punch, duration, vibrato, elasticity, snapping);
}

// The checked entry to ShakeWith for transforms, in the same way as PunchOf for punches.
Tween ShakeOf(const char* name, Transform* t, detail::Accessor access, float duration, const Vector3& strength,
              int vibrato, float randomness, bool snapping, bool fadeOut) {
    TweenManager* m = ManagerFor(name, t);
    if (!m) return {};
    return ShakeWith(*m, t, std::move(access), duration, strength, vibrato, randomness, snapping, fadeOut);
}

Tween PathOf(const char* name, Transform* t, detail::Vector3Accessor access, std::vector<Vector3> points,
             float duration, PathType type, int resolution) {
    TweenManager* m = ManagerFor(name, t);
    if (!m) return {};
    return Make(*m, t, std::move(access), TweenMotion::Path, Vector4(0.0f), duration, [&](TweenData& d) {
        // The points arrived by value, so this function owns them and can move them into the slot
        // without copying. After this line the local vector must not be read.
        d.pathPoints = std::move(points);
        d.pathType = type;
        d.pathResolution = resolution;
    });
}

}  // namespace

// ---- Transforms ------------------------------------------------------------

Tween Tweens::Move(Transform* t, const Vector3& end, float duration, bool snapping) {
    TweenManager* m = ManagerFor("Move", t);
    if (!m) return {};
    return Make(*m, t, WorldPosition(t), TweenMotion::Value, Pack(end), duration, snapping);
}
// The single-axis moves differ just in the axis number and in the flag that picks local (true) or
// world (false) space.
Tween Tweens::MoveX(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis("MoveX", t, 0, false, end, duration, snapping);
}
Tween Tweens::MoveY(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis("MoveY", t, 1, false, end, duration, snapping);
}
Tween Tweens::MoveZ(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis("MoveZ", t, 2, false, end, duration, snapping);
}
Tween Tweens::LocalMove(Transform* t, const Vector3& end, float duration, bool snapping) {
    TweenManager* m = ManagerFor("LocalMove", t);
    if (!m) return {};
    return Make(*m, t, LocalPosition(t), TweenMotion::Value, Pack(end), duration, snapping);
}
Tween Tweens::LocalMoveX(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis("LocalMoveX", t, 0, true, end, duration, snapping);
}
Tween Tweens::LocalMoveY(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis("LocalMoveY", t, 1, true, end, duration, snapping);
}
Tween Tweens::LocalMoveZ(Transform* t, float end, float duration, bool snapping) {
    return MoveAxis("LocalMoveZ", t, 2, true, end, duration, snapping);
}

Tween Tweens::Rotate(Transform* t, const Vector3& endAngles, float duration, RotateMode mode) {
    return RotateEuler("Rotate", t, false, endAngles, duration, mode);
}
Tween Tweens::LocalRotate(Transform* t, const Vector3& endAngles, float duration, RotateMode mode) {
    return RotateEuler("LocalRotate", t, true, endAngles, duration, mode);
}
// Tweens the orientation as a whole rather than three separate angles. A quaternion can't express
// more than one turn, so a spin past 360 degrees needs Rotate with FastBeyond360 or Add.
Tween Tweens::RotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    TweenManager* m = ManagerFor("RotateQuaternion", t);
    if (!m) return {};
    return Make(*m, t, WorldQuaternion(t), TweenMotion::Slerp, Pack(end), duration);
}
Tween Tweens::LocalRotateQuaternion(Transform* t, const Quaternion& end, float duration) {
    TweenManager* m = ManagerFor("LocalRotateQuaternion", t);
    if (!m) return {};
    return Make(*m, t, LocalQuaternion(t), TweenMotion::Slerp, Pack(end), duration);
}

Tween Tweens::Scale(Transform* t, const Vector3& end, float duration) {
    TweenManager* m = ManagerFor("Scale", t);
    if (!m) return {};
    return Make(*m, t, LocalScale(t), TweenMotion::Value, Pack(end), duration);
}
// Spreads one number over the three axes, so 2 becomes (2, 2, 2). A null transform is caught and
// logged in the overload this calls.
Tween Tweens::Scale(Transform* t, float end, float duration) { return Scale(t, Vector3(end), duration); }
Tween Tweens::ScaleX(Transform* t, float end, float duration) {
    TweenManager* m = ManagerFor("ScaleX", t);
    if (!m) return {};
    return Make(*m, t, ScaleAxis(t, 0), TweenMotion::Value, Pack(end), duration);
}
Tween Tweens::ScaleY(Transform* t, float end, float duration) {
    TweenManager* m = ManagerFor("ScaleY", t);
    if (!m) return {};
    return Make(*m, t, ScaleAxis(t, 1), TweenMotion::Value, Pack(end), duration);
}
Tween Tweens::ScaleZ(Transform* t, float end, float duration) {
    TweenManager* m = ManagerFor("ScaleZ", t);
    if (!m) return {};
    return Make(*m, t, ScaleAxis(t, 2), TweenMotion::Value, Pack(end), duration);
}

Tween Tweens::PunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity,
                            bool snapping) {
    // The accessor is an argument, so it is built before PunchOf can check the transform. For a
    // null one an empty accessor is passed, and PunchOf logs and returns without using it. Naming
    // Accessor in both branches gives the conditional a single type. The other punches and the
    // shakes do the same.
    return PunchOf("PunchPosition", t, t ? detail::Accessor(LocalPosition(t)) : detail::Accessor{}, punch, duration,
                   vibrato, elasticity, snapping);
}
Tween Tweens::PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return PunchOf("PunchScale", t, t ? detail::Accessor(LocalScale(t)) : detail::Accessor{}, punch, duration, vibrato,
                   elasticity, false);
}
// The punch is in Euler angles and acts on the local rotation, so a turning parent does not
// disturb it.
Tween Tweens::PunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return PunchOf("PunchRotation", t, t ? detail::Accessor(LocalEuler(t)) : detail::Accessor{}, punch, duration,
                   vibrato, elasticity, false);
}

Tween Tweens::ShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return ShakeOf("ShakePosition", t, t ? detail::Accessor(LocalPosition(t)) : detail::Accessor{}, duration, strength,
                   vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    // A single strength applies to x and y, and z gets none: 0.5 becomes (0.5, 0.5, 0). Use the
    // Vector3 overload to shake in depth.
    return ShakePosition(t, duration, Vector3(strength, strength, 0.0f), vibrato, randomness, snapping, fadeOut);
}
Tween Tweens::ShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakeOf("ShakeRotation", t, t ? detail::Accessor(LocalEuler(t)) : detail::Accessor{}, duration, strength,
                   vibrato, randomness, false, fadeOut);
}
Tween Tweens::ShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato, float randomness,
                         bool fadeOut) {
    return ShakeOf("ShakeScale", t, t ? detail::Accessor(LocalScale(t)) : detail::Accessor{}, duration, strength,
                   vibrato, randomness, false, fadeOut);
}

Tween Tweens::Path(Transform* t, std::vector<Vector3> points, float duration, PathType type, int resolution) {
    // PathOf takes a Vector3Accessor rather than the general Accessor, so both branches already
    // share a type. The points are in world space here and in the parent's space in LocalPath.
    return PathOf("Path", t, t ? WorldPosition(t) : detail::Vector3Accessor{}, std::move(points), duration, type,
                  resolution);
}
Tween Tweens::LocalPath(Transform* t, std::vector<Vector3> points, float duration, PathType type, int resolution) {
    return PathOf("LocalPath", t, t ? LocalPosition(t) : detail::Vector3Accessor{}, std::move(points), duration, type,
                  resolution);
}

// ---- Any value -------------------------------------------------------------

Tween Tweens::PunchValue(Object* target, detail::Accessor access, const Vector3& punch, float duration, int vibrato,
                         float elasticity) {
    // The functions for arbitrary values go straight to Current instead of ManagerFor. A missing
    // runtime gives an empty handle without a log line, and the target is handed on unchecked, so
    // a null one reaches the manager.
    TweenManager* m = TweenManager::Current();
    if (!m) return {};
    return PunchWith(*m, target, std::move(access), punch, duration, vibrato, elasticity, false);
}

Tween Tweens::ShakeValue(Object* target, detail::Accessor access, float duration, const Vector3& strength, int vibrato,
                         float randomness, bool fadeOut) {
    TweenManager* m = TweenManager::Current();
    if (!m) return {};
    return ShakeWith(*m, target, std::move(access), duration, strength, vibrato, randomness, false, fadeOut);
}

Tween Tweens::ToValue(Object* target, detail::FloatAccessor access, float end, float duration) {
    TweenManager* m = TweenManager::Current();
    if (!m) return {};
    return Make(*m, target, std::move(access), TweenMotion::Value, Pack(end), duration);
}
Tween Tweens::ToValue(Object* target, detail::IntAccessor access, int end, float duration) {
    TweenManager* m = TweenManager::Current();
    if (!m) return {};
    // The end value travels as a float, which represents whole numbers exactly up to 16,777,216.
    return Make(*m, target, std::move(access), TweenMotion::Value, Pack(static_cast<float>(end)), duration);
}
Tween Tweens::ToValue(Object* target, detail::Vector2Accessor access, const Vector2& end, float duration) {
    TweenManager* m = TweenManager::Current();
    if (!m) return {};
    return Make(*m, target, std::move(access), TweenMotion::Value, Pack(end), duration);
}
Tween Tweens::ToValue(Object* target, detail::Vector3Accessor access, const Vector3& end, float duration) {
    TweenManager* m = TweenManager::Current();
    if (!m) return {};
    return Make(*m, target, std::move(access), TweenMotion::Value, Pack(end), duration);
}
Tween Tweens::ToValue(Object* target, detail::ColorAccessor access, const engine::Color& end, float duration) {
    TweenManager* m = TweenManager::Current();
    if (!m) return {};
    return Make(*m, target, std::move(access), TweenMotion::Value, Pack(end), duration);
}

// ---- Renderers, materials, cameras, audio ----------------------------------

Tween Tweens::ColorTo(SpriteRenderer* r, const engine::Color& end, float duration) {
    // ManagerFor serves purely as a check here and its result is dropped, because To creates the
    // tween. Checking first keeps a null pointer out of the lambdas and logs under this shortcut's
    // name. The shortcuts below follow the same pattern.
    if (!ManagerFor("ColorTo", r)) return {};
    return To(
        r, [r] { return r->color(); }, [r](engine::Color c) { r->SetColor(c); }, end, duration);
}
Tween Tweens::Fade(SpriteRenderer* r, float endAlpha, float duration) {
    if (!ManagerFor("Fade", r)) return {};
    // The setter rereads the colour and replaces alpha alone, so red, green and blue may change
    // while the fade runs. ColorTo writes alpha too, so running both on one renderer makes them
    // compete for it.
    return To(
        r, [r] { return r->color().a; }, [r](float a) { r->SetColor(r->color().WithAlpha(a)); }, endAlpha, duration);
}
Tween Tweens::ColorTo(MeshRenderer* r, const engine::Color& end, float duration) {
    if (!ManagerFor("ColorTo", r)) return {};
    // On a MeshRenderer the colour is a plain field, so the lambdas assign it directly instead of
    // calling a setter.
    return To(
        r, [r] { return r->color; }, [r](engine::Color c) { r->color = c; }, end, duration);
}
Tween Tweens::Fade(MeshRenderer* r, float endAlpha, float duration) {
    if (!ManagerFor("Fade", r)) return {};
    return To(
        r, [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, endAlpha, duration);
}
Tween Tweens::ColorTo(TextMesh* text, const engine::Color& end, float duration) {
    if (!ManagerFor("ColorTo", text)) return {};
    return To(
        text, [text] { return text->color(); }, [text](engine::Color c) { text->SetColor(c); }, end, duration);
}
Tween Tweens::Fade(TextMesh* text, float endAlpha, float duration) {
    if (!ManagerFor("Fade", text)) return {};
    return To(
        text, [text] { return text->color().a; }, [text](float a) { text->SetColor(text->color().WithAlpha(a)); },
        endAlpha, duration);
}
Tween Tweens::ColorTo(Material* material, const engine::Color& end, float duration) {
    // Falls back to the "_Color" property; a null material is caught in the overload it calls.
    return ColorTo(material, "_Color", end, duration);
}
Tween Tweens::ColorTo(Material* material, std::string_view property, const engine::Color& end, float duration) {
    if (!ManagerFor("ColorTo", material)) return {};
    // The name is resolved to an id once, which spares a lookup on each write. The lambdas outlive
    // this call and keep the id, not the string_view, so the caller's string need not live as long
    // as the tween.
    const int id = Material::PropertyToID(property);
    return To(
        material, [material, id] { return material->GetColor(id); },
        [material, id](engine::Color c) { material->SetColor(id, c); }, end, duration);
}
Tween Tweens::Fade(Material* material, float endAlpha, float duration) {
    if (!ManagerFor("Fade", material)) return {};
    // Fades through the material's own colour accessors, not a named property. To fade another
    // colour property, use ColorTo with its name and an end colour that differs just in alpha.
    return To(
        material, [material] { return material->color().a; },
        [material](float a) { material->SetColor(material->color().WithAlpha(a)); }, endAlpha, duration);
}
Tween Tweens::OrthoSize(Camera* camera, float end, float duration) {
    if (!ManagerFor("OrthoSize", camera)) return {};
    return To(
        camera, [camera] { return camera->orthographicSize(); },
        [camera](float size) { camera->SetOrthographicSize(size); }, end, duration);
}
// The end value is passed on as given, with no clamping here; any limit on volume is up to
// SetVolume.
Tween Tweens::Volume(AudioSource* source, float end, float duration) {
    if (!ManagerFor("Volume", source)) return {};
    return To(
        source, [source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }, end, duration);
}
Tween Tweens::Pitch(AudioSource* source, float end, float duration) {
    if (!ManagerFor("Pitch", source)) return {};
    return To(
        source, [source] { return source->pitch(); }, [source](float v) { source->SetPitch(v); }, end, duration);
}

// ---- Sequences and control -------------------------------------------------

engine::Sequence Tweens::CreateSequence() {
    TweenManager* m = TweenManager::Current();
    // A sequence has no target to check, so ManagerFor doesn't fit and the missing runtime is
    // logged here. The empty handle lets the caller carry on.
    if (!m) {
        Log::Error("Tweens::CreateSequence: no runtime is running");
        return {};
    }
    return m->CreateSequence();
}

// Without a runtime there is nothing to act on, so this and the calls below quietly return 0,
// which makes them usable during shutdown. The manager matches root tweens: if a tween inside a
// sequence has this target, the whole sequence is killed.
int Tweens::KillTarget(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillTarget(target, complete) : 0;
}
int Tweens::KillId(std::string_view id, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillId(id, complete) : 0;
}
int Tweens::KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}
int Tweens::CompleteTarget(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m ? m->CompleteTarget(target) : 0;
}
int Tweens::CompleteId(std::string_view id) {
    TweenManager* m = TweenManager::Current();
    return m ? m->CompleteId(id) : 0;
}
int Tweens::PauseTarget(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m ? m->PauseTarget(target) : 0;
}
int Tweens::PlayTarget(const Object* target) {
    TweenManager* m = TweenManager::Current();
    return m ? m->PlayTarget(target) : 0;
}
int Tweens::PauseId(std::string_view id) {
    TweenManager* m = TweenManager::Current();
    return m ? m->PauseId(id) : 0;
}
int Tweens::PlayId(std::string_view id) {
    TweenManager* m = TweenManager::Current();
    return m ? m->PlayId(id) : 0;
}
bool Tweens::IsTweening(const Object* target, bool onlyPlaying) {
    TweenManager* m = TweenManager::Current();
    // The null test comes first and short-circuits, so no runtime reads as nothing tweening.
    return m && m->IsTweening(target, onlyPlaying);
}
bool Tweens::IsTweeningId(std::string_view id, bool onlyPlaying) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweeningId(id, onlyPlaying);
}
int Tweens::ActiveCount() {
    TweenManager* m = TweenManager::Current();
    // Counts root tweens, so a sequence holding three tweens adds one to the result, not four.
    return m ? m->ActiveCount() : 0;
}

}  // namespace engine
